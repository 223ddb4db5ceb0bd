/*
 * The calls do nothing, and the bot routine finishes without waiting.
 */
#include "minigames/ball_chase/chicken_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChickenController);

void ChickenController::scoreSumo() {}

engine::Routine ChickenController::AI_() { co_return; }

}  // namespace game
