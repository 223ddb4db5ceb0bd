/*
 * Holds the fixed data that sets one game type apart from another, so that code elsewhere can look
 * up a rule instead of branching on the type. One table describes the game types and a second the
 * ways a match can end; a game's time-out names an end member, which is the key into the second
 * table. The lookups turn an enum value straight into an array index, so the row order matters and
 * is checked at compile time. The tables are constant, and the references handed out stay valid
 * for the whole run.
 */
#include "match/game_table.h"

namespace game {
namespace {

using G = GameType;
using F = Family;
using A = SetupArray;
using O = OverFlag;

// The map key shared by most rows. Combat and Tanks have keys of their own, and PartyAdventure
// names none.
constexpr std::string_view kGameMap = "gameMap";
// Rows whose players are vehicles or ships, such as Racing or WarShips, leave modelPath out.
// PartyAdventure passes this same path as setupModelPath instead, so a change here reaches it as
// well.
constexpr std::string_view kModel = "SumoGuy/SC_Character_WeightLifter";
// Used by Combat and ShootingRange, the two rows that also set a weapon pose. The doubled folder
// name is part of this path and differs from kModel, so the two constants cannot be merged.
constexpr std::string_view kArmedModel = "SumoGuy/SumoGuy/SC_Character_WeightLifter";

using E = EndMember;
using S = ScoreSet;
using B = SetupBlock;
using R = RefereeBlock;
using TR = TotalsRule;

// The usual start for one human: three bots and the human fill the four slots, which matches
// namesWithOneHuman = 4 in the rows that use it. The second value is true only in Combat and
// ShootingRange, which write {3, true} in place.
constexpr BotStart kBots{3, false};
// For the games with two sides or two places: Soccer, Hockey, Parking and Taxi. These rows also
// set namesWithOneHuman to 2, one human plus one bot, so the two values should be changed
// together.
constexpr BotStart kOneBot{1, false};
// Used by Run and PartyAdventure. Both still have namesWithOneHuman = 4, so the number of names
// cannot be derived from the number of bots.
constexpr BotStart kNoBots{0, false};

// Builds a start signal that calls methods by name. The order of the arguments matters: Parking
// gives a second method, "startParkDestination", while Run has to pass an empty second argument to
// reach the third, its routine "startRunGameInit". The views do not own their text, so pass string
// literals, which live as long as the table.
constexpr StartSignal Call(std::string_view method, std::string_view then = {}, std::string_view routine = {}) {
  return {true, method, then, routine, false};
}
// The counterpart of Call for Combat and ShootingRange: it names no method and no routine, and
// sets the last member, which Call leaves false.
constexpr StartSignal kScoreSound{true, {}, {}, {}, true};

// Needs a score set as well as an end, because the time-out decision compares the scores that the
// set selects. The end may belong to a related game: Taxi and Parking both pass E::Racing with
// S::Racing, so they finish through the racing end.
constexpr TimeOut Highest(E end, S scores) { return {TimeOutRule::HighestScore, true, end, scores}; }
// Needs no score set, since the winner comes from the alive flags of the row's own family. A row
// using this must therefore have a family that HasAliveFlags accepts, as Combat, Tanks, WarShips,
// KnockOut, RunAway and RugbyRun do. The last three pass false and end without the time-up banner.
constexpr TimeOut LastAlive(E end, bool banner = true) { return {TimeOutRule::LastAlive, banner, end, S::None}; }
// The time-out is a draw whatever the players have done, so no scores are named. In PushCars or
// PumpUp, for example, a winner has to come from play before the clock reaches zero.
constexpr TimeOut DrawAt(E end) { return {TimeOutRule::Draw, true, end, S::None}; }
// S::None does not mean that the scores are ignored: the time-out decision reads the first two
// soccer scores itself for this rule. It therefore fits only rows of the soccer family, here
// Soccer and Hockey.
constexpr TimeOut TwoTeams(E end) { return {TimeOutRule::TwoTeams, true, end, S::None}; }

// The settings menu's values: forward speed, spin, size and reload, each list one value a slot.
constexpr MatchSettings kTankSettings{"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime",
                                      13.0f, 130.0f, 0.35f, 1.25f, 0.25f, 1.35f};
// The values are positional, four key names and then six floats, so two swapped numbers would
// still compile. The first two floats equal those of the tank settings and the other four differ.
// Only rows whose after step is MapAndSettings carry such a block.
constexpr MatchSettings kCombatSettings{"combatForwardSpeed", "combatRotateSpeed", "combatSize", "combatReloadTime",
                                        13.0f, 130.0f, 1.25f, 1.85f, 2.55f, 4.45f};
// Only speed, spin and size have a key here. The remaining positions still have to be filled,
// because the struct is initialised by position and is shared with the tank and combat settings.
constexpr MatchSettings kSumoSettings{"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize", "", 50.0f, 225.0f,
                                      0.35f, 1.25f, 0.0f, 0.0f};

// One row a game type, in enum order. A row names only what differs from the defaults of
// GameTypeInfo; the members it leaves out keep their default values.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr GameTypeInfo kRows[] = {
    {.type = G::Sumos, .championshipCounter = "sumoPlayedCount",
     .family = F::Sumo, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Sumo,
     .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::LastStanding, .standing = {"sumoGameRoundEnd", false, false},
     .instant = {true, false, "", false}, .timeOut = Highest(E::Sumo, S::Sumo), .setup = B::Greyed35,
     .after = AfterSetup::MapAndSettings,
     .hint = true, .settings = kSumoSettings, .roundLimit = 99, .namesWithOneHuman = 4, .taunts = F::Sumo},
    {.type = G::Run, .championshipCounter = "runPlayedCount",
     .family = F::Run, .setupArray = A::RunObjects, .hatFitter = 3, .overFlag = O::Run,
     .mapKey = kGameMap, .modelPath = kModel, .bots = kNoBots, .start = Call("scoreSumo", "", "startRunGameInit"),
     .referee = R::RunTrack, .instant = {true, false, "runGameEnd", false}, .setup = B::Greyed15,
     .countdownCall = "entercrouchAnimPlayer", .hint = true, .namesWithOneHuman = 4, .taunts = F::Run},
    {.type = G::PushCars, .championshipCounter = "pushCarsPlayedCount",
     .family = F::Push, .setupArray = A::SumoObjects, .usesPushCars = true, .hatFitter = 2,
     .overFlag = O::PushCars, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = DrawAt(E::PushCars), .setup = B::PushCars,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Combat, .championshipCounter = "combatPlayedCount",
     .family = F::Combat, .setupArray = A::TankObjects, .hatFitter = 1, .overFlag = O::Combat,
     .mapKey = "combatGameMap", .modelPath = kArmedModel, .bots = {3, true}, .start = kScoreSound,
     .referee = R::LastStanding, .standing = {"combatGameEnd", true, true},
     .instant = {true, true, "combatGameEnd", true}, .timeOut = LastAlive(E::Combat), .setup = B::Arena,
     .after = AfterSetup::MapAndSettings, .weapon = WeaponPose::Combat,
     .joystickKey = "Combat_JoystickController", .hint = true, .maps = MapLayout::Combat,
     .settings = kCombatSettings, .namesWithOneHuman = 4},
    {.type = G::Tanks, .championshipCounter = "tanksPlayedCount",
     .family = F::Tank, .setupArray = A::TankObjects, .hatFitter = 4, .overFlag = O::Tank,
     .mapKey = "tankGameMap", .bots = kBots, .start = Call("scoreTank"), .referee = R::LastStanding,
     .standing = {"tankGameEnd", true, true}, .instant = {true, true, "tankGameEnd", true},
     .timeOut = LastAlive(E::Tank), .setup = B::Arena, .after = AfterSetup::MapAndSettings,
     .joystickKey = "Tanks_JoystickController", .hint = true, .maps = MapLayout::Tanks, .settings = kTankSettings,
     .namesWithOneHuman = 4},
    {.type = G::Reflex, .championshipCounter = "reflexPlayedCount",
     .family = F::Reflex, .setupArray = A::SumoObjects, .hatFitter = 3, .overFlag = O::Reflex,
     .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::Reflex, S::Reflex), .setup = B::Greyed50, .after = AfterSetup::Fish,
     .hint = true, .namesWithOneHuman = 4, .botsClickWith = 2},
    {.type = G::Racing, .championshipCounter = "racingPlayedCount",
     .family = F::Race, .setupArray = A::SumoObjects, .hatFitter = 2, .overFlag = O::Racing,
     .mapKey = kGameMap, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::Racing, S::Racing), .setup = B::Racing,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Soccer, .championshipCounter = "soccerPlayedCount",
     .family = F::Soccer, .setupArray = A::SumoObjects, .hatFitter = 3, .overFlag = O::Soccer,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kOneBot,
     .start = Call("scoreSoccerWistle"), .timeOut = TwoTeams(E::Soccer), .setup = B::Soccer,
     .hint = true, .namesWithOneHuman = 2, .taunts = F::Sumo},
    {.type = G::Steal, .championshipCounter = "stealMoneyPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::Steal, S::Steal), .setup = B::Steal, .after = AfterSetup::StealHomes,
     .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Chicken, .championshipCounter = "chickenPlayedCount",
     .family = F::Chicken, .setupArray = A::SumoObjects, .hatFitter = 1, .overFlag = O::Chicken,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::AllChickens, "chickenGameEnd", S::Chicken, true},
     .timeOut = Highest(E::Chicken, S::Chicken), .setup = B::Steal,
     .hint = true, .gathered = Gathered::Chickens, .namesWithOneHuman = 4, .taunts = F::Chicken},
    {.type = G::KnockOut, .championshipCounter = "knockOutPlayedCount",
     .family = F::KnockOut, .setupArray = A::SumoObjects, .hatFitter = 1,
     .overFlag = O::KnockOut, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::LastStanding, .standing = {"knockOutGameEnd", false, true},
     .instant = {true, false, "knockOutGameEnd", false}, .timeOut = LastAlive(E::KnockOut, false),
     .setup = B::Arena,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::KnockOut},
    {.type = G::RunAway, .championshipCounter = "runAwayPlayedCount",
     .family = F::RunAway, .setupArray = A::SumoObjects, .hatFitter = 3, .overFlag = O::RunAway,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::LastStanding, .standing = {"runAwayGameEnd", false, true},
     .instant = {true, false, "runAwayGameEnd", false}, .timeOut = LastAlive(E::RunAway, false),
     .setup = B::Arena,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::KnockOut},
    {.type = G::WarShips, .championshipCounter = "warShipPlayedCount",
     .family = F::WarShip, .setupArray = A::TankObjects, .hatFitter = 4,
     .overFlag = O::WarShips, .mapKey = kGameMap, .bots = kBots, .start = Call("scoreTank"),
     .referee = R::LastStanding, .standing = {"warShipsGameEnd", true, true},
     .instant = {true, true, "warShipsGameEnd", true}, .timeOut = LastAlive(E::WarShips), .setup = B::Arena,
     .joystickKey = "WarShips_JoystickController", .hint = true, .namesWithOneHuman = 4, .taunts = F::KnockOut},
    {.type = G::MotoCross, .championshipCounter = "motoCrossPlayedCount",
     .family = F::MotoCross, .setupArray = A::SumoObjects, .hatFitter = 2,
     .overFlag = O::MotoCross, .mapKey = kGameMap, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::MotoCross, S::MotoCross), .setup = B::Racing,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Basketball, .championshipCounter = "basketballPlayedCount",
     .family = F::Basketball, .setupArray = A::SumoObjects, .hatFitter = 1,
     .overFlag = O::Basketball, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::AllBalls, "basketballGameEnd", S::Basketball, true},
     .timeOut = Highest(E::Basketball, S::Basketball), .setup = B::Basketball,
     .after = AfterSetup::BasketballThree,
     .hint = true, .gathered = Gathered::BasketballBalls, .namesWithOneHuman = 4, .taunts = F::Basketball},
    {.type = G::MonsterTrucks, .championshipCounter = "monsterTrucksPlayedCount",
     .family = F::MonsterTrucks, .setupArray = A::SumoObjects, .hatFitter = 2,
     .overFlag = O::MonsterTrucks, .mapKey = kGameMap, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::MonsterTrucks, S::MonsterTrucks), .setup = B::MonsterTrucks,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Street, .championshipCounter = "streetPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::FirstPoint, "streetGameEnd", S::Steal, true},
     .timeOut = Highest(E::Street, S::Steal), .setup = B::Steal, .after = AfterSetup::StealHomes,
     .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Camping, .championshipCounter = "campingPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::Camping, S::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::WreckedShip, .championshipCounter = "wreckedShipPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::WreckedShip, S::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Parking, .championshipCounter = "parkingPlayedCount",
     .family = F::Race, .setupArray = A::SumoObjects, .hatFitter = 2, .overFlag = O::Racing,
     .mapKey = kGameMap, .joysticks = true, .bots = kOneBot, .start = Call("scoreSumo", "startParkDestination"),
     .timeOut = Highest(E::Racing, S::Racing), .setup = B::Parking,
     .hint = true, .namesWithOneHuman = 2},
    {.type = G::Seed, .championshipCounter = "seedPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::AllSeeds, "seedGameEnd", S::Steal, true},
     .timeOut = Highest(E::Seed, S::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 0.5f,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::ShootingRange, .championshipCounter = "shootingRangePlayedCount",
     .family = F::Combat, .setupArray = A::TankObjects, .hatFitter = 1,
     .overFlag = O::Combat, .mapKey = kGameMap, .modelPath = kArmedModel, .bots = {3, true}, .start = kScoreSound,
     .timeOut = Highest(E::ShootingRange, S::ShootingRange), .setup = B::ShootingRange,
     .weapon = WeaponPose::Range,
     .joystickKey = "Combat_JoystickController", .hint = true, .namesWithOneHuman = 4},
    {.type = G::Taxi, .championshipCounter = "taxiPlayedCount",
     .family = F::Race, .setupArray = A::SumoObjects, .hatFitter = 2, .overFlag = O::Racing,
     .mapKey = kGameMap, .joysticks = true, .bots = kOneBot, .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::TaxiRescued, "racingGameEnd", S::Racing, false}, .timeOut = Highest(E::Racing, S::Racing),
     .setup = B::Parking,
     .hint = true, .namesWithOneHuman = 2},
    {.type = G::PopABalloon, .championshipCounter = "popABalloonPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::Camping, S::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::PumpUp, .championshipCounter = "pumpUpPlayedCount",
     .family = F::Push, .setupArray = A::SumoObjects, .usesPushCars = true, .hatFitter = 2,
     .overFlag = O::PushCars, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::BalloonBurst, "pumpUpGameEnd", S::None, false},
     .timeOut = DrawAt(E::PumpUp), .setup = B::PumpUp,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Hockey, .championshipCounter = "hockeyPlayedCount",
     .family = F::Soccer, .setupArray = A::SumoObjects, .hatFitter = 3, .overFlag = O::Soccer,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kOneBot,
     .start = Call("scoreSoccerWistle"), .timeOut = TwoTeams(E::Soccer), .setup = B::Soccer,
     .hint = true, .namesWithOneHuman = 2, .taunts = F::Sumo},
    {.type = G::GiftPack, .championshipCounter = "giftPackPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::GiftPack, S::Steal), .setup = B::Steal, .stealRound = true,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Derby, .championshipCounter = "derbyPlayedCount",
     .family = F::MonsterTrucks, .setupArray = A::SumoObjects, .hatFitter = 2,
     .overFlag = O::MonsterTrucks, .mapKey = kGameMap, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::SevenPoints, "monsterTrucksGameEnd", S::MonsterTrucks, true},
     .timeOut = Highest(E::MonsterTrucks, S::MonsterTrucks), .setup = B::Derby,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Restaurant, .championshipCounter = "restaurantPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = Highest(E::Steal, S::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 1.0f,
     .hint = true, .negativeRound = true, .namesWithOneHuman = 4, .chefNames = true, .taunts = F::Steal},
    {.type = G::PullTheRope, .championshipCounter = "pullTheRopePlayedCount",
     .family = F::Push, .setupArray = A::SumoObjects, .usesPushCars = true, .hatFitter = 2,
     .overFlag = O::PushCars, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .timeOut = DrawAt(E::PullTheRope), .setup = B::PushCars,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::Tractor, .championshipCounter = "tractorPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::Totals, .totals = {TR::AllTractors, "tractorGameEnd", S::Steal, true},
     .timeOut = Highest(E::Tractor, S::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 0.5f,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::ZombieRun, .championshipCounter = "zombieRunPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::LastStanding, .standing = {"stealGameEnd", true, true},
     .instant = {true, true, "stealGameEnd", true}, .timeOut = DrawAt(E::Steal), .setup = B::Steal,
     .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::JumpUp, .championshipCounter = "jumpUpPlayedCount",
     .family = F::Push, .setupArray = A::SumoObjects, .usesPushCars = true, .hatFitter = 2,
     .overFlag = O::PushCars, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::LastStanding, .standing = {"pumpUpGameEnd", false, true},
     .instant = {true, true, "pushCarsGameEnd", true}, .timeOut = DrawAt(E::JumpUp), .setup = B::PumpUp,
     .hint = true, .namesWithOneHuman = 4, .botsClickWith = 3},
    {.type = G::PartyAdventure, .family = F::Steal, .hatFitter = 4, .bots = kNoBots,
     .setupModelPath = kModel, .namesWithOneHuman = 4},
    // The referee shows the instant-end button in RugbyRun too: there it ends the match like
    // ZombieRun, its sibling of the steal family, through RugbyRun's own end.
    {.type = G::RugbyRun, .championshipCounter = "rugbyRunPlayedCount",
     .family = F::Steal, .setupArray = A::SumoObjects, .hatFitter = 4, .overFlag = O::Steal,
     .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots, .start = Call("scoreSumo"),
     .referee = R::LastStanding, .standing = {"rugbyRunGameEnd", false, true},
     .instant = {true, true, "rugbyRunGameEnd", true}, .timeOut = LastAlive(E::RugbyRun, false),
     .setup = B::Steal, .stealRound = true,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
};
#pragma GCC diagnostic pop
// Catches a game type added to the enum without a row. The order check below could not see a
// missing last row, because it walks only the rows that exist.
static_assert(std::size(kRows) == kGameTypeCount);

// Game type values start at 1, so the row at index i must carry the value i + 1: Sumos at index 0
// has to be 1, Run at index 1 has to be 2. InfoOf takes off the same 1 when it looks a type up.
constexpr bool RowsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (static_cast<std::size_t>(kRows[i].type) != i + 1) return false;
  return true;
}
// Without this, a row inserted at the wrong place would build and quietly give one game another
// game's rules. With both checks passing, each type finds exactly its own row.
static_assert(RowsInEnumOrder(), "one row per game type, in enum order");

