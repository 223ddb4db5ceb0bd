// The 3-2-1-GO count-down and the start of play: the dressing of the characters, the digits with
// their beeps, the timer, the start indicators, the start sound of slot 1, GAMESTARTED_, the names,
// the bots; the start of the Run race; the hint label.
#include <string>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/in_game_customization.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {
namespace {

constexpr float kDigitWait = 0.85f;
constexpr float kDigitTween = 0.2f;
const engine::Vector3 kDigitScale{0.96f, 0.96f, 0.96f};

// Where the model of each slot lies under its controller's object, for the dressing at the start.
const char* ModelPath(GameType type) {
  using T = GameType;
  switch (type) {
    case T::Combat:
    case T::ShootingRange: return "SumoGuy/SumoGuy/SC_Character_WeightLifter";
    case T::Sumos:
    case T::Run:
    case T::PushCars:
    case T::PullTheRope:
    case T::PumpUp:
    case T::JumpUp:
    case T::Reflex:
    case T::Soccer:
    case T::Hockey:
    case T::Steal:
    case T::ZombieRun:
    case T::Restaurant:
    case T::GiftPack:
    case T::RugbyRun:
    case T::Street:
    case T::WreckedShip:
    case T::Camping:
    case T::PopABalloon:
    case T::Seed:
    case T::Tractor:
    case T::Chicken:
    case T::Basketball:
    case T::KnockOut:
    case T::RunAway: return "SumoGuy/SC_Character_WeightLifter";
    default: return nullptr;
  }
}

// The joystick games, whose control group is faded in after GO.
bool FadesJoysticks(GameType type) {
  using T = GameType;
  switch (type) {
    case T::Racing:
    case T::Parking:
    case T::Taxi:
    case T::MotoCross:
    case T::MonsterTrucks:
    case T::Derby:
    case T::Soccer:
    case T::Hockey:
    case T::Steal:
    case T::ZombieRun:
    case T::Restaurant:
    case T::GiftPack:
    case T::RugbyRun:
    case T::Street:
    case T::WreckedShip:
    case T::Camping:
    case T::PopABalloon:
    case T::Seed:
    case T::Tractor:
    case T::Chicken:
    case T::Basketball:
    case T::RunAway: return true;
    default: return false;
  }
}

// The slots whose bot routine starts with one human player: from slot index 1 up to `last`.
struct Bots {
  int last = 0;               // last slot index started; 0: none
  bool withArgument = false;  // Combat and ShootingRange start in their first bot state, 1
};
Bots BotsOf(GameType type) {
  using T = GameType;
  switch (type) {
    case T::Run:
    case T::PartyAdventure:
    case T::Unknown: return {0, false};
    case T::Parking:
    case T::Taxi:
    case T::Soccer:
    case T::Hockey: return {1, false};
    case T::Combat:
    case T::ShootingRange: return {3, true};
    default: return {3, false};
  }
}

}  // namespace

// The four per-player controllers of a family as plain components (any may be empty).
static std::array<engine::Component*, 4> FamilyOf(const GameController& gc, Family family) {
  std::array<engine::Component*, 4> out{};
  auto fill = [&](const auto& slots) {
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = SlotAt(gc, slots, i);
  };
  switch (family) {
    case Family::None: break;
    case Family::Tank: fill(kTankSlots); break;
    case Family::WarShip: fill(kWarShipSlots); break;
    case Family::Combat: fill(kCombatSlots); break;
    case Family::Sumo: fill(kSumoSlots); break;
    case Family::KnockOut: fill(kKnockOutSlots); break;
    case Family::RunAway: fill(kRunAwaySlots); break;
    case Family::Run: fill(kRunSlots); break;
    case Family::Reflex: fill(kReflexSlots); break;
    case Family::Push: fill(kPushSlots); break;
    case Family::Race: fill(kRaceSlots); break;
    case Family::MotoCross: fill(kMotoCrossSlots); break;
    case Family::MonsterTrucks: fill(kMonsterTrucksSlots); break;
    case Family::Soccer: fill(kSoccerSlots); break;
    case Family::Steal: fill(kStealSlots); break;
    case Family::Chicken: fill(kChickenSlots); break;
    case Family::Basketball: fill(kBasketballSlots); break;
  }
  return out;
}

// ---- the count-down ----

