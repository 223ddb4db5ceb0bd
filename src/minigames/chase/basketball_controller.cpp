/*
 * One class serves both players and balls, so each engine callback first tests isThisChicken and
 * does nothing on a ball. On a player the callbacks pass to the shared carry code, and afterCatch
 * and afterThrow add sound and vibration. A catch starts the dribble loop and a throw stops it.
 * The bot routine picks a target, aims, waits and starts itself again by name.
 */
#include "minigames/chase/basketball_controller.h"

#include "core/match_port.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BasketballController);

namespace {

constexpr std::string_view kDribble = "BasketballerGrabBallLoopNum";
constexpr float kDribbleSeconds = 1.25f;
constexpr int kVibrationMs = 50;  // the pick-up and the throw vibrate this long, whatever the setting's length
constexpr std::array<float, 3> kBotForces = {450.0f, 500.0f, 550.0f};

void Vibrate() {
  if (engine::prefs().getInt("currentSelectedHaptic_Status") == 0) engine::app().vibrate(kVibrationMs);
}

}  // namespace

const chase::CarryGame& BasketballController::Game() {
  // Built once, at the first call, and shared by reference. The throw force is left empty here;
  // the throwForce hook makes it from basketballShootYFactor, by default (0, 125, 0).
  static const chase::CarryGame game{
      .prefix = "Basketball",
      .looseName = "BasketballBalls_",
      .family = Family::Basketball,
      .round = MatchRound::Basketball,
      .throwForce = {},
      .releaseOffset = {},
      .thrownLife = 3.0f,
      .respawnAtLastPosition = false,
  };
  return game;
}

void BasketballController::Start() {
  if (isThisChicken) return;
  StartPlayer("BasketballBalls_");
}

void BasketballController::Update() {
  if (!isThisChicken) chase::MarkerFrame(*this);
}

void BasketballController::FixedUpdate() {
  if (!isThisChicken) PlayerFixedUpdate();
}

void BasketballController::OnCollisionEnter(const engine::Collision& collision) {
  if (!isThisChicken) PlayerCollision(collision);
}

void BasketballController::OnTriggerStay(engine::Collider& other) {
  if (!isThisChicken) PlayerTriggerStay(other);
}

void BasketballController::OnTriggerExit(engine::Collider& other) {
  if (!isThisChicken) PlayerTriggerExit(other);
}

// ---- sounds ----

void BasketballController::scoreSumo() { shape::PlaySound(st, scoreSumoSound, 0.75f); }

void BasketballController::BasketballerBasketSound() { shape::PlaySound(st, basketballerShootSound, 0.75f); }

void BasketballController::BasketballerGrabBall() {
  // With sound effects off this returns before the loop starts, so switching them on during a
  // carry brings no dribble until the next catch.
  if (!SoundEffectsOn()) return;
  fx::PlayOneShot(st, basketballerGrabBallSound, 2.0f);
  BasketballerGrabBallLoop();
}

void BasketballController::BasketballerGrabBallLoop() {
  // Stopping first keeps one loop per player: a second catch restarts the 1.25 s wait instead of
  // adding another chain of bounces.
  StopCoroutine(kDribble);
  StartCoroutine(kDribble);
}

engine::Routine BasketballController::BasketballerGrabBallLoopNum() {
  co_await engine::WaitForSeconds(kDribbleSeconds);
  shape::PlaySound(st, basketballerGrabBallSound, 0.75f);
  StartCoroutine(kDribble);
}

void BasketballController::BasketballerShoot() {
  shape::PlaySound(st, basketballerShootSound, 1.25f);
  shape::PlaySound(st, basketScoreSumo, 1.25f);
}

void BasketballController::afterCatch() {
  Vibrate();
  BasketballerGrabBall();
}

void BasketballController::afterThrow() {
  BasketballerShoot();
  // The dribble renews itself after each bounce, so without this stop it would go on sounding
  // after the ball has gone.
  StopCoroutine(kDribble);
  Vibrate();
}

// ---- the bots ----

engine::Routine BasketballController::AI_() {
  MatchPort& gm = engine::need(GM, "GM");
  if (chase::BotActs(*this)) {
    co_await engine::WaitForSeconds(random().range(0.1f, 0.2f));
    for (chase::LevelWait w(*this, gm, "0_15", "0_5", &kBotForces, &soccerPlayerForceFactor); auto wait = w.next();)
      co_await engine::WaitForSeconds(*wait);
    engine::GameObject* target = nullptr;
    // Carrying comes first: a bot with a ball heads for its own zone even if a target is still
    // set. Otherwise it keeps its present target, and searches only when it has none; a failed
    // search leaves null for AimAt.
    if (isStealGotMoney) {
      co_await engine::WaitForSeconds(random().range(0.1f, 0.25f));
      target = chase::OwnScorePoint(*this);
    } else if (!thisPlayer_TargetChicken) {
      co_await engine::WaitForSeconds(random().range(0.1f, 0.25f));
      if (Find_UngrabbedChicken()) target = thisPlayer_TargetChicken.get();
    } else {
      target = thisPlayer_TargetChicken.get();
    }
    chase::AimAt(*this, target);
    for (chase::LevelWait w(*this, gm, "0_25", "0_5"); auto wait = w.next();)
      co_await engine::WaitForSeconds(*wait);
  }
  // Outside the test on purpose: an idle bot would otherwise restart its routine without
  // suspending once. A bot that acted goes through this wait a second time.
  for (chase::LevelWait w(*this, gm, "0_25", "0_5"); auto wait = w.next();)
    co_await engine::WaitForSeconds(*wait);
  StartCoroutine(chase::kBotRoutine);
}

}  // namespace game
