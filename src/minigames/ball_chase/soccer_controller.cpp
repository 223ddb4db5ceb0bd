/*
 * The sound and respawn calls leave the player unchanged, and the bot routine ends without waiting
 * once.
 */
#include "minigames/ball_chase/soccer_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoccerController);

void SoccerController::scoreSumo() {}

void SoccerController::scoreSoccerWistle() {}

void SoccerController::scoreGoalNet() {}

void SoccerController::resetSumoPlayer() {}

engine::Routine SoccerController::AI_() { co_return; }

}  // namespace game