// Carries nothing but the defaults of GameTypeInfo. It gives InfoOf something to return for a
// value without a row, so callers get a reference in every case and need no null test.
constexpr GameTypeInfo kUnknown{};

// Each row gives an end member, its two method names and the flag it belongs to. Several ends
// share a flag: PushCars, PullTheRope, PumpUp and JumpUp all use O::PushCars. Where a game row
// names a time-out end, that end's flag equals the row's own overFlag; PopABalloon, for instance,
// has O::Steal and passes E::Camping, which has O::Steal here too. Keep the two in step when
// changing either.
constexpr EndMemberInfo kEnds[] = {
    {E::Tank, "tankGameEnd", "tankGameEndNum", O::Tank},
    {E::WarShips, "warShipsGameEnd", "warShipsGameEndNum", O::WarShips},
    {E::Combat, "combatGameEnd", "combatGameEndNum", O::Combat},
    {E::ShootingRange, "shootingRangeGameEnd", "shootingRangeGameEndNum", O::Combat},
    {E::Sumo, "sumoGameEnd", "sumoGameEndNum", O::Sumo},
    {E::KnockOut, "knockOutGameEnd", "knockOutGameEndNum", O::KnockOut},
    {E::RunAway, "runAwayGameEnd", "runAwayGameEndNum", O::RunAway},
    {E::Run, "runGameEnd", "runGameEndNum", O::Run},
    {E::PushCars, "pushCarsGameEnd", "pushCarsGameEndNum", O::PushCars},
    {E::PullTheRope, "pullTheRopeGameEnd", "pullTheRopeGameEndNum", O::PushCars},
    {E::PumpUp, "pumpUpGameEnd", "pumpUpGameEndNum", O::PushCars},
    {E::JumpUp, "jumpUpGameEnd", "jumpUpGameEndNum", O::PushCars},
    {E::Reflex, "reflexGameEnd", "reflexGameEndNum", O::Reflex},
    {E::Racing, "racingGameEnd", "racingGameEndNum", O::Racing},
    {E::MotoCross, "motoCrossGameEnd", "motoCrossGameEndNum", O::MotoCross},
    {E::MonsterTrucks, "monsterTrucksGameEnd", "monsterTrucksGameEndNum", O::MonsterTrucks},
    {E::Soccer, "soccerGameEnd", "soccerGameEndNum", O::Soccer},
    {E::Steal, "stealGameEnd", "stealGameEndNum", O::Steal},
    {E::GiftPack, "giftPackGameEnd", "giftPackGameEndNum", O::Steal},
    {E::RugbyRun, "rugbyRunGameEnd", "rugbyRunGameEndNum", O::Steal},
    {E::Street, "streetGameEnd", "streetGameEndNum", O::Steal},
    {E::WreckedShip, "wreckedShipGameEnd", "wreckedShipGameEndNum", O::Steal},
    {E::Camping, "campingGameEnd", "campingGameEndNum", O::Steal},
    {E::Seed, "seedGameEnd", "seedGameEndNum", O::Steal},
    {E::Tractor, "tractorGameEnd", "tractorGameEndNum", O::Steal},
    {E::Chicken, "chickenGameEnd", "chickenGameEndNum", O::Chicken},
    {E::Basketball, "basketballGameEnd", "basketballGameEndNum", O::Basketball},
};
// Pairs with the order check below: this one proves that no end member lacks a row, the other that
// each row sits at its member's position.
static_assert(std::size(kEnds) == kEndMemberCount);

