/*
 * Registers the Basketball player with calls that do nothing; its bot routine finishes without
 * waiting.
 */
#include "minigames/ball_chase/basketball_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BasketballController);

void BasketballController::scoreSumo() {}

void BasketballController::BasketballerBasketSound() {}

engine::Routine BasketballController::AI_() { co_return; }

}  // namespace game
