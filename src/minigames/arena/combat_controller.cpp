#include "minigames/arena/combat_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CombatController);

void CombatController::scoreTank() {}

engine::Routine CombatController::AI_(int state) {
  (void)state;
  co_return;
}

}  // namespace game
