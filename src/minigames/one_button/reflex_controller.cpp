/*
 * Turns button presses and bot decisions into strikes at the leaping fish of Reflex. A press runs
 * moveTank, which spends a charge, starts the strike animation and asks the match through catchUp
 * whether a fish is up, then reports the result by colour. canReflexPlayerAttack is the lock
 * between strikes: moveTank clears it and attackReflexNum sets it again. Update hands
 * reflexAttackFactor, which that routine's tweens move, to the animator. Bots take the same path,
 * from AI_ into moveTank.
 */
#include "minigames/one_button/reflex_controller.h"

#include "core/match_port.h"
#include "minigames/magazine.h"
#include "minigames/one_button/one_button_core.h"
#include "minigames/character_layer.h"
#include "platform/tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ReflexController);

namespace {

constexpr std::string_view kPrefix = "Reflex";
constexpr float kCarHitVolume = 1.0f;
constexpr float kFailShown = 1.25f;  // seconds the fail indicator stays after a bad catch

// The colour a catch reports: from the object name "Reflex_<n>", "" for any other.
std::string CatchColour(const std::string& tankName) {
  // Slots count from 1 and 0 means no match, while ColourOfSlot counts from 0: "Reflex_1" is slot
  // 1 and asks for colour 0.
  const int slot = character::SlotOfName(tankName, kPrefix);
  return slot ? std::string(ColourOfSlot(slot - 1)) : std::string();
}

}  // namespace

// Routines are started by these strings, and BindButton looks up the press and release methods by
// name, so a renamed method needs its string changed in those places too.
void ReflexController::Describe(engine::Describer<ReflexController>& d) {
  DescribeOneButtonFields(d);
  d.field("tankName", &ReflexController::tankName)
      .field("reflexActive", &ReflexController::reflexActive)
      .field("currentAmmoCount", &ReflexController::currentAmmoCount)
      .field("tankAmmoReloadSpeed", &ReflexController::tankAmmoReloadSpeed)
      .field("canReflexPlayerAttack", &ReflexController::canReflexPlayerAttack)
      .method("moveTank", &ReflexController::moveTank)
      .method("stopTank", &ReflexController::stopTank)
      .method("scoreSumo", &ReflexController::scoreSumo)
      .method("playScoreReflexPos", &ReflexController::playScoreReflexPos)
      .method("playScoreReflexNeg", &ReflexController::playScoreReflexNeg)
      .method("updateAmmoUI", &ReflexController::updateAmmoUI)
      .method("tankAmmoReload", &ReflexController::tankAmmoReload)
      .method("resetFailUI", &ReflexController::resetFailUI)
      .method("checkSpammerFalse", &ReflexController::checkSpammerFalse)
      .method("attackReflexNum", &ReflexController::attackReflexNum)
      .method("winAnimation", &ReflexController::winAnimation)
      .method("winAnimationPlay", &ReflexController::winAnimationPlay)
      .method("DestroyTank", &ReflexController::DestroyTank)
      .method("resetSumoPlayer", &ReflexController::resetSumoPlayer)
      .method("AI_", &ReflexController::AI_);
}

void ReflexController::Start() {
  // resetSumoPlayer respawns at this position, so the object must already stand in its place when
  // Start runs.
  SumoStartPosition = transform()->position();
  SumoStartRotation = transform()->rotation();
}

void ReflexController::Update() {
  if (character::SlotOfName(gameObject()->name(), kPrefix) == 0 || !a) return;
  fx::SetBool(a, "Grounded", false);
  fx::SetInteger(a, "WeaponType_int", 1);
  fx::SetFloat(a, "Body_Vertical_f", reflexAttackFactor);
}

void ReflexController::FixedUpdate() { onebutton::StageStep(*this); }

void ReflexController::OnCollisionEnter(const engine::Collision& collision) {
  onebutton::CarContactEnter(*this, collision, kCarHitVolume);
}

void ReflexController::OnCollisionExit(const engine::Collision& collision) {
  onebutton::CarContactExit(*this, collision);
}

