#include "minigames/arena/war_ship_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WarShipController);

void WarShipController::scoreTank() {}

engine::Routine WarShipController::AI_() { co_return; }

}  // namespace game
