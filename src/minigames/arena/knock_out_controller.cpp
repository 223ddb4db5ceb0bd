#include "minigames/arena/knock_out_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KnockOutController);

void KnockOutController::scoreSumo() {}

engine::Routine KnockOutController::AI_() { co_return; }

}  // namespace game