engine::Routine GameController::StartGame() {
  const GameType type = currentGameType();
  auto missing = [this](const char* what) {
    logOnce(std::string("count-down ") + what,
            std::string("count-down: ") + what + " is not set; that part of the count-down is skipped");
  };
  // A digit (or GO) shows: fades in and grows; it goes: fades out and shrinks to nothing.
  auto show = [&](const ObjectRef& sign, const char* what) {
    if (engine::GameObject* o = sign.get()) {
      engine::TweenAlpha::Begin(o, kDigitTween, 1.0f);
      engine::TweenScale::Begin(o, kDigitTween, kDigitScale);
    } else {
      missing(what);
    }
  };
  auto hide = [&](const ObjectRef& sign, const char* what) {
    if (engine::GameObject* o = sign.get()) {
      engine::TweenAlpha::Begin(o, kDigitTween, 0.0f);
      engine::TweenScale::Begin(o, kDigitTween, engine::Vector3::zero());
    } else {
      missing(what);
    }
  };

  if (_321Mode) {
    if (engine::prefs().getInt("playerCount") == 1) isAI = true;

    if (const char* path = ModelPath(type)) {
      std::array<engine::GameObject*, 4> models{};
      auto family = FamilyOf(*this, InfoOf(type).family);
      for (std::size_t i = 0; i < 4; ++i) {
        engine::Transform* m = family[i] ? family[i]->transform()->Find(path) : nullptr;
        models[i] = m ? m->gameObject() : nullptr;
      }
      if (inGameCustomization* dress = IGCustomization.get())
        dress->checkForms(models[0], models[1], models[2], models[3]);
    }

    if (engine::GameObject* shade = StarterShadow.get())
      shade->SetActive(true);
    else
      missing("StarterShadow");
    co_await engine::WaitForSeconds(0.25);

    // 3
    PlayStartDc();
    show(StarterTimer, "StarterTimer");
    co_await engine::WaitForSeconds(kDigitWait);

    // 2
    if (type == GameType::Run)
      for (int i = 0; i < 4; ++i)
        if (RunController* r = SlotAt(*this, kRunSlots, i)) r->entercrouchAnimPlayer();
    hide(StarterTimer, "StarterTimer");
    show(StarterTimer_, "StarterTimer_");
    PlayStartDc();
    co_await engine::WaitForSeconds(kDigitWait);

    // 1
    hide(StarterTimer_, "StarterTimer_");
    show(StarterTimer__, "StarterTimer__");
    PlayStartDc();
    co_await engine::WaitForSeconds(kDigitWait);

    hide(StarterTimer__, "StarterTimer__");
    co_await engine::WaitForSeconds(0.2);

    // GO: 3 s of game time after the opening.
    show(StarterTimerGO, "StarterTimerGO");
    if (isThisGameContainsTimeEnd) {
      gameTimeObject = engine::Find("gameTimer");
      if (engine::GameObject* clock = gameTimeObject.get()) {
        if (engine::Transform* plate = clock->transform()->Find("Sprite"))
          if (auto* sprite = plate->gameObject()->GetComponent<engine::Sprite>()) sprite->setEnabled(true);
        const char* text = gameTime == 30   ? "0:30"
                           : gameTime == 45 ? "0:45"
                           : gameTime == 60 ? "1:00"
                           : gameTime == 90 ? "1:30"
                                            : nullptr;
        if (text)
          if (auto* label = clock->GetComponent<engine::Label>()) label->setText(text);
      } else {
        missing("the clock \"gameTimer\"");
      }
      StartCoroutine("gameTimeNumerator");
    }
    if (engine::GameObject* shade = StarterShadow.get()) engine::TweenAlpha::Begin(shade, kDigitTween, 0.0f);

    startSignal(type);
    GAMESTARTED_ = true;
    co_await engine::WaitForSeconds(0.25);

    hide(StarterTimerGO, "StarterTimerGO");
    if (isTutorialOpen) {
      for (std::size_t i = 0; i < tutorialArrowIcons.size(); ++i) {
        if (isAI && i > 0) break;
        if (engine::GameObject* arrow = tutorialArrowIcons[i].get()) arrow->SetActive(true);
      }
    }
    if (engine::GameObject* panel = playerControlButtonsPanel.get()) engine::TweenAlpha::Begin(panel, 0.25f, 1.0f);
    if (FadesJoysticks(type)) {
      if (controlButtons.size() > 1 && controlButtons[1])
        engine::tweens().fade(controlButtons[1].get(), 1.0f, 0.1f);
      else
        missing("controlButtons element 1");
    }
    {
      auto& p = engine::prefs();
      bool bots = playerCount == 1;
      createHudTexts(p.getString("localUsername_Player1"),
                     p.getString(bots ? "localBotname_Player1" : "localUsername_Player2"),
                     p.getString(bots ? "localBotname_Player2" : "localUsername_Player3"),
                     p.getString(bots ? "localBotname_Player3" : "localUsername_Player4"));
    }
    co_await engine::WaitForSeconds(0.25);

    if (engine::prefs().getInt("playerCount") == 1)
      startBots(type);
    else
      isAI = false;
  }
  co_await engine::WaitForEndOfFrame();

  for (ObjectRef* sign : {&StarterTimer, &StarterTimer_, &StarterTimer__, &StarterTimerGO, &StarterShadow})
    if (engine::GameObject* o = sign->get()) engine::Destroy(o);
  if (gameTrickOpen) StartCoroutine("gameTrickRoutin");
}