void ReflexController::moveTank() {
  if (shape::Blocked(*this) || !reflexActive || !GM) return;
  // Comes before the charge and lock checks, so a press that cannot strike still restarts the idle
  // stop.
  onebutton::RestartIdleStop(*this);
  if (currentAmmoCount < 1 || !canReflexPlayerAttack) return;
  MatchPort& gm = *GM;
  // Reached only by a press that really strikes; one without a charge or during the lock leaves
  // the tutorial open.
  if (gm.isTutorialOpen) gm.clickTutorialDone(thisPlayerColor);
  // The lock and the charge are taken before the catch is judged, so a strike with no fish up
  // costs a charge as well.
  canReflexPlayerAttack = false;
  StartCoroutine("attackReflexNum");
  updateAmmoUI();
  const auto [good, bad] = gm.catchUp();
  if (good == bad) return;  // no fish up (both at once never happens)
  const std::string colour = CatchColour(tankName);
  if (good) {
    gm.roundPoint(MatchRound::ReflexPos, colour);
  } else {
    gm.roundPoint(MatchRound::ReflexNeg, colour);
    StartCoroutine("resetFailUI", colour);
  }
  gm.resetFishes();
}

void ReflexController::stopTank() {
  if (shape::Blocked(*this) || !reflexActive) return;
  rotateAvailable = true;
}

void ReflexController::scoreSumo() { shape::PlaySound(st, scoreSumoSound); }

void ReflexController::playScoreReflexPos() { shape::PlaySound(st, scoreSumoSound); }

void ReflexController::playScoreReflexNeg() {
  shape::PlaySound(st, hitHurtSound);
  shape::PlaySound(st, hitHurtSound);
}

void ReflexController::updateAmmoUI() { magazine::Spend(*this); }

engine::Routine ReflexController::tankAmmoReload() { return magazine::ReloadTurn(*this); }

// The colour is taken by value because the wait outlives the caller's local string; GM is checked
// after the wait, not before it.
engine::Routine ReflexController::resetFailUI(std::string colour) {
  co_await engine::WaitForSeconds(kFailShown);
  if (GM) GM->resetFailIndicatorPlayer(colour);
}

engine::Routine ReflexController::checkSpammerFalse() { return onebutton::IdleStop(*this); }

engine::Routine ReflexController::attackReflexNum() {
  if (GM) GM->playGameClick2(thisPlayerColor);
  engine::TweenRunner& tw = engine::tweens();
  auto get = [this] { return reflexAttackFactor; };
  auto set = [this](float v) { reflexAttackFactor = v; };
  // The factor goes to -1 in 0.1 s and back to 0 in another 0.1 s, so the lock holds for about 0.2
  // s.
  tw.value(this, get, set, -1.0f, 0.1f);
  co_await engine::WaitForSeconds(0.1);
  tw.value(this, get, set, 0.0f, 0.1f);
  co_await engine::WaitForSeconds(0.1);
  canReflexPlayerAttack = true;
}

engine::Routine ReflexController::winAnimation() { return onebutton::WinAnimationTurn(*this); }

void ReflexController::winAnimationPlay() { onebutton::WinAnimationPlay(*this); }

void ReflexController::DestroyTank() { character::Destroy(*this); }

void ReflexController::resetSumoPlayer() {
  character::Respawn(*this, kPrefix, SumoStartPosition, character::ButtonBack::Always);
}

// Each run ends by starting the next, so one start keeps a bot going; a second start would add a
// second loop beside it.
engine::Routine ReflexController::AI_() {
  engine::Random& r = random();
  auto fishUp = [this] { return GM && (GM->catchUp().good || GM->catchUp().bad); };
  if (reflexActive && GM && GM->GAMESTARTED_ && !GM->over(Family::Reflex) && fishUp()) {
    const int level = shape::BotDifficulty();
    co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, level, "0_15", "0_25"));
    // Asked again because the fish may have dropped during the wait: a jump's catch window lasts
    // 1.08 s, the 0.72 s rise plus half of the fall.
    if (fishUp()) {
      co_await engine::WaitForSeconds(r.range(0.1f, 0.55f));
      // A bad fish is struck only on a roll of 5, a good one without a roll.
      if (GM->catchUp().bad && r.range(0, 6) == 5) moveTank();
      if (GM->catchUp().good) moveTank();
    } else if (r.range(0, 4) != 0) {
      moveTank();
    }
    co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, shape::BotDifficulty(), "0_15", "0_25"));
  }
  // Runs on the idle path too, so the loop waits between looks at the pond instead of restarting
  // at once.
  co_await engine::WaitForSeconds(r.range(0.035f, 0.05f));
  StartCoroutine("AI_");
}

}  // namespace game
