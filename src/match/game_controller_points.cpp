// The point handlers that the per-player controllers call with a colour string: the one-step points
// apply their family's point rule (match/point_rule.h); the races (with their win scores) and the
// round routines of Sumos and Soccer stay here, with the score-label punch they all share.
#include <functional>
#include <string>
#include <utility>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/referee_rules.h"
#include "match/family.h"
#include "match/point_rule.h"
#include "match/slot_hooks.h"
#include "platform/rigidbody.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {
namespace {

const engine::Color kGreenFlash{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kRedFlash{1.0f, 0.0f, 0.0f, 1.0f};
// Four taunt texts, all one space, as the result screens float them over the scorer.
constexpr const char* kTaunts[4] = {" ", " ", " ", " "};

// The sound source of slot index `slot` of `family` (its `sound` hook); nullptr when the slot or
// the hook is missing, which the one-shot logs.
engine::AudioSource* PlayerSound(const GameController& gc, Family family, int slot) {
  SlotPlayer* p = PlayerAt(gc, family, slot);
  const SlotHooks& hooks = HooksOf(family);
  return p && hooks.sound ? hooks.sound(*p) : nullptr;
}

}  // namespace

// ---- shared steps ----

void GameController::punchScoreLabel(const ObjectList& labels, int index, engine::Color flash) {
  engine::GameObject* o = index >= 0 && static_cast<std::size_t>(index) < labels.size()
                              ? labels[static_cast<std::size_t>(index)].get()
                              : nullptr;
  if (!o) {
    logOnce("punch " + std::to_string(index), "score labels: label " + std::to_string(index) + " is missing");
    return;
  }
  auto* label = o->GetComponent<engine::Label>();
  engine::Transform* parent = o->transform()->parent();
  engine::Sprite* plate = parent ? parent->gameObject()->GetComponent<engine::Sprite>() : nullptr;
  engine::Color labelWas = label ? label->color : engine::Color::white();
  engine::Color plateWas = plate ? plate->color : engine::Color::white();

  const float big = 7.32726f, rest = 0.81414f;
  o->transform()->setLocalScale({big, big, big});
  engine::TweenScale::Begin(o, 0.15f, {rest, rest, rest});
  if (label) {
    label->setColor(flash);
    engine::TweenColor::Begin(o, 0.25f, labelWas);
  }
  if (plate) {
    plate->setColor(engine::Color::white());
    engine::TweenColor::Begin(parent->gameObject(), 0.25f, plateWas);
  }
}

// Writes the four scores into the four labels.
void GameController::rewriteScoreLabels(const ObjectList& labels, Family fields) {
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* o =
        static_cast<std::size_t>(i) < labels.size() ? labels[static_cast<std::size_t>(i)].get() : nullptr;
    engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
    if (label)
      label->setText(std::to_string(scores(fields)[static_cast<std::size_t>(i)]));
    else
      logOnce("label " + std::to_string(i), "score labels: label " + std::to_string(i) + " is missing");
  }
}

bool GameController::addPoints(Family family, int slot, int change) {
  if (family == Family::None || slot < 0 || slot >= 4) return false;
  if (matchEnded_) {
    if (!latePointLogged_) {
      engine::log().info("points after the end of the match are not counted");
      latePointLogged_ = true;
    }
    return false;
  }
  scores(family)[static_cast<std::size_t>(slot)] += change;
  return true;
}

// The point step: for a player colour, change its score, punch its label and run the feedback
// for its slot. Returns the slot index, or -1 for any other text and for a point after the end of
// the match (no score changes, no feedback).
int GameController::pointStep(const std::string& Winner, Family fields, int change, const ObjectList& labels,
                              engine::Color flash, const std::function<void(int)>& feedback) {
  auto slot = SlotIndexOfColour(Winner);
  if (!slot || !addPoints(fields, *slot, change)) return -1;
  punchScoreLabel(labels, *slot, flash);
  if (feedback) feedback(*slot);
  return *slot;
}

void GameController::missingPlayer(std::string_view family, int slot, std::string_view what) {
  const std::string f(family), w(what);
  logOnce(w + f + std::to_string(slot), w + ": " + f + std::to_string(slot + 1) + "C is not set");
}