// End members count from 0, unlike game types, so there is no offset: Tank at index 0 must have
// the value 0 and WarShips at index 1 the value 1.
constexpr bool EndsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kEnds); ++i)
    if (static_cast<std::size_t>(kEnds[i].member) != i) return false;
  return true;
}
// A failure here means that a row was added or moved without the same change in the enum. The
// method names are plain text, so a shifted row would otherwise show only as the wrong end being
// called at run time.
static_assert(EndsInEnumOrder(), "one row per end member, in enum order");

}  // namespace

// Answers for the family and not for the game type. Steal is included because ZombieRun and
// RugbyRun are decided by the last player standing, so the answer is also true for Camping or
// Seed, which share that family but are decided by scores.
bool HasAliveFlags(Family family) {
  switch (family) {
    case Family::Tank:
    case Family::WarShip:
    case Family::Combat:
    case Family::Sumo:
    case Family::KnockOut:
    case Family::RunAway:
    case Family::Run:
    case Family::Push:
    case Family::Reflex:
    case Family::Steal: return true;
    // Takes in Family::None and the families without such flags, such as Race, Soccer or Chicken.
    // Because of this default the compiler will not point out a newly added family; one with alive
    // flags must be added to the cases above by hand.
    default: return false;
  }
}

// Gives the family's name with a trailing underscore, ready to be put in front of another name.
// Games that share a family share the prefix: Hockey gets "Soccer_" just as Soccer does.
std::string_view FamilyName(Family family) {
  // A family's enum value is its position in this list: value 0 gives the empty string and value 5
  // gives "KnockOut_". The compile-time checks above cover only the two tables, so a new family
  // needs its name inserted here at the matching place.
  constexpr std::string_view kNames[] = {"",       "Tank_",   "WarShip_",   "Combat_", "Sumo_",
                                         "KnockOut_", "RunAway_", "Run_",   "Reflex_", "Push_",
                                         "Race_",  "MotoCross_", "MonsterTrucks_", "Soccer_", "Steal_",
                                         "Chicken_", "Basketball_"};
  const auto i = static_cast<std::size_t>(family);
  // The list has 17 entries, so a value of 17 or more gives an empty view. The array is local, but
  // the views point at string literals, so the result remains valid after the return.
  return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

// Hands out a reference into the constant table, so nothing is copied and the caller may keep it.
// Members that a row leaves out read as the defaults.
const GameTypeInfo& InfoOf(GameType type) {
  auto i = static_cast<std::size_t>(type);
  // The upper test is > and not >= because the values run from 1 to the number of rows. The last
  // type has a value equal to the row count and must still reach the last row; 0 is refused first,
  // as subtracting 1 from it would wrap round.
  if (i == 0 || i > std::size(kRows)) return kUnknown;
  return kRows[i - 1];
}

// Works without an offset because end members count from 0, which is also why the bound is a plain
// less-than here. A value outside the table yields the first row, that of Tank, since this table
// has no neutral row like kUnknown; callers cannot tell this from a real request for Tank.
const EndMemberInfo& InfoOf(EndMember member) {
  auto i = static_cast<std::size_t>(member);
  return i < std::size(kEnds) ? kEnds[i] : kEnds[0];
}

}  // namespace game
