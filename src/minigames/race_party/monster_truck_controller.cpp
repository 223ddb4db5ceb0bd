/*
 * Registers the truck controller, whose sound calls do nothing and whose bot routine ends without
 * waiting.
 */
#include "minigames/race_party/monster_truck_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MonsterTruckController);

void MonsterTruckController::scoreSumo() {}

void MonsterTruckController::playScoreRacing() {}

engine::Routine MonsterTruckController::AI_() { co_return; }

}  // namespace game
