/*
 * Registers the component with empty sound calls; the lone co_return makes AI_ a coroutine.
 */
#include "minigames/race_party/moto_cross_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MotoCrossController);

void MotoCrossController::scoreSumo() {}

void MotoCrossController::playScoreRacing() {}

engine::Routine MotoCrossController::AI_() { co_return; }

}  // namespace game
