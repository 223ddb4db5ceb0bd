// The arena's families as they plug into the match (match/family.h): Tanks, WarShips, Combat and
// ShootingRange, Sumos, KnockOut and RunAway.
#include <string>

#include "core/panels.h"
#include "match/family.h"
#include "platform/engine.h"
#include "platform/tween_widget.h"

namespace game {
namespace {

using namespace rows;

// Sets the scene's active object `name` inactive, or logs that it has none.
void Hide(const char* name, const std::string& where) {
  // The lookup goes by name among active objects, so hiding a name that was already hidden ends in
  // the error branch unless another active object shares it.
  if (engine::GameObject* g = engine::Find(name))
    g->SetActive(false);
  else
    engine::log().error(where + "the scene has no active object \"" + name + "\"");
}

// The Tanks maps: maps 1 to 3 hide the dirt ground, 4 to 6 the asphalt.
void TankMapScenery(int map, const std::string& where) { Hide(map <= 3 ? "ground_Dirt" : "ground_Asphalt", where); }

// The Combat maps: the players start at one place and the map's objects move to them. Maps 1 to 3
// hide the asphalt and the wall, 4 to 6 the dirt and the desert borders; map 4 starts its gunner,
// map 5 its chainsaws.
void CombatMapScenery(int map, const std::string& where) {
  // Indexed by map - 1: map 1 goes to the origin, map 4 to (134, 0, 195.3). The number must be 1
  // to 6, since nothing here checks it before the table is read.
  static const engine::Vector3 kMapPlaces[] = {{0, 0, 0},        {131.8f, 0, 0}, {-36, 0, -113.2f},
                                               {134, 0, 195.3f}, {-36, 0, -228}, {132.2f, 0, 710.2f}};
  // Map 5 looks for "Map_5Objects". If it is not found, that is logged and the ground and wall
  // choices below still run.
  const std::string mapName = "Map_" + std::to_string(map) + "Objects";
  if (engine::GameObject* m = engine::Find(mapName))
    m->transform()->setLocalPosition(kMapPlaces[map - 1]);
  else
    engine::log().error(where + "the scene has no active object \"" + mapName + "\"");

  // Maps 1 to 3 leave here, so their dirt ground and desert borders stay visible; the two Hide
  // calls at the end are for the later maps.
  if (map <= 3) {
    Hide("ground_Asphalt", where);
    Hide("WallMap", where);
    return;
  }
  if (map == 4) {
    engine::GameObject* gunner = engine::Find("Gunner_Map4");
    // A missing gunner and a gunner without the component both leave `turret` null, so one log
    // line covers the two cases.
    engine::Component* turret = gunner ? ComponentByTypeName(*gunner, "GunnerController") : nullptr;
    if (turret)
      turret->setEnabled(true);
    else
      engine::log().error(where + "the scene has no GunnerController on \"Gunner_Map4\"");
  } else if (map == 5) {
    // The two saws are handled separately: if one or its tween is missing, that is logged and the
    // other still starts.
    for (const char* name : {"ChainsawMain5_1", "ChainsawMain5_2"}) {
      engine::GameObject* saw = engine::Find(name);
      auto* tween = saw ? saw->GetComponent<engine::TweenPosition>() : nullptr;
      if (tween)
        tween->setEnabled(true);
      else
        engine::log().error(where + "the scene has no position tween on \"" + name + "\"");
    }
  }
  Hide("ground_Dirt", where);
  Hide("DesertMapBorders1", where);
}

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The settings menu's values: forward speed, spin, size and reload, each list one value a slot.
constexpr MatchSettings kTankSettings{"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime",
                                      13.0f, 130.0f, 0.35f, 1.25f, 0.25f, 1.35f};
// The values are positional, so their order must follow the fields of MatchSettings. The first two
// numbers equal those of the tanks; the last four are larger.
constexpr MatchSettings kCombatSettings{"combatForwardSpeed", "combatRotateSpeed", "combatSize", "combatReloadTime",
                                        13.0f, 130.0f, 1.25f, 1.85f, 2.55f, 4.45f};
constexpr MatchSettings kSumoSettings{"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize", "", 50.0f, 225.0f,
                                      0.35f, 1.25f, 0.0f, 0.0f};

// The first string is repeated in the row's standing, instant and timeOut, and the third in its
// championshipCounter. A rename has to change every copy, as nothing at compile time ties the
// strings together.
constexpr EndEntry kTankEnds[] = {
    {"tankGameEnd", "tankGameEndNum", "tanksPlayedCount", 25, 0},
};
// Designated initializers must keep the declaration order of GameTypeInfo: a field may be left out
// but not moved. Tanks and Combat, the two rows with map scenery, also have a map key of their
// own; the other rows share kGameMap.
constexpr GameTypeInfo kTankRows[] = {
    {.type = G::Tanks, .championshipCounter = "tanksPlayedCount", .setupArray = A::TankObjects, .hatFitter = 4,
     .hats = true, .mapKey = "tankGameMap", .bots = kBots, .start = Call("scoreTank"),
     .referee = R::LastStanding, .standing = {"tankGameEnd", true, true},
     .instant = {true, true, "tankGameEnd", true}, .timeOut = LastAlive("tankGameEnd"), .setup = B::Arena,
     .after = AfterSetup::MapAndSettings, .joystickKey = "Tanks_JoystickController", .hint = true,
     .maps = {true, 4, TankMapScenery}, .settings = kTankSettings, .namesWithOneHuman = 4},
};
// Nothing reads the bool: its initializer is what makes the call, during static initialization.
// The arrays it passes are constexpr and so are ready by then. A new family needs such a
// definition too, or its rows are never registered.
const bool kTank = RegisterFamily({
    .family = F::Tank, .prefix = "Tank_", .controller = "TankController", .overFlag = "tankGameOver",
    .aliveFlags = true, .ends = kTankEnds, .hatLead = kCharacterRoot, .rows = kTankRows});

// The end names are spelled with "warShips" but the counter with "warShip"; copy each as it
// stands.
constexpr EndEntry kWarShipEnds[] = {
    {"warShipsGameEnd", "warShipsGameEndNum", "warShipPlayedCount", 25, 0},
};
// Shares the setup array and the "scoreTank" start call with Tanks, but sets no maps, settings or
// `after` step. Its taunts name the KnockOut family, not its own.
constexpr GameTypeInfo kWarShipRows[] = {
    {.type = G::WarShips, .championshipCounter = "warShipPlayedCount", .setupArray = A::TankObjects,
     .hatFitter = 4, .hats = true, .mapKey = kGameMap, .bots = kBots, .start = Call("scoreTank"),
     .referee = R::LastStanding, .standing = {"warShipsGameEnd", true, true},
     .instant = {true, true, "warShipsGameEnd", true}, .timeOut = LastAlive("warShipsGameEnd"),
     .setup = B::Arena, .joystickKey = "WarShips_JoystickController", .hint = true, .namesWithOneHuman = 4,
     .taunts = F::KnockOut},
};
// Like Tanks, this family leaves rigPath at its default; the families whose rows are `dressed` set
// one.
const bool kWarShip = RegisterFamily({
    .family = F::WarShip, .prefix = "WarShip_", .controller = "WarShipController",
    .overFlag = "warShipsGameOver", .aliveFlags = true, .ends = kWarShipEnds, .hatLead = kCharacterRoot,
    .rows = kWarShipRows});

// One family serves two game types here, so there is an end entry for each, and each row below
// uses its own.
constexpr EndEntry kCombatEnds[] = {
    {"combatGameEnd", "combatGameEndNum", "combatPlayedCount", 25, 0},
    {"shootingRangeGameEnd", "shootingRangeGameEndNum", "shootingRangePlayedCount", 25, 0},
};
// Combat is decided by the last player standing, also at time-out. ShootingRange sets no referee,
// standing or instant entry, and its time-out uses Highest over the Combat family instead of
// LastAlive. Both rows use the joystick key that CombatController sets in its Start.
constexpr GameTypeInfo kCombatRows[] = {
    {.type = G::Combat, .championshipCounter = "combatPlayedCount", .setupArray = A::TankObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = "combatGameMap", .modelPath = kArmedModel,
     .bots = {3, true}, .start = kScoreSound, .referee = R::LastStanding,
     .standing = {"combatGameEnd", true, true}, .instant = {true, true, "combatGameEnd", true},
     .timeOut = LastAlive("combatGameEnd"), .setup = B::Arena, .after = AfterSetup::MapAndSettings,
     .weapon = WeaponPose::Combat, .joystickKey = "Combat_JoystickController", .hint = true,
     .maps = {true, 0, CombatMapScenery}, .settings = kCombatSettings, .namesWithOneHuman = 4},
    {.type = G::ShootingRange, .championshipCounter = "shootingRangePlayedCount", .setupArray = A::TankObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kArmedModel,
     .bots = {3, true}, .start = kScoreSound, .timeOut = Highest("shootingRangeGameEnd", F::Combat),
     .setup = B::ShootingRange, .weapon = WeaponPose::Range, .joystickKey = "Combat_JoystickController",
     .hint = true, .namesWithOneHuman = 4},
};
// A ShootingRange target hit: its points came with the hit; the label shows the new total.
constexpr PointRule kCombatPoints[] = {
    {.round = MatchRound::ShootingRange, .change = 0, .labels = ScoreLabels::Reflex, .calls = {"scoreTank"},
     .what = "ShootingRange point", .reactions = kVibrate},
};
// The score prefix belongs to ShootingRange, the one row of this family that ends by Highest.
// rigPath continues the hatLead path down to the hips joint, so a renamed model node has to change
// in both.
const bool kCombat = RegisterFamily({
    .family = F::Combat, .prefix = "Combat_", .controller = "CombatController", .scores = "shootingRange",
    .overFlag = "combatGameOver", .aliveFlags = true, .ends = kCombatEnds, .hatLead = "SumoGuy/SumoGuy",
    .rigPath = "SumoGuy/SumoGuy/Hips_jnt", .rows = kCombatRows, .points = kCombatPoints});

constexpr EndEntry kSumoEnds[] = {
    {"sumoGameEnd", "sumoGameEndNum", "sumoPlayedCount", 25, 0},
};
// The last-standing entry names "sumoGameRoundEnd", which is not in kSumoEnds, while the time-out
// goes to "sumoGameEnd" through Highest. The two names are not interchangeable. This row alone
// sets a roundLimit.
constexpr GameTypeInfo kSumoRows[] = {
    {.type = G::Sumos, .championshipCounter = "sumoPlayedCount", .setupArray = A::SumoObjects, .hatFitter = 4,
     .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::LastStanding, .standing = {"sumoGameRoundEnd", false, false},
     .instant = {true, false, "", false}, .timeOut = Highest("sumoGameEnd", F::Sumo), .setup = B::Greyed35,
     .after = AfterSetup::MapAndSettings, .hint = true, .settings = kSumoSettings, .roundLimit = 99,
     .namesWithOneHuman = 4, .taunts = F::Sumo},
};
// Sets `scores` because the row's time-out names F::Sumo in Highest; the families that end by
// LastAlive alone set none.
const bool kSumo = RegisterFamily({
    .family = F::Sumo, .prefix = "Sumo_", .controller = "SumoController", .scores = "sumo",
    .overFlag = "sumoGameOver", .aliveFlags = true, .ends = kSumoEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kSumoRows});

// The last field holds flags, 0 in the entries above; here it carries kTimerOff.
constexpr EndEntry kKnockOutEnds[] = {
    {"knockOutGameEnd", "knockOutGameEndNum", "knockOutPlayedCount", 10, kTimerOff},
};
// Differs from the Tanks row in the booleans of standing and instant, and passes LastAlive an
// explicit second argument where Tanks takes the default. Copying a row between the two groups
// means checking these values.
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

// The flags combine with |, so this end carries both kControlsOut and kTimerOff, where KnockOut
// has just the second.
constexpr EndEntry kRunAwayEnds[] = {
    {"runAwayGameEnd", "runAwayGameEndNum", "runAwayPlayedCount", 25, kControlsOut | kTimerOff},
};
// The one row here that sets `joysticks`. Its taunts come from KnockOut, as they do for WarShips.
constexpr GameTypeInfo kRunAwayRows[] = {
    {.type = G::RunAway, .championshipCounter = "runAwayPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 3, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .referee = R::LastStanding,
     .standing = {"runAwayGameEnd", false, true}, .instant = {true, false, "runAwayGameEnd", false},
     .timeOut = LastAlive("runAwayGameEnd", false), .setup = B::Arena, .hint = true, .namesWithOneHuman = 4,
     .taunts = F::KnockOut},
};
// Within this file the registrations run from top to bottom, Tank first and RunAway last. Their
// order against registrations in other source files is not fixed, so nothing should depend on it.
const bool kRunAway = RegisterFamily({
    .family = F::RunAway, .prefix = "RunAway_", .controller = "RunAwayController",
    .overFlag = "runAwayGameOver", .aliveFlags = true, .ends = kRunAwayEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kRunAwayRows});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