void GameController::startSignal(GameType type) {
  using T = GameType;
  auto first = [this](const auto& slots, const char* name) {
    auto* c = SlotAt(*this, slots, 0);
    if (!c) logOnce("start signal", std::string("start of play: ") + name + " is not set; no start sound");
    return c;
  };
  switch (type) {
    case T::PartyAdventure:
    case T::Unknown: return;  // no indicator, no sound
    default: break;
  }
  startIndicatorPlayer();
  switch (type) {
    case T::Tanks:
      if (auto* c = first(kTankSlots, "Tank_1C")) c->scoreTank();
      break;
    case T::WarShips:
      if (auto* c = first(kWarShipSlots, "WarShip_1C")) c->scoreTank();
      break;
    case T::Combat:
    case T::ShootingRange:
      if (auto* c = first(kCombatSlots, "Combat_1C"))
        if (SoundEffectsOn()) fx::PlayOneShot(c->st, c->scoreTankSound, 1.0f);
      break;
    case T::Sumos:
      if (auto* c = first(kSumoSlots, "Sumo_1C")) c->scoreSumo();
      break;
    case T::Run:
      if (auto* c = first(kRunSlots, "Run_1C")) c->scoreSumo();
      StartCoroutine("startRunGameInit");
      break;
    case T::PushCars:
    case T::PullTheRope:
    case T::PumpUp:
    case T::JumpUp:
      if (auto* c = first(kPushSlots, "Push_1C")) c->scoreSumo();
      break;
    case T::Reflex:
      if (auto* c = first(kReflexSlots, "Reflex_1C")) c->scoreSumo();
      break;
    case T::Racing:
    case T::Taxi:
      if (auto* c = first(kRaceSlots, "Race_1C")) c->scoreSumo();
      break;
    case T::Parking:
      if (auto* c = first(kRaceSlots, "Race_1C")) {
        c->scoreSumo();
        c->startParkDestination();
      }
      break;
    case T::MotoCross:
      if (auto* c = first(kMotoCrossSlots, "MotoCross_1C")) c->scoreSumo();
      break;
    case T::MonsterTrucks:
    case T::Derby:
      if (auto* c = first(kMonsterTrucksSlots, "MonsterTrucks_1C")) c->scoreSumo();
      break;
    case T::Soccer:
    case T::Hockey:
      if (auto* c = first(kSoccerSlots, "Soccer_1C")) c->scoreSoccerWistle();
      break;
    case T::Steal:
    case T::ZombieRun:
    case T::Restaurant:
    case T::GiftPack:
    case T::RugbyRun:
    case T::Street:
    case T::WreckedShip:
    case T::Camping:
    case T::PopABalloon:
    case T::Seed:
    case T::Tractor:
      if (auto* c = first(kStealSlots, "Steal_1C")) c->scoreSumo();
      break;
    case T::Chicken:
      if (auto* c = first(kChickenSlots, "Chicken_1C")) c->scoreSumo();
      break;
    case T::Basketball:
      if (auto* c = first(kBasketballSlots, "Basketball_1C")) c->scoreSumo();
      break;
    case T::KnockOut:
      if (auto* c = first(kKnockOutSlots, "KnockOut_1C")) c->scoreSumo();
      break;
    case T::RunAway:
      if (auto* c = first(kRunAwaySlots, "RunAway_1C")) c->scoreSumo();
      break;
    case T::PartyAdventure:
    case T::Unknown: break;
  }
}

