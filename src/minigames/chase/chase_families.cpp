// What the match reads of the ball-chase families' players: the point sounds of Chicken and
// Basketball, the Taxi passengers and the racers' engine volume.
#include <optional>

#include "match/slot_hooks.h"
#include "minigames/chase/basketball_controller.h"
#include "minigames/chase/chicken_controller.h"
#include "minigames/cars/racing_controller2.h"

namespace game {
namespace {

std::optional<RescueCount> Passengers(SlotPlayer& p) {
  auto* c = dynamic_cast<RacingController2*>(&p);
  if (!c) return std::nullopt;
  return RescueCount{c->rescueCheckFlagOpen, c->actualStartRescueGuyCount};
}

const bool kChicken = RegisterSlotHooks(Family::Chicken, {.sound = RefHook(&ChickenController::st)});
const bool kBasketball = RegisterSlotHooks(Family::Basketball, {.sound = RefHook(&BasketballController::st)});
const bool kRace = RegisterSlotHooks(
    Family::Race, {.rescue = Passengers, .setEngineSoundLevel = SetHook(&RacingController2::standardEngineSoundLevel)});

}  // namespace
}  // namespace game
