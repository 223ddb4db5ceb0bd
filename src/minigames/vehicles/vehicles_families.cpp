// The vehicles' families as they plug into the match (match/family.h): MotoCross, and MonsterTrucks
// with Derby, with the engine volume the set-up sets.
#include "match/family.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "minigames/vehicles/moto_cross_controller.h"

namespace game {
namespace {

using namespace rows;

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr EndEntry kMotoCrossEnds[] = {
    {"motoCrossGameEnd", "motoCrossGameEndNum", "motoCrossPlayedCount", 25, kControlsOut},
};
// The texts have to agree with kMotoCrossEnds: timeOut names the same "motoCrossGameEnd", and
// championshipCounter the same "motoCrossPlayedCount". Designated initialisers must follow the
// order in which the type declares its members, so a new field goes in at its declared place.
constexpr GameTypeInfo kMotoCrossRows[] = {
    {.type = G::MotoCross, .championshipCounter = "motoCrossPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 2, .hats = true, .mapKey = kGameMap, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .timeOut = Highest("motoCrossGameEnd", F::MotoCross), .setup = B::Racing,
     .hint = true, .namesWithOneHuman = 4},
};
// The call runs while the program's static objects are initialised; the constant exists to make
// that happen.
const bool kMotoCross = RegisterFamily({
    .family = F::MotoCross, .prefix = "MotoCross_", .controller = "MotoCrossController",
    .scores = "motoCross", .overFlag = "motoCrossGameOver", .ends = kMotoCrossEnds,
    .hatLead = "Moto_{colour}/SumoMotoCrossPlayer", .rows = kMotoCrossRows,
    .hooks = {.setEngineSoundLevel = SetHook(&MotoCrossController::standardEngineSoundLevel)}});

// One entry serves both game types, since the Derby row ends through "monsterTrucksGameEnd" too.
constexpr EndEntry kMonsterTrucksEnds[] = {
    {"monsterTrucksGameEnd", "monsterTrucksGameEndNum", "monsterTrucksPlayedCount", 25, kControlsOut},
};
// The two rows differ in their championship counter and their set-up, and Derby adds the Totals
// referee, which names the same end as the time-out does. A change to that end therefore touches
// both game types.
constexpr GameTypeInfo kMonsterTrucksRows[] = {
    {.type = G::MonsterTrucks, .championshipCounter = "monsterTrucksPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 2, .hats = true, .mapKey = kGameMap, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .timeOut = Highest("monsterTrucksGameEnd", F::MonsterTrucks),
     .setup = B::MonsterTrucks, .hint = true, .namesWithOneHuman = 4},
    {.type = G::Derby, .championshipCounter = "derbyPlayedCount", .setupArray = A::SumoObjects, .hatFitter = 2,
     .hats = true, .mapKey = kGameMap, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::SevenPoints, "monsterTrucksGameEnd", F::MonsterTrucks, true},
     .timeOut = Highest("monsterTrucksGameEnd", F::MonsterTrucks), .setup = B::Derby, .hint = true,
     .namesWithOneHuman = 4},
};
// Both game types share this registration, with one controller, one name prefix and one set of
// scores under "monsterTrucks".
const bool kMonsterTrucks = RegisterFamily({
    .family = F::MonsterTrucks, .prefix = "MonsterTrucks_", .controller = "MonsterTruckController",
    .scores = "monsterTrucks", .overFlag = "monsterTrucksGameOver", .ends = kMonsterTrucksEnds,
    .hatLead = kCharacterRoot, .rows = kMonsterTrucksRows,
    .hooks = {.setEngineSoundLevel = SetHook(&MonsterTruckController::standardEngineSoundLevel)}});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