void GameController::startBots(GameType type) {
  Bots bots = BotsOf(type);
  if (bots.last == 0) return;
  auto family = FamilyOf(*this, InfoOf(type).family);
  for (int i = 1; i <= bots.last; ++i) {
    engine::Component* c = family[static_cast<std::size_t>(i)];
    if (!c) {
      engine::log().error("start of play: the bot of slot " + std::to_string(i + 1) + " has no controller");
      continue;
    }
    if (bots.withArgument)
      c->StartCoroutine("AI_", 1);
    else
      c->StartCoroutine("AI_");
  }
}

void GameController::PlayStartDc() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, startTimerCd, 0.7f);
}

void GameController::PlayStart321_() { PlayStartDc(); }

void GameController::startIndicatorPlayer() {
  int slots = SlotsInPlay(playerCount);
  for (int i = 0; i < slots; ++i) {
    engine::GameObject* templ = static_cast<std::size_t>(i) < startIndicators.size()
                                    ? startIndicators[static_cast<std::size_t>(i)].get()
                                    : nullptr;
    if (!templ) {
      logOnce("indicator " + std::to_string(i),
              "start indicators: startIndicators element " + std::to_string(i) + " is missing");
      continue;
    }
    engine::GameObject* copy =
        engine::Instantiate(*templ, templ->transform()->position(), templ->transform()->rotation(), nullptr);
    if (copy) copy->SetActive(true);
  }
}

// ---- the Run start ----

engine::Routine GameController::startRunGameInit() {
  int runners = 0;
  if (playerCount == 1)
    runners = testMode ? 0 : 4;
  else if (playerCount >= 2 && playerCount <= 4)
    runners = playerCount;
  for (int i = 0; i < runners; ++i) {
    if (RunController* r = SlotAt(*this, kRunSlots, i)) {
      r->moveTank();
      r->exitcrouchAnimPlayer();
    } else {
      logOnce("runner " + std::to_string(i), "Run start: Run_" + std::to_string(i + 1) + "C is not set");
    }
  }
  co_await engine::WaitForSeconds(1.0);
  if (testMode) co_return;
  engine::GameObject* cam = runCamera.get();
  if (!cam) {
    engine::log().error("Run start: runCamera is not set; the camera does not move");
    co_return;
  }
  runCamTween =
      engine::tweens()
          .move(cam->transform(), cam->transform()->position() + engine::Vector3{-1000.0f, 0.0f, 0.0f}, runCamFloatTime)
          .setEase(engine::Ease::Linear);
}

engine::Routine GameController::JoystickAlphaOpener() {
  co_await engine::WaitForSeconds(3.0);
  auto& p = engine::prefs();
  std::string_view type = p.getStringView("gameType");
  bool open = (type == "Tanks" && p.getInt("Tanks_JoystickController") == 0) ||
              (type == "WarShips" && p.getInt("WarShips_JoystickController") == 0) ||
              ((type == "Combat" || type == "ShootingRange") && p.getInt("Combat_JoystickController") == 0);
  if (!open) co_return;
  if (engine::GameObject* canvas = engine::Find("JoystickCanvas"))
    engine::tweens().fade(canvas, 1.0f, 0.1f);
  else
    engine::log().error("joysticks: the scene has no active object \"JoystickCanvas\"");
}

// ---- the hint label ----

engine::Routine GameController::gameTrickRoutin() {
  co_await engine::WaitForSeconds(0.5);
  engine::GameObject* hint = engine::Find("infoGameTrick");
  engine::Label* label = hint ? hint->GetComponent<engine::Label>() : nullptr;
  if (!label) {
    engine::log().error("hint: the scene has no active label \"infoGameTrick\"");
    co_return;
  }
  engine::Color saved = label->color;
  GameType type = GameTypeFromName(engine::prefs().getStringView("gameType"));
  if (!gameTrickOpen || type == GameType::Unknown || type == GameType::PartyAdventure) co_return;
  engine::TweenColor::Begin(hint, 1.5f, engine::Color::white());
  ObjectRef kept = hint;
  co_await engine::WaitForSeconds(5.6);
  hint = kept.get();
  if (!hint) co_return;
  engine::TweenColor::Begin(hint, 1.0f, saved);
  engine::TweenPosition::Begin(hint, 3.0f, {0.0f, 1000.0f, 0.0f});
}

}  // namespace game
