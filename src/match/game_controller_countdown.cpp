// The 3-2-1-GO count-down and the start of play: the dressing of the characters, the digits with
// their beeps, the timer, the start indicators, the start sound of slot 1, GAMESTARTED_, the names,
// the bots; the start of the Run race; the hint label.
#include <optional>
#include <string>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/match_dressing.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {
namespace {

// Drives the opening of a match from the first digit to the moving bots, as one routine that waits
// between its steps. StartGame dresses the characters, shows the digits, starts the clock and the
// start signal at GO, raises GAMESTARTED_, and then brings in names, controls and bots. Family
// players are reached by slot index through PlayersOf, and what differs between games comes from
// the game's table row. Missing scene objects are logged and their step skipped, so play still
// starts. The Run start, the joystick fade and the hint label are routines of their own.
constexpr float kDigitWait = 0.85f;
// Well below kDigitWait, so a digit has finished growing long before it is told to go.
constexpr float kDigitTween = 0.2f;
const engine::Vector3 kDigitScale{0.96f, 0.96f, 0.96f};

}  // namespace

// ---- the count-down ----

engine::Routine GameController::StartGame() {
  const GameType type = currentGameType();
  // Logs each missing part once per scene and lets the routine carry on.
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

  // Without _321Mode all of this is skipped, including the clock, the bots and GAMESTARTED_; only
  // the clean-up and the hint at the end remain.
  if (_321Mode) {
    // Set this early because the tutorial arrows below depend on it; the matching reset for
    // several players comes at the very end of the block.
    if (keys::kPlayerCount.get() == 1) isAI = true;

    if (const std::string_view path = InfoOf(type).modelPath; !path.empty()) {
      std::array<engine::GameObject*, 4> models{};
      auto family = PlayersOf(*this, InfoOf(type).family);
      for (std::size_t i = 0; i < 4; ++i) {
        // Both a missing player and a missing model leave null at that index, which keeps the
        // models in slot order.
        engine::Transform* m = family[i] ? family[i]->transform()->Find(path) : nullptr;
        models[i] = m ? m->gameObject() : nullptr;
      }
      if (MatchDresser* dress = IGCustomization.get())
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
    if (const std::string_view call = InfoOf(type).countdownCall; !call.empty())
      for (SlotPlayer* p : PlayersOf(*this, InfoOf(type).family))
        if (p) p->CallMethod(call);
    // The old digit shrinks while the new one grows, both within the same 0.2 s.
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
    // As long as the tween that hides the last digit, so GO does not overlap it. The waits add up
    // to 0.25 + 3 * 0.85 + 0.2 = 3.0 s.
    co_await engine::WaitForSeconds(0.2);

    // GO: 3 s of game time after the opening.
    show(StarterTimerGO, "StarterTimerGO");
    if (isThisGameContainsTimeEnd) {
      gameTimeObject = engine::Find("gameTimer");
      if (engine::GameObject* clock = gameTimeObject.get()) {
        if (engine::Transform* plate = clock->transform()->Find("Sprite"))
          if (auto* sprite = plate->gameObject()->GetComponent<engine::Sprite>()) sprite->setEnabled(true);
        // Only these four lengths have a text; with any other gameTime the label keeps what the
        // scene gave it.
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
      // Started even when the clock object was not found, since the match still has to run out of
      // time.
      StartCoroutine("gameTimeNumerator");
    }
    if (engine::GameObject* shade = StarterShadow.get()) engine::TweenAlpha::Begin(shade, kDigitTween, 0.0f);

    startSignal(type);
    // Raised after the start signal and before the next wait, so play is open from GO on, while
    // the names and bots are still to come.
    GAMESTARTED_ = true;
    co_await engine::WaitForSeconds(0.25);

    hide(StarterTimerGO, "StarterTimerGO");
    if (isTutorialOpen) {
      for (std::size_t i = 0; i < tutorialArrowIcons.size(); ++i) {
        // Against bots only the first arrow shows, because slot 1 is the one human.
        if (isAI && i > 0) break;
        if (engine::GameObject* arrow = tutorialArrowIcons[i].get()) arrow->SetActive(true);
      }
    }
    if (engine::GameObject* panel = playerControlButtonsPanel.get()) engine::TweenAlpha::Begin(panel, 0.25f, 1.0f);
    if (InfoOf(type).joysticks) {
      if (controlButtons.size() > 1 && controlButtons[1])
        engine::tweens().fade(controlButtons[1].get(), 1.0f, 0.1f);
      else
        missing("controlButtons element 1");
    }
    {
      auto& p = engine::prefs();
      bool bots = playerCount == 1;
      // Bots are numbered from slot 2 on, so with one player slot 2 shows bot 1 and slot 4 shows
      // bot 3.
      createHudTexts(p.getString("localUsername_Player1"),
                     p.getString(bots ? "localBotname_Player1" : "localUsername_Player2"),
                     p.getString(bots ? "localBotname_Player2" : "localUsername_Player3"),
                     p.getString(bots ? "localBotname_Player3" : "localUsername_Player4"));
    }
    co_await engine::WaitForSeconds(0.25);

    // Reached 0.5 s after GO, which gives the human player a short lead over the bots.
    if (keys::kPlayerCount.get() == 1)
      startBots(type);
    else
      isAI = false;
  }
  co_await engine::WaitForEndOfFrame();

  // The signs serve one count-down per scene; by now GO has had 0.25 s for its 0.2 s fade.
  for (ObjectRef* sign : {&StarterTimer, &StarterTimer_, &StarterTimer__, &StarterTimerGO, &StarterShadow})
    if (engine::GameObject* o = sign->get()) engine::Destroy(o);
  if (gameTrickOpen) StartCoroutine("gameTrickRoutin");
}

void GameController::startSignal(GameType type) {
  const GameTypeInfo& info = InfoOf(type);
  const StartSignal& start = info.start;
  if (!start.indicators) return;  // no indicator, no sound
  startIndicatorPlayer();
  // Slot 1 alone gives the sound, so it is heard once however many play.
  SlotPlayer* first = PlayersOf(*this, info.family)[0];
  if (!first) {
    logOnce("start signal",
            "start of play: " + std::string(FamilyName(info.family)) + "1C is not set; no start sound");
  } else if (start.scoreSound) {
    first->slotStartSound();
  } else {
    first->slotStartSignal(start.method, start.then);
  }
  // Runs even when slot 1 has no controller; only the sound depends on it.
  if (!start.routine.empty()) StartCoroutine(start.routine);
}

// The factor falls as difficulty rises, by default 1.75, 1.0 and 0.05. Any other difficulty gives
// nullopt, which the caller must handle.
std::optional<float> GameController::botDelayFactor(int difficulty) const {
  switch (difficulty) {
    case 0: return constBot_Easy_MultipleFactor;
    case 1: return constBot_Normal_MultipleFactor;
    case 2: return constBot_Hard_MultipleFactor;
    default: return std::nullopt;
  }
}

// Null when the list is empty or its first element is unset, so test the result before use.
engine::GameObject* GameController::soloButton() const {
  return SumoObjects.empty() ? nullptr : SumoObjects.front().get();
}

void GameController::startBots(GameType type) {
  const BotStart bots = InfoOf(type).bots;
  if (bots.last == 0) return;
  auto family = PlayersOf(*this, InfoOf(type).family);
  // Index 0 is the human, and bots.last is the index of the last bot: 3 starts slots 2 to 4, and 0
  // starts none. A slot without a controller is logged and does not stop the others.
  for (int i = 1; i <= bots.last; ++i) {
    SlotPlayer* c = family[static_cast<std::size_t>(i)];
    if (!c) {
      engine::log().error("start of play: the bot of slot " + std::to_string(i + 1) + " has no controller");
      continue;
    }
    c->slotStartBot(bots.withArgument);
  }
}

void GameController::PlayStartDc() {
  // The sound setting is read at each beep, so switching it off during the count-down silences the
  // remaining ones.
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
    // The copy is activated by itself; the template in startIndicators keeps its own state and can
    // be used again.
    if (copy) copy->SetActive(true);
  }
}

// ---- the Run start ----

engine::Routine GameController::startRunGameInit() {
  // One player means four runners, the human and three bots, except in test mode, where nobody is
  // started. A count outside 1 to 4 leaves this at 0.
  int runners = 0;
  if (playerCount == 1)
    runners = testMode ? 0 : 4;
  else if (playerCount >= 2 && playerCount <= 4)
    runners = playerCount;
  const auto family = PlayersOf(*this, Family::Run);
  for (int i = 0; i < runners; ++i) {
    if (SlotPlayer* r = family[static_cast<std::size_t>(i)]) {
      r->CallMethod("moveTank");
      r->CallMethod("exitcrouchAnimPlayer");
    } else {
      logOnce("runner " + std::to_string(i), "Run start: Run_" + std::to_string(i + 1) + "C is not set");
    }
  }
  // The runners get a second's head start on the camera; in test mode the routine ends here and
  // the camera stays put.
  co_await engine::WaitForSeconds(1.0);
  if (testMode) co_return;
  engine::GameObject* cam = runCamera.get();
  if (!cam) {
    engine::log().error("Run start: runCamera is not set; the camera does not move");
    co_return;
  }
  // Moves 1000 units toward -x, the way the track runs, at constant speed: 100 units a second with
  // the default runCamFloatTime of 10. Changing that time changes the speed, not the distance. The
  // tween is kept in a field so it can be reached after this routine ends.
  runCamTween =
      engine::tweens()
          .move(cam->transform(), cam->transform()->position() + engine::Vector3{-1000.0f, 0.0f, 0.0f}, runCamFloatTime)
          .setEase(engine::Ease::Linear);
}

engine::Routine GameController::JoystickAlphaOpener() {
  co_await engine::WaitForSeconds(3.0);
  auto& p = engine::prefs();
  const std::string_view key = InfoOf(GameTypeFromName(keys::kGameType.view(p))).joystickKey;
  // The joysticks fade in only while the value stored under the game's key is 0; a game type
  // without a key has none to show.
  if (key.empty() || p.getInt(key) != 0) co_return;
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
  // Taken before the tween to white begins, since it is the colour the label returns to.
  engine::Color saved = label->color;
  GameType type = GameTypeFromName(keys::kGameType.view());
  // gameTrickOpen is tested again because it may have been switched off during the wait.
  if (!gameTrickOpen || !InfoOf(type).hint) co_return;
  engine::TweenColor::Begin(hint, 1.5f, engine::Color::white());
  // A raw pointer could dangle if the label were destroyed during the wait, so it is fetched again
  // from this Ref afterwards.
  ObjectRef kept = hint;
  // Includes the 1.5 s change to white, which leaves about 4.1 s at full colour.
  co_await engine::WaitForSeconds(5.6);
  hint = kept.get();
  if (!hint) co_return;
  engine::TweenColor::Begin(hint, 1.0f, saved);
  engine::TweenPosition::Begin(hint, 3.0f, {0.0f, 1000.0f, 0.0f});
}

}  // namespace game
