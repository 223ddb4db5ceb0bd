// The racing family as it plugs into the match (match/family.h): Racing, Parking and Taxi, with the
// Taxi passengers the referee counts and the engine volume the set-up sets.
#include <optional>

#include "match/family.h"
#include "minigames/cars/racing_controller2.h"

namespace game {
namespace {

using namespace rows;

std::optional<RescueCount> Passengers(SlotPlayer& p) {
  auto* c = dynamic_cast<RacingController2*>(&p);
  if (!c) return std::nullopt;
  return RescueCount{c->rescueCheckFlagOpen, c->actualStartRescueGuyCount};
}

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr EndEntry kRaceEnds[] = {
    {"racingGameEnd", "racingGameEndNum", "racingPlayedCount", 25, kControlsOut},
};
constexpr GameTypeInfo kRaceRows[] = {
    {.type = G::Racing, .championshipCounter = "racingPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 2, .hats = true, .mapKey = kGameMap, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .timeOut = Highest("racingGameEnd", F::Race), .setup = B::Racing,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Parking, .championshipCounter = "parkingPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 2, .hats = true, .mapKey = kGameMap, .joysticks = true, .bots = kOneBot,
     .start = Call("scoreSumo", "startParkDestination"), .timeOut = Highest("racingGameEnd", F::Race),
     .setup = B::Parking, .hint = true, .namesWithOneHuman = 2, .winScore = 10},
    {.type = G::Taxi, .championshipCounter = "taxiPlayedCount", .setupArray = A::SumoObjects, .hatFitter = 2,
     .hats = true, .mapKey = kGameMap, .joysticks = true, .bots = kOneBot, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::TaxiRescued, "racingGameEnd", F::Race, false},
     .timeOut = Highest("racingGameEnd", F::Race), .setup = B::Parking, .hint = true, .namesWithOneHuman = 2,
     .winScore = 8},
};
const bool kRace = RegisterFamily({
    .family = F::Race, .prefix = "Race_", .controller = "RacingController2", .scores = "racing",
    .overFlag = "racingGameOver", .ends = kRaceEnds, .hatLead = kCharacterRoot, .rows = kRaceRows,
    .hooks = {.rescue = Passengers,
              .setEngineSoundLevel = SetHook(&RacingController2::standardEngineSoundLevel)}});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