void GameController::familyPoint(Family family, MatchRound round, const std::string& Winner) {
  const PointRule* rule = PointRuleOf(family, round);
  if (!rule) {
    logOnce("point rule " + std::to_string(static_cast<int>(round)),
            "a point of report " + std::to_string(static_cast<int>(round)) + " has no rule in its family");
    return;
  }
  const ObjectList& labels = rule->labels == ScoreLabels::Reflex   ? reflexScoreUIObects
                             : rule->labels == ScoreLabels::Racing ? racingScoreUIObects
                                                                   : sumoScoreUIObects;
  const unsigned r = rule->reactions;
  if (r & kShakeFirst) ShakeCam();
  const GameType type = currentGameType();
  pointStep(Winner, family, rule->change, labels, (r & kPenaltyFlash) ? kRedFlash : kGreenFlash, [&](int slot) {
    SlotPlayer* scorer = PlayerAt(*this, family, slot);
    if (!scorer) {
      missingPlayer(FamilyName(family), slot, rule->what);
    } else {
      for (std::string_view call : rule->calls)
        if (!call.empty()) scorer->CallMethod(call);
      if ((r & kCashSound) && SoundEffectsOn()) {
        const float volume = InfoOf(type).cashVolume;  // below 0: no cash sound
        const SlotHooks& hooks = HooksOf(family);
        SlotPlayer* blue = PlayerAt(*this, family, 0);
        const fx::AudioClip* cash = blue && hooks.cashSound ? hooks.cashSound(*blue) : nullptr;
        if (volume >= 0.0f && cash) fx::PlayOneShot(PlayerSound(*this, family, slot), *cash, volume);
      }
      if ((r & kEndSound) && SoundEffectsOn()) fx::PlayOneShot(PlayerSound(*this, family, slot), endGameSound, 0.75f);
    }
    if (r & kFailMark) failIndicatorPlayer(Winner);
    if (r & kTaunt) taunt(Winner);
    if (r & kSadFace) createHudTextsHumiliate(Winner, ":(");
    if (r & kVibrate) VibrateByHapticRule();
  });
  rewriteScoreLabels(labels, family);
}

// ---- point handlers ----

void GameController::shootingRangeGameRound(std::string Winner) {
  familyPoint(Family::Combat, MatchRound::ShootingRange, Winner);
}

void GameController::reflexGameRoundPos(std::string Winner) {
  familyPoint(Family::Reflex, MatchRound::ReflexPos, Winner);
}

void GameController::reflexGameRoundNeg(std::string Winner) {
  familyPoint(Family::Reflex, MatchRound::ReflexNeg, Winner);
}

// A point of a race: lap, parking, rescue or Derby point. `win` is the win score, or nullopt for
// a game without one (Derby ends by the per-frame check).
void GameController::racePoint(const std::string& Winner, Family fields, const std::function<void(int)>& feedback,
                               std::optional<int> win, std::string_view end) {
  pointStep(Winner, fields, +1, racingScoreUIObects, kGreenFlash, [&](int slot) {
    feedback(slot);
    VibrateByHapticRule();
  });
  rewriteScoreLabels(racingScoreUIObects, fields);
  if (!win || matchEnded_) return;
  // Exactly one colour standing at the win score wins; two at it means nobody does.
  if (auto sole = rules::SoleSlotAt(scores(fields), *win)) {
    EndMatch(end, std::string(ColourOfSlot(*sole)));
    turnOffGameTimerCounter();
  }
}

// The score sounds of a race point on the scorer's controller; `missing` hears of an empty slot.
static std::function<void(int)> RaceFeedback(const GameController& gc, Family family,
                                             std::function<void(int)> missing) {
  return [&gc, family, missing = std::move(missing)](int slot) {
    if (!CallOnSlot(gc, family, slot, {"scoreSumo", "playScoreRacing"})) missing(slot);
  };
}

void GameController::racingGameRound(std::string Winner) {
  auto missing = [this](int slot) { missingPlayer("Race_", slot, "race point"); };
  racePoint(Winner, Family::Race, RaceFeedback(*this, Family::Race, missing), racingWinScore,
            "racingGameEnd");
}

