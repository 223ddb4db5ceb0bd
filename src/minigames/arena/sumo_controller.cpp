#include "minigames/arena/sumo_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SumoController);

void SumoController::scoreSumo() {}

void SumoController::resetSumoPlayer() {}

engine::Routine SumoController::AI_() { co_return; }

}  // namespace game
