/*
 * Registers the component and gives the match controller's calls bodies that do nothing.
 */
#include "minigames/race_party/run_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunController);

void RunController::scoreSumo() {}

void RunController::entercrouchAnimPlayer() {}

void RunController::exitcrouchAnimPlayer() {}

void RunController::moveTank() {}

}  // namespace game