void GameController::motoCrossGameRound(std::string Winner) {
  auto missing = [this](int slot) { missingPlayer("MotoCross_", slot, "race point"); };
  racePoint(Winner, Family::MotoCross, RaceFeedback(*this, Family::MotoCross, missing), motoCrossWinScore,
            "motoCrossGameEnd");
}

void GameController::monsterTrucksGameRound(std::string Winner) {
  // Derby only counts here; it ends when a colour reaches 7 (the per-frame check).
  std::optional<int> win;
  if (InfoOf(currentGameType()).referee != RefereeBlock::Totals) win = monsterTrucksWinScore;
  auto missing = [this](int slot) { missingPlayer("MonsterTrucks_", slot, "race point"); };
  racePoint(Winner, Family::MonsterTrucks, RaceFeedback(*this, Family::MonsterTrucks, missing), win,
            "monsterTrucksGameEnd");
}

void GameController::runGameRoundEnd(std::string Winner) {
  (void)Winner;  // not read: the runners still in decide
  int slots = SlotsInPlay(playerCount);
  if (slots == 0) return;
  auto alive = aliveFlags(Family::Run, slots, "Run round end");
  if (!alive) return;
  if (auto winner = rules::LastStanding(*alive, playerCount, rules::NobodyLeft::NoDecision))
    EndMatch("runGameEnd", std::string(*winner));
}

// ---- a player's report ----

void GameController::roundPoint(MatchRound round, std::string Winner) {
  switch (round) {
    case MatchRound::ShootingRange: shootingRangeGameRound(std::move(Winner)); return;
    case MatchRound::ReflexPos: reflexGameRoundPos(std::move(Winner)); return;
    case MatchRound::ReflexNeg: reflexGameRoundNeg(std::move(Winner)); return;
    case MatchRound::Racing: racingGameRound(std::move(Winner)); return;
    case MatchRound::MotoCross: motoCrossGameRound(std::move(Winner)); return;
    case MatchRound::MonsterTrucks: monsterTrucksGameRound(std::move(Winner)); return;
    case MatchRound::Soccer: soccerGameRound(std::move(Winner)); return;
    case MatchRound::SoccerGoal:
      // One goal a kick-off: the kick-off opens the goals again.
      if (!soccerGameCanGoal) return;
      soccerGameCanGoal = false;
      soccerGameRound(std::move(Winner));
      return;
    case MatchRound::Steal: stealGameRound(std::move(Winner)); return;
    case MatchRound::RestaurantNeg: restaurantGameRoundNeg(std::move(Winner)); return;
    case MatchRound::Chicken: chickenGameRound(std::move(Winner)); return;
    case MatchRound::Basketball: basketballGameRound(std::move(Winner)); return;
    case MatchRound::RunFinish:
      // The first runner at the finish wins; the referee ends the match at its next frame.
      if (runGameInstaWin) return;
      runGameInstaWin = true;
      runGameInstaWinName = std::move(Winner);
      return;
  }
  logOnce("round " + std::to_string(static_cast<int>(round)),
          "a player reported round " + std::to_string(static_cast<int>(round)) + ", which the match does not know");
}

// ---- round starters ----

void GameController::sumoGameRoundEnd(std::string Winner) {
  if (!sumoGameCanResetRoundFlag) return;  // a round end is already pausing: this one is dropped
  StartCoroutine("sumoGameRoundEndNum", Winner);
  sumoGameCanResetRoundFlag = false;
}

void GameController::soccerGameRound(std::string Winner) { StartCoroutine("soccerGameRoundNum", Winner); }

void GameController::stealGameRound(std::string Winner) {
  if (InfoOf(currentGameType()).stealRound) StartCoroutine("stealGameRoundNum", Winner);
}

void GameController::restaurantGameRoundNeg(std::string Winner) {
  if (InfoOf(currentGameType()).negativeRound) StartCoroutine("restaurantGameRoundNumNeg", Winner);
}

void GameController::chickenGameRound(std::string Winner) { StartCoroutine("chickenGameRoundNum", Winner); }

void GameController::basketballGameRound(std::string Winner) { StartCoroutine("basketballGameRoundNum", Winner); }

void GameController::taunt(const std::string& Winner) {
  int pick = random().range(0, 4);
  createHudTextsHumiliate(Winner, kTaunts[pick]);
}

