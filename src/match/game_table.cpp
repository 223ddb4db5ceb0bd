#include "match/game_table.h"

namespace game {
namespace {

using G = GameType;
using F = Family;
using A = SetupArray;
using O = OverFlag;

constexpr std::string_view kGameMap = "gameMap";

constexpr GameTypeInfo kRows[] = {
    {G::Sumos, F::Sumo, A::SumoObjects, false, 4, O::Sumo, kGameMap},
    {G::Run, F::Run, A::RunObjects, false, 3, O::Run, kGameMap},
    {G::PushCars, F::Push, A::SumoObjects, true, 2, O::PushCars, kGameMap},
    {G::Combat, F::Combat, A::TankObjects, false, 1, O::Combat, "combatGameMap"},
    {G::Tanks, F::Tank, A::TankObjects, false, 4, O::Tank, "tankGameMap"},
    {G::Reflex, F::Reflex, A::SumoObjects, false, 3, O::Reflex, kGameMap},
    {G::Racing, F::Race, A::SumoObjects, false, 2, O::Racing, kGameMap},
    {G::Soccer, F::Soccer, A::SumoObjects, false, 3, O::Soccer, kGameMap},
    {G::Steal, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::Chicken, F::Chicken, A::SumoObjects, false, 1, O::Chicken, kGameMap},
    {G::KnockOut, F::KnockOut, A::SumoObjects, false, 1, O::KnockOut, kGameMap},
    {G::RunAway, F::RunAway, A::SumoObjects, false, 3, O::RunAway, kGameMap},
    {G::WarShips, F::WarShip, A::TankObjects, false, 4, O::WarShips, kGameMap},
    {G::MotoCross, F::MotoCross, A::SumoObjects, false, 2, O::MotoCross, kGameMap},
    {G::Basketball, F::Basketball, A::SumoObjects, false, 1, O::Basketball, kGameMap},
    {G::MonsterTrucks, F::MonsterTrucks, A::SumoObjects, false, 2, O::MonsterTrucks, kGameMap},
    {G::Street, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::Camping, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::WreckedShip, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::Parking, F::Race, A::SumoObjects, false, 2, O::Racing, kGameMap},
    {G::Seed, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::ShootingRange, F::Combat, A::TankObjects, false, 1, O::Combat, kGameMap},
    {G::Taxi, F::Race, A::SumoObjects, false, 2, O::Racing, kGameMap},
    {G::PopABalloon, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::PumpUp, F::Push, A::SumoObjects, true, 2, O::PushCars, kGameMap},
    {G::Hockey, F::Soccer, A::SumoObjects, false, 3, O::Soccer, kGameMap},
    {G::GiftPack, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::Derby, F::MonsterTrucks, A::SumoObjects, false, 2, O::MonsterTrucks, kGameMap},
    {G::Restaurant, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::PullTheRope, F::Push, A::SumoObjects, true, 2, O::PushCars, kGameMap},
    {G::Tractor, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::ZombieRun, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
    {G::JumpUp, F::Push, A::SumoObjects, true, 2, O::PushCars, kGameMap},
    {G::PartyAdventure, F::Steal, A::None, false, 4, O::None, ""},
    {G::RugbyRun, F::Steal, A::SumoObjects, false, 4, O::Steal, kGameMap},
};
static_assert(std::size(kRows) == kGameTypeCount);

constexpr bool RowsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (static_cast<std::size_t>(kRows[i].type) != i + 1) return false;
  return true;
}
static_assert(RowsInEnumOrder(), "one row per game type, in enum order");

constexpr GameTypeInfo kUnknown{};

using E = EndMember;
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
static_assert(std::size(kEnds) == kEndMemberCount);

constexpr bool EndsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kEnds); ++i)
    if (static_cast<std::size_t>(kEnds[i].member) != i) return false;
  return true;
}
static_assert(EndsInEnumOrder(), "one row per end member, in enum order");

}  // namespace

const GameTypeInfo& InfoOf(GameType type) {
  auto i = static_cast<std::size_t>(type);
  if (i == 0 || i > std::size(kRows)) return kUnknown;
  return kRows[i - 1];
}

const EndMemberInfo& InfoOf(EndMember member) {
  auto i = static_cast<std::size_t>(member);
  return i < std::size(kEnds) ? kEnds[i] : kEnds[0];
}

}  // namespace game
