// The arena's families as they plug into the match (match/family.h): Tanks, WarShips, Combat and
// ShootingRange, Sumos, KnockOut and RunAway.
#include "match/family.h"

namespace game {
namespace {

using namespace rows;

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The settings menu's values: forward speed, spin, size and reload, each list one value a slot.
constexpr MatchSettings kTankSettings{"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime",
                                      13.0f, 130.0f, 0.35f, 1.25f, 0.25f, 1.35f};
constexpr MatchSettings kCombatSettings{"combatForwardSpeed", "combatRotateSpeed", "combatSize", "combatReloadTime",
                                        13.0f, 130.0f, 1.25f, 1.85f, 2.55f, 4.45f};
constexpr MatchSettings kSumoSettings{"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize", "", 50.0f, 225.0f,
                                      0.35f, 1.25f, 0.0f, 0.0f};

constexpr EndEntry kTankEnds[] = {
    {"tankGameEnd", "tankGameEndNum", "tanksPlayedCount", 25, 0},
};
constexpr GameTypeInfo kTankRows[] = {
    {.type = G::Tanks, .championshipCounter = "tanksPlayedCount", .setupArray = A::TankObjects, .hatFitter = 4,
     .hats = true, .mapKey = "tankGameMap", .bots = kBots, .start = Call("scoreTank"),
     .referee = R::LastStanding, .standing = {"tankGameEnd", true, true},
     .instant = {true, true, "tankGameEnd", true}, .timeOut = LastAlive("tankGameEnd"), .setup = B::Arena,
     .after = AfterSetup::MapAndSettings, .joystickKey = "Tanks_JoystickController", .hint = true,
     .maps = MapLayout::Tanks, .settings = kTankSettings, .namesWithOneHuman = 4},
};
const bool kTank = RegisterFamily({
    .family = F::Tank, .prefix = "Tank_", .controller = "TankController", .overFlag = "tankGameOver",
    .aliveFlags = true, .ends = kTankEnds, .hatLead = kCharacterRoot, .rows = kTankRows});

constexpr EndEntry kWarShipEnds[] = {
    {"warShipsGameEnd", "warShipsGameEndNum", "warShipPlayedCount", 25, 0},
};
constexpr GameTypeInfo kWarShipRows[] = {
    {.type = G::WarShips, .championshipCounter = "warShipPlayedCount", .setupArray = A::TankObjects,
     .hatFitter = 4, .hats = true, .mapKey = kGameMap, .bots = kBots, .start = Call("scoreTank"),
     .referee = R::LastStanding, .standing = {"warShipsGameEnd", true, true},
     .instant = {true, true, "warShipsGameEnd", true}, .timeOut = LastAlive("warShipsGameEnd"),
     .setup = B::Arena, .joystickKey = "WarShips_JoystickController", .hint = true, .namesWithOneHuman = 4,
     .taunts = F::KnockOut},
};
const bool kWarShip = RegisterFamily({
    .family = F::WarShip, .prefix = "WarShip_", .controller = "WarShipController",
    .overFlag = "warShipsGameOver", .aliveFlags = true, .ends = kWarShipEnds, .hatLead = kCharacterRoot,
    .rows = kWarShipRows});

constexpr EndEntry kCombatEnds[] = {
    {"combatGameEnd", "combatGameEndNum", "combatPlayedCount", 25, 0},
    {"shootingRangeGameEnd", "shootingRangeGameEndNum", "shootingRangePlayedCount", 25, 0},
};
constexpr GameTypeInfo kCombatRows[] = {
    {.type = G::Combat, .championshipCounter = "combatPlayedCount", .setupArray = A::TankObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = "combatGameMap", .modelPath = kArmedModel,
     .bots = {3, true}, .start = kScoreSound, .referee = R::LastStanding,
     .standing = {"combatGameEnd", true, true}, .instant = {true, true, "combatGameEnd", true},
     .timeOut = LastAlive("combatGameEnd"), .setup = B::Arena, .after = AfterSetup::MapAndSettings,
     .weapon = WeaponPose::Combat, .joystickKey = "Combat_JoystickController", .hint = true,
     .maps = MapLayout::Combat, .settings = kCombatSettings, .namesWithOneHuman = 4},
    {.type = G::ShootingRange, .championshipCounter = "shootingRangePlayedCount", .setupArray = A::TankObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kArmedModel,
     .bots = {3, true}, .start = kScoreSound, .timeOut = Highest("shootingRangeGameEnd", F::Combat),
     .setup = B::ShootingRange, .weapon = WeaponPose::Range, .joystickKey = "Combat_JoystickController",
     .hint = true, .namesWithOneHuman = 4},
};
const bool kCombat = RegisterFamily({
    .family = F::Combat, .prefix = "Combat_", .controller = "CombatController", .scores = "shootingRange",
    .overFlag = "combatGameOver", .aliveFlags = true, .ends = kCombatEnds, .hatLead = "SumoGuy/SumoGuy",
    .rigPath = "SumoGuy/SumoGuy/Hips_jnt", .rows = kCombatRows});

constexpr EndEntry kSumoEnds[] = {
    {"sumoGameEnd", "sumoGameEndNum", "sumoPlayedCount", 25, 0},
};
constexpr GameTypeInfo kSumoRows[] = {
    {.type = G::Sumos, .championshipCounter = "sumoPlayedCount", .setupArray = A::SumoObjects, .hatFitter = 4,
     .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::LastStanding, .standing = {"sumoGameRoundEnd", false, false},
     .instant = {true, false, "", false}, .timeOut = Highest("sumoGameEnd", F::Sumo), .setup = B::Greyed35,
     .after = AfterSetup::MapAndSettings, .hint = true, .settings = kSumoSettings, .roundLimit = 99,
     .namesWithOneHuman = 4, .taunts = F::Sumo},
};
const bool kSumo = RegisterFamily({
    .family = F::Sumo, .prefix = "Sumo_", .controller = "SumoController", .scores = "sumo",
    .overFlag = "sumoGameOver", .aliveFlags = true, .ends = kSumoEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kSumoRows});

constexpr EndEntry kKnockOutEnds[] = {
    {"knockOutGameEnd", "knockOutGameEndNum", "knockOutPlayedCount", 10, kTimerOff},
};
constexpr GameTypeInfo kKnockOutRows[] = {
    {.type = G::KnockOut, .championshipCounter = "knockOutPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::LastStanding, .standing = {"knockOutGameEnd", false, true},
     .instant = {true, false, "knockOutGameEnd", false}, .timeOut = LastAlive("knockOutGameEnd", false),
     .setup = B::Arena, .hint = true, .namesWithOneHuman = 4, .taunts = F::KnockOut},
};
const bool kKnockOut = RegisterFamily({
    .family = F::KnockOut, .prefix = "KnockOut_", .controller = "KnockOutController",
    .overFlag = "knockOutGameOver", .aliveFlags = true, .ends = kKnockOutEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kKnockOutRows});

constexpr EndEntry kRunAwayEnds[] = {
    {"runAwayGameEnd", "runAwayGameEndNum", "runAwayPlayedCount", 25, kControlsOut | kTimerOff},
};
constexpr GameTypeInfo kRunAwayRows[] = {
    {.type = G::RunAway, .championshipCounter = "runAwayPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 3, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .referee = R::LastStanding,
     .standing = {"runAwayGameEnd", false, true}, .instant = {true, false, "runAwayGameEnd", false},
     .timeOut = LastAlive("runAwayGameEnd", false), .setup = B::Arena, .hint = true, .namesWithOneHuman = 4,
     .taunts = F::KnockOut},
};
const bool kRunAway = RegisterFamily({
    .family = F::RunAway, .prefix = "RunAway_", .controller = "RunAwayController",
    .overFlag = "runAwayGameOver", .aliveFlags = true, .ends = kRunAwayEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kRunAwayRows});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
