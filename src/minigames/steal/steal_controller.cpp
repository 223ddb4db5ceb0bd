#include "minigames/steal/steal_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StealController);

void StealController::scoreSumo() {}

void StealController::playScoreRestaurantNeg() {}

engine::Routine StealController::AI_() { co_return; }

}  // namespace game