// ---- round routines ----

engine::Routine GameController::sumoGameRoundEndNum(std::string Winner) {
  _scoredInfoUpdate(Winner);
  pointStep(Winner, Family::Sumo, +1, sumoScoreUIObects, kGreenFlash, [this, &Winner](int slot) {
    if (!CallOnSlot(*this, Family::Sumo, slot, {"scoreSumo"})) missingPlayer("Sumo_", slot, "Sumos round");
    taunt(Winner);
  });
  rewriteScoreLabels(sumoScoreUIObects, Family::Sumo);
  co_await engine::WaitForSeconds(0.75);

  if (auto holder = rules::SoleSlotAt(scores(Family::Sumo), 3)) {
    // Three round points win the match, for the colour that holds them: the sumo standing at the
    // last round, also when it (or everyone) has left the ring during the pause since, or when
    // the point came from the instant end while other bots were still in the ring.
    turnOffGameTimerCounter();
    EndMatch("sumoGameEnd", std::string(ColourOfSlot(*holder)));
    sumoGameCanResetRoundFlag = true;
    co_return;
  }
  ++sumoRoundCount;
  for (int i = 0; i < 4; ++i) {
    if (!CallOnSlot(*this, Family::Sumo, i, {"resetSumoPlayer"})) missingPlayer("Sumo_", i, "Sumos round");
  }
  startIndicatorPlayer();
  sumoGameCanResetRoundFlag = true;
}

engine::Routine GameController::soccerGameRoundNum(std::string Winner) {
  _scoredInfoUpdate(Winner);
  if (!CallOnSlot(*this, Family::Soccer, 0, {"scoreGoalNet"})) missingPlayer("Soccer_", 0, "goal");
  VibrateByHapticRule();
  // Only Blue and Red play: the goals of Green and Yellow count nothing.
  if (auto slot = SlotIndexOfColour(Winner); slot && *slot <= 1) {
    pointStep(Winner, Family::Soccer, +1, sumoScoreUIObects, kGreenFlash, [this, &Winner](int s) {
      if (!CallOnSlot(*this, Family::Soccer, s, {"scoreSumo"})) missingPlayer("Soccer_", s, "goal");
      taunt(Winner);
    });
  }
  rewriteScoreLabels(sumoScoreUIObects, Family::Soccer);
  co_await engine::WaitForSeconds(1.5);

  // The kick-off: the whistle, everyone and the ball back in place.
  CallOnSlot(*this, Family::Soccer, 0, {"scoreSoccerWistle"});
  ++sumoRoundCount;
  for (int i = 0; i < 4; ++i) CallOnSlot(*this, Family::Soccer, i, {"resetSumoPlayer"});
  if (engine::GameObject* ball = engine::Find("soccerBall_")) {
    ball->transform()->setPosition({-57.3232f, 2.39f, -90.0f});
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
      body->setVelocity(engine::Vector3::zero());
      body->setAngularVelocity(engine::Vector3::zero());
    }
  } else {
    logOnce("soccer ball", "kick-off: the scene has no active object \"soccerBall_\"");
  }
  soccerGameCanGoal = true;
  startIndicatorPlayer();
  co_await engine::NextFrame();
}

engine::Routine GameController::stealGameRoundNum(std::string Winner) {
  familyPoint(Family::Steal, MatchRound::Steal, Winner);
  co_await engine::NextFrame();
}

engine::Routine GameController::stealGameRoundNum2(std::string Winner) {
  (void)Winner;
  co_await engine::NextFrame();
}

engine::Routine GameController::restaurantGameRoundNumNeg(std::string Winner) {
  familyPoint(Family::Steal, MatchRound::RestaurantNeg, Winner);
  co_await engine::NextFrame();
}

engine::Routine GameController::chickenGameRoundNum(std::string Winner) {
  familyPoint(Family::Chicken, MatchRound::Chicken, Winner);
  co_await engine::NextFrame();
}

engine::Routine GameController::basketballGameRoundNum(std::string Winner) {
  familyPoint(Family::Basketball, MatchRound::Basketball, Winner);
  co_await engine::NextFrame();
}

}  // namespace game
