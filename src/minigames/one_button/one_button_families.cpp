// What the match reads of the race and party families' players: the PumpUp balloons and the
// vehicles' engine volume.
#include "match/slot_hooks.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "minigames/vehicles/moto_cross_controller.h"
#include "minigames/one_button/push_cars_controller.h"

namespace game {
namespace {

const bool kPush = RegisterSlotHooks(Family::Push, {.balloon = RefHook(&PushCarsController::thisBalloon)});
const bool kMotoCross = RegisterSlotHooks(
    Family::MotoCross, {.setEngineSoundLevel = SetHook(&MotoCrossController::standardEngineSoundLevel)});
const bool kMonsterTrucks = RegisterSlotHooks(
    Family::MonsterTrucks, {.setEngineSoundLevel = SetHook(&MonsterTruckController::standardEngineSoundLevel)});

}  // namespace
}  // namespace game
