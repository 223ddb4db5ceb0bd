/*
 * Switches one board pawn between standing and walking by driving its character and its trigger
 * volume together. Activation turns the trigger on, calls unkinematePlayer and then hands over to
 * the joystick or to bot mode; deactivation undoes all three. Character calls go through
 * character(), so a pawn without one still has its trigger switched.
 */
#include "board/adventure_player_controller.h"

#include "minigames/touch_joystick.h"
#include "minigames/steal/steal_controller.h"
#include "platform/renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdventurePlayerController);

void AdventurePlayerController::Describe(engine::Describer<AdventurePlayerController>& d) {
  d.field("playerNumber", &AdventurePlayerController::playerNumber)
      .field("moveCount", &AdventurePlayerController::moveCount)
      .field("keyCount", &AdventurePlayerController::keyCount)
      .field("trophyCount", &AdventurePlayerController::trophyCount)
      .field("_controller", &AdventurePlayerController::_controller)
      .field("joystick", &AdventurePlayerController::joystick)
      .field("playerMesh", &AdventurePlayerController::playerMesh)
      .field("triggerCollider", &AdventurePlayerController::triggerCollider)
      .method("activatePlayer", &AdventurePlayerController::activatePlayer)
      .method("activateBot", &AdventurePlayerController::activateBot)
      .method("deactivePlayer", &AdventurePlayerController::deactivePlayer)
      .method("deactivateBot", &AdventurePlayerController::deactivateBot)
      .method("resetPlayer", &AdventurePlayerController::resetPlayer);
}

StealController* AdventurePlayerController::character() {
  StealController* c = _controller.get();
  // warned_ is never cleared here, so one pawn reports a missing character once, however many
  // calls find it missing; deactivatePlayer alone looks it up twice.
  if (!c && !warned_) {
    warned_ = true;
    engine::log().error("board pawn " + describe() + ": no character (_controller)");
  }
  return c;
}

void AdventurePlayerController::setTrigger(bool on) {
  if (engine::GameObject* t = triggerCollider.get())
    t->SetActive(on);
  else
    engine::log().error("board pawn " + describe() + ": no triggerCollider; it fires no tile");
}

void AdventurePlayerController::activatePlayer() {
  setTrigger(true);
  if (StealController* c = character()) {
    c->unkinematePlayer();
    c->enableThisJoystick();
  }
}

void AdventurePlayerController::activateBot() {
  setTrigger(true);
  if (StealController* c = character()) {
    c->unkinematePlayer();
    // The joystick is left as it is here; activatePlayer and deactivatePlayer are the pair that
    // switch it.
    c->botMode = true;
  }
}

void AdventurePlayerController::deactivePlayer() {
  if (StealController* c = character()) c->disableThisJoystick();
  setTrigger(false);
  if (StealController* c = character()) c->kinematePlayer();
}

void AdventurePlayerController::deactivateBot() {
  setTrigger(false);
  if (StealController* c = character()) {
    c->kinematePlayer();
    c->botMode = false;
  }
}

bool AdventurePlayerController::reduceMoveCount() {
  // The count drops before the test, so the result says whether moves remain after this one: 2
  // becomes 1 and gives true, 1 becomes 0 and gives false.
  --moveCount;
  return moveCount > 0;
}

void AdventurePlayerController::resetPlayer() {
  if (StealController* c = character()) c->resetPlayer();
}

}  // namespace game
