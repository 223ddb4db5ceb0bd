#include "minigames/arena/run_away_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunAwayController);

void RunAwayController::scoreSumo() {}

engine::Routine RunAwayController::AI_() { co_return; }

}  // namespace game
