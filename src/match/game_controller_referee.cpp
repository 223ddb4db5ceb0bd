// The per-frame referee: developer keys, the gold labels, and one block per game type that decides
// whether the match has just ended (last player standing, the Run track, totals reached); the
// instant-end button; the camera bounds that move the Run track's anchors.
#include <string>

#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "progression/gold_animation.h"
#include "match/referee_rules.h"
#include "match/slot_hooks.h"
#include "platform/camera.h"

namespace game {

// ---- camera bounds ----

Bounds CameraExtensions::OrthographicBounds(const engine::Camera& camera) {
  auto& prefs = engine::prefs();
  int online = prefs.getInt("isMultiplayer_");
  float w = static_cast<float>(engine::app().screenWidth());
  float h = static_cast<float>(engine::app().screenHeight());
  // A screen height of 0 would divide by zero, so the view counts as square then.
  float aspect = h > 0.0f ? w / h : 1.0f;
  // orthographicSize is half the visible height. A size of 5 on a 1920 by 1080 screen gives a
  // height of 10 and a width of about 17.8.
  float height = 2.0f * camera.orthographicSize;
  Bounds b{camera.transform()->position(), {height * aspect, height, 0.0f}};
  // Besides returning the bounds, an offline call on the Run track moves the two shared anchor
  // positions, which runTrackBlock relies on. The game type is read from the preferences because
  // this static function has no controller to ask.
  if (online == 0 && InfoOf(GameTypeFromName(keys::kGameType.view(prefs))).referee == RefereeBlock::RunTrack) {
    // The track runs toward -x: the finish 70 units ahead of the camera, the kill line 74.25 behind.
    GameController::deadTriggerAnchorPos = b.center.x + kRunDeadAnchorAhead;
    GameController::winTriggerAnchorPos = b.center.x + kRunWinAnchorAhead;
  }
  return b;
}

// ---- alive flags ----

std::optional<rules::Alive> GameController::aliveFlags(Family family, int slots, const char* context) {
  if (!HasAliveFlags(family)) {
    logOnce(std::string(context) + "family", std::string(context) + ": this game has no alive flags");
    return std::nullopt;
  }
  const auto players = PlayersOf(*this, family);
  // All entries start as false, so slots outside the match count as out: with slots at 2, entries
  // 2 and 3 stay false.
  rules::Alive alive{};
  for (int i = 0; i < slots && i < 4; ++i) {
    SlotPlayer* p = players[static_cast<std::size_t>(i)];
    if (!p) {
      const std::string familyName(FamilyName(family));
      logOnce(std::string(context) + familyName + std::to_string(i),
              std::string(context) + ": " + familyName + std::to_string(i + 1) +
                  "C is not set; the players cannot be refereed");
      // One missing player voids the whole answer. Treating the gap as a player who is out could
      // hand the win to whoever is left.
      return std::nullopt;
    }
    // A player whose state has no value counts as out.
    alive[static_cast<std::size_t>(i)] = p->slotInPlay().value_or(false);
  }
  return alive;
}

// ---- the frame sequence ----

void GameController::Update() {
  developerKeys();
  goldBarLabelsRegularUpdate();
  refereeFrame(currentGameType());
}

void GameController::developerKeys() {
  auto& in = engine::input();
  if (in.getKeyDown(engine::Key::R)) {
    engine::log().info("Easy Bot Set");
    engine::prefs().setInt("currentSelectedBots_Status", 0);
  }
  if (in.getKeyDown(engine::Key::T)) {
    engine::log().info("Normal Bot Set");
    engine::prefs().setInt("currentSelectedBots_Status", 1);
  }
  if (in.getKeyDown(engine::Key::Y)) {
    engine::log().info("Hard Bot Set");
    engine::prefs().setInt("currentSelectedBots_Status", 2);
  }
  // Jumps the countdown to 2, so an end on time can be tried without waiting for it.
  if (in.getKeyDown(engine::Key::Z)) gameTime = 2;
}

void GameController::goldBarLabelsRegularUpdate() {
  for (std::size_t i = 0; i < goldTextObjects.size(); ++i) {
    engine::GameObject* o = goldTextObjects[i].get();
    GoldAnimation* gold = o ? o->GetComponent<GoldAnimation>() : nullptr;
    if (gold)
      gold->GoldTextRegularUpdate();
    else
      logOnce("gold " + std::to_string(i),
              "gold labels: goldTextObjects element " + std::to_string(i) + " has no GoldAnimation");
  }
}

void GameController::refereeFrame(GameType type) {
  switch (InfoOf(type).referee) {
    case RefereeBlock::LastStanding: lastStandingBlock(type); break;
    case RefereeBlock::RunTrack: runTrackBlock(); break;
    case RefereeBlock::Totals: totalsBlock(type); break;
    case RefereeBlock::None: break;  // the timer, the point handlers or the game's own controllers end it
  }
}

void GameController::endByName(std::string_view end, std::string_view winner) {
  // The end is a method name taken from the game type's row, so it is called by text and must
  // match a method that can be called that way. The winner is copied into a string of its own for
  // the call.
  CallMethod(end, std::string(winner));
}

void GameController::instaButtonVisibility(bool over, std::optional<bool> blueOut) {
  engine::GameObject* button = instaGameEndUIButton.get();
  if (!button) return;
  // Once the match is over the button is hidden for any number of players. Before that it follows
  // Blue only with a single human player: shown while Blue is out, hidden while Blue is in. An
  // empty blueOut leaves it as it is.
  if (over)
    button->SetActive(false);
  else if (playerCount == 1 && blueOut)
    button->SetActive(*blueOut);
}

void GameController::lastStandingBlock(GameType type) {
  const GameTypeInfo& info = InfoOf(type);
  const Standing& row = info.standing;
  bool* flag = overFlag(info.family);
  if (!flag || row.end.empty()) return;
  bool over = *flag || matchEnded_;
  Family family = info.family;
  int slots = SlotsInPlay(playerCount);

  // The button is handled before the return for a finished match, since that return would
  // otherwise leave it on screen after the end.
  if (row.instaButton) {
    std::optional<bool> blueOut;
    if (!over && playerCount == 1)
      if (auto blue = aliveFlags(family, 1, "referee")) blueOut = !(*blue)[0];
    instaButtonVisibility(over, blueOut);
  }
  if (over || slots == 0) return;
  // A limit of 0 means no limit. With a limit of 5, round count 5 is still refereed and 6 is not.
  if (const int limit = InfoOf(type).roundLimit; limit != 0 && sumoRoundCount > limit) return;

  auto alive = aliveFlags(family, slots, "referee");
  if (!alive) return;
  // Nobody left: a "Draw" with two players (in Sumos a round without a point, played again); with
  // one, three or four no decision (in Sumos nobody scores or is respawned, and the timer decides).
  auto winner = rules::LastStanding(*alive, playerCount, rules::NobodyLeft::NoDecision);
  if (!winner) return;
  // If the named end leaves the match open, the same survivor is found again on the following
  // frames, so that method must bear repeated calls. sumoGameRoundEnd does so by dropping calls
  // while sumoGameCanResetRoundFlag is false.
  endByName(row.end, *winner);
  if (row.timerOff) turnOffGameTimerCounter();
}

void GameController::runTrackBlock() {
  bool over = this->over(Family::Run) || matchEnded_;
  int slots = SlotsInPlay(playerCount);
  std::optional<bool> blueOut;
  if (!over && playerCount == 1)
    if (auto blue = aliveFlags(Family::Run, 1, "referee")) blueOut = !(*blue)[0];
  instaButtonVisibility(over, blueOut);
  if (over) return;

  // roundPoint stores the first finisher, and this is tested before the alive flags, so reaching
  // the finish outranks runners dropping out in the same frame.
  if (runGameInstaWin) {
    EndMatch("runGameEnd", runGameInstaWinName);
    return;
  }
  // With the online switch on, the runners heed no anchor and the anchors stand still, so nothing
  // on the track can end the match: the clock's 00:00 ends it as a draw.
  if (engine::prefs().getInt("isMultiplayer_") != 0 && isThisGameContainsTimeEnd && gameTime <= 0) {
    logOnce("run online", "Run: \"isMultiplayer_\" is not 0, so no runner can win or drop out; the match ends as a Draw at 00:00");
    EndMatch("runGameEnd", std::string(kDraw));
    return;
  }
  // The returned bounds are not needed here; the call is made for its update of the anchor
  // positions, which must come before they are copied to the two trigger objects below.
  if (engine::Camera* cam = engine::Camera::main())
    CameraExtensions::OrthographicBounds(*cam);
  else
    logOnce("run camera", "Run track: the scene has no main camera; the anchors do not move");

  if (engine::GameObject* dead = deadTriggerAnchor.get())
    dead->transform()->setPosition({deadTriggerAnchorPos, 0.0f, 100.0f});
  if (engine::GameObject* win = winTriggerAnchor.get()) {
    win->transform()->setPosition({winTriggerAnchorPos, 0.0f, 100.0f});
    if (engine::GameObject* text = winFinishTextObj.get()) {
      text->transform()->setPosition({win->transform()->position().x + 14.5f, 24.1f, 40.57f});
      // The track runs toward -x, so the text appears once the camera has come as far as -900.
      // Nothing in this block hides it again.
      if (engine::GameObject* cam = runCamera.get())
        if (cam->transform()->position().x <= -900.0f) text->SetActive(true);
    }
  }

  if (slots == 0) return;
  auto alive = aliveFlags(Family::Run, slots, "referee");
  if (!alive) return;
  // Here an empty track asks for a draw, while runGameRoundEnd asks for no decision in the same
  // situation and so leaves that case to this check.
  if (auto winner = rules::LastStanding(*alive, playerCount, rules::NobodyLeft::Draw))
    EndMatch("runGameEnd", std::string(*winner));
}

void GameController::totalsBlock(GameType type) {
  if (matchEnded_) return;
  const GameTypeInfo& info = InfoOf(type);
  const Totals& row = info.totals;
  bool* flagOf = overFlag(info.family);
  if (!flagOf || row.end.empty()) return;
  bool& over = *flagOf;
  if (over) return;
  // The scores are copied once, so each test and the choice of the winner below see the same
  // numbers. A row without a score family works with four zeros.
  const std::array<int, 4> s = row.scores != Family::None ? scores(row.scores) : std::array<int, 4>{};
  int slots = SlotsInPlay(playerCount);
  const int total = s[0] + s[1] + s[2] + s[3];
  // The first slot in play, Blue to Yellow, that meets `test`; "Draw" when none does.
  auto firstInPlay = [&](auto test) -> std::string_view {
    // Only slots in play can be named, although the triggers below look at all four. With two
    // slots in play, a test met by slot 3 alone gives "Draw".
    for (int i = 0; i < slots; ++i)
      if (test(i)) return ColourOfSlot(i);
    return kDraw;
  };
  auto highest = [&]() -> std::string_view {
    auto w = rules::HighestScore(s, playerCount);
    return w ? *w : kDraw;
  };
  auto finish = [&](std::string_view winner) {
    // The flag is set before the end is called, so the next frame returns early and the end is not
    // called twice.
    over = true;
    timerFadeOutFunc();
    endByName(row.end, winner);
    if (row.timerOff) turnOffGameTimerCounter();
  };

  switch (row.rule) {
    case TotalsRule::AllChickens:
      if (total == static_cast<int>(Chickens_.size())) finish(highest());
      break;
    case TotalsRule::AllBalls:
      if (total == static_cast<int>(BasketballBalls_.size())) finish(highest());
      break;
    case TotalsRule::BalloonBurst: {
      const auto& balloonOf = HooksOf(info.family).balloon;
      const std::array<SlotPlayer*, 4> players = PlayersOf(*this, info.family);
      auto balloonSize = [&](int i) -> float {
        SlotPlayer* p = players[static_cast<std::size_t>(i)];
        engine::GameObject* balloon = p && balloonOf ? balloonOf(*p) : nullptr;
        // A missing player, hook or balloon counts as size 0 and so can never burst.
        return balloon ? balloon->transform()->localScale().x : 0.0f;
      };
      bool burst = false;
      for (int i = 0; i < 4 && !burst; ++i) burst = balloonSize(i) > 100.0f;
      if (!burst) break;
      // This repeats the steps of finish by hand because the burst sound has to be played between
      // settling the winner and calling the end.
      over = true;
      timerFadeOutFunc();
      // The colour whose balloon passed 100 wins; if two pass it in the same frame, the lower slot
      // is taken.
      std::string_view winner = firstInPlay([&](int i) { return balloonSize(i) > 100.0f; });
      if (auto slot = SlotIndexOfColour(winner)) CallOnSlot(*this, info.family, *slot, {"boomBalloonSoundPlay"});
      endByName(row.end, winner);
      break;
    }
    case TotalsRule::FirstPoint:
      // Two first points in one frame go to the lower slot: with four in play, scores 0, 1, 0, 1
      // give the win to slot 1.
      if (s[0] > 0 || s[1] > 0 || s[2] > 0 || s[3] > 0)
        finish(firstInPlay([&](int i) { return s[static_cast<std::size_t>(i)] >= 1; }));
      break;
    case TotalsRule::AllSeeds:
      // A seedCount of 0 means that no target has been set through setTotalsTarget. Without this
      // test, 0 seeds and 0 points would match on the first frame. The tractors follow the same
      // rule.
      if (seedCount != 0 && seedCount == total) finish(highest());
      break;
    case TotalsRule::AllTractors:
      if (tractorCount != 0 && tractorCount == total) finish(highest());
      break;
    case TotalsRule::SevenPoints:
      // Derby belongs to the MonsterTrucks family: its set-up clears monsterTrucksGameOver and its
      // end sets it, so that is the flag this block tests and sets.
      if (s[0] == 7 || s[1] == 7 || s[2] == 7 || s[3] == 7)
        finish(firstInPlay([&](int i) { return s[static_cast<std::size_t>(i)] == 7; }));
      break;
    case TotalsRule::TaxiRescued: {
      SlotPlayer* driver = PlayerAt(*this, info.family, 0);
      const auto& rescueOf = HooksOf(info.family).rescue;
      const std::optional<RescueCount> taxi = driver && rescueOf ? rescueOf(*driver) : std::nullopt;
      if (!taxi) {
        logOnce("taxi", "Taxi referee: " + std::string(FamilyName(info.family)) +
                            "1C is not set; the match ends only by points or time");
        break;
      }
      std::string line = std::string(taxi->counted ? "True" : "False") + "  -  " + std::to_string(taxi->waiting);
      // The diagnostic line is written when it changes, not every frame.
      if (line != lastTaxiLine_) {
        engine::log().info(line);
        lastTaxiLine_ = line;
      }
      // Nobody waiting is not enough: until counted is true, a waiting number of 0 does not end
      // the match.
      if (taxi->waiting == 0 && taxi->counted) {
        engine::log().info("aalllaaa2");
        finish(highest());
      }
      break;
    }
    case TotalsRule::None: break;
  }
}

// ---- the instant end ----

void GameController::setTotalsTarget(int count) {
  // Only the seed and tractor games take a target from outside; for other rules the count is
  // ignored.
  switch (InfoOf(currentGameType()).totals.rule) {
    case TotalsRule::AllSeeds: seedCount = count; break;
    case TotalsRule::AllTractors: tractorCount = count; break;
    default: break;
  }
}

void GameController::instaGameEndUIFunc() {
  if (playerCount != 1 || !canInstaGameEnd) return;
  const GameTypeInfo& info = InfoOf(currentGameType());
  const InstantEnd& row = info.instant;
  if (!row.offered) return;

  // The list is rebuilt on each use. The colours are pushed in step with it, so one index means
  // the same player in both.
  PossibleinstantWinnerList.clear();
  std::vector<std::string> colours;
  auto addIfIn = [&](engine::Component* c, bool in, const std::string& colour) {
    if (c && in) {
      PossibleinstantWinnerList.push_back(c->gameObject());
      colours.push_back(colour);
    }
  };
  const auto players = PlayersOf(*this, info.family);
  // Starts at slot 1, so Blue, the single human player, cannot be drawn as the winner. Players
  // already out are passed over.
  for (int i = 1; i < 4; ++i)
    if (SlotPlayer* p = players[static_cast<std::size_t>(i)]) addIfIn(p, p->slotInPlay().value_or(false), p->thisPlayerColor);

  std::string winner;
  if (colours.empty()) {
    // This return comes before the cooldown starts, so the button can be used again at once.
    if (!row.drawWhenEmpty) return;
    winner = std::string(kDraw);
  } else {
    // The upper bound is exclusive: two colours give 0 or 1.
    int pick = random().range(0, static_cast<int>(colours.size()));
    winner = colours[static_cast<std::size_t>(pick)];
  }

  if (!row.end.empty()) {
    endByName(row.end, winner);
  } else if (sumoGameCanResetRoundFlag) {
    // A row without an end name closes a Sumos round instead of the match. The flag is cleared as
    // in sumoGameRoundEnd and set again by the routine after its pause, so a second round end
    // cannot overlap the first.
    StartCoroutine("sumoGameRoundEndNum", winner);
    sumoGameCanResetRoundFlag = false;
  }
  StartCoroutine("canInstaGameEndNum");
  if (row.timerOff) turnOffGameTimerCounter();
}

engine::Routine GameController::canInstaGameEndNum() {
  // Blocks instaGameEndUIFunc for 2 seconds, so quick repeated presses do not pick a second
  // winner.
  canInstaGameEnd = false;
  co_await engine::WaitForSeconds(2.0);
  canInstaGameEnd = true;
}

}  // namespace game
