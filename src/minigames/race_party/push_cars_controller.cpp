/*
 * Registers the component and gives its sounds and bot routine bodies that do nothing.
 */
#include "minigames/race_party/push_cars_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PushCarsController);

void PushCarsController::scoreSumo() {}

void PushCarsController::boomBalloonSoundPlay() {}

engine::Routine PushCarsController::AI_() { co_return; }

}  // namespace game
