#include "match/result_table.h"

#include <array>

namespace game {
namespace {

using M = EndMember;
constexpr unsigned kSwing = kOthersFall | kVibration;

constexpr std::array<ResultRow, kEndMemberCount> kRows = {{
    {M::Tank, "tanksPlayedCount", 25, 0},
    {M::WarShips, "warShipPlayedCount", 25, 0},
    {M::Combat, "combatPlayedCount", 25, 0},
    {M::ShootingRange, "shootingRangePlayedCount", 25, 0},
    {M::Sumo, "sumoPlayedCount", 25, 0},
    {M::KnockOut, "knockOutPlayedCount", 10, kTimerOff},
    {M::RunAway, "runAwayPlayedCount", 25, kControlsOut | kTimerOff},
    {M::Run, "runPlayedCount", 25, kRunners},
    {M::PushCars, "pushCarsPlayedCount", 15, kSideFalls | kVibration},
    {M::PullTheRope, "pullTheRopePlayedCount", 15, kSwing},
    {M::PumpUp, "pumpUpPlayedCount", 15, kSwing},
    {M::JumpUp, "jumpUpPlayedCount", 15, kSwing},
    {M::Reflex, "reflexPlayedCount", 25, 0},
    {M::Racing, "racingPlayedCount", 25, kControlsOut},
    {M::MotoCross, "motoCrossPlayedCount", 25, kControlsOut},
    {M::MonsterTrucks, "monsterTrucksPlayedCount", 25, kControlsOut},
    {M::Soccer, "soccerPlayedCount", 25, kControlsOut | kTwoHeadlines},
    {M::Steal, "stealMoneyPlayedCount", 25, kControlsOut},
    {M::GiftPack, "giftPackPlayedCount", 25, kControlsOut},
    {M::RugbyRun, "rugbyRunPlayedCount", 25, kControlsOut},
    {M::Street, "streetPlayedCount", 25, kControlsOut},
    {M::WreckedShip, "wreckedShipPlayedCount", 25, kControlsOut},
    {M::Camping, "campingPlayedCount", 25, kControlsOut},
    {M::Seed, "seedPlayedCount", 25, kControlsOut},
    {M::Tractor, "tractorPlayedCount", 25, kControlsOut},
    {M::Chicken, "chickenPlayedCount", 25, kControlsOut},
    {M::Basketball, "basketballPlayedCount", 25, kControlsOut | kBasketballSound},
}};

constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<std::size_t>(kRows[i].member) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "one result row per end member, in EndMember order");

struct CounterRow {
  GameType type;
  std::string_view counter;
};
using T = GameType;
constexpr CounterRow kChampionshipCounters[] = {
    {T::Tanks, "tanksPlayedCount"},
    {T::Combat, "combatPlayedCount"},
    {T::ShootingRange, "shootingRangePlayedCount"},
    {T::Run, "runPlayedCount"},
    {T::PushCars, "pushCarsPlayedCount"},
    {T::PullTheRope, "pullTheRopePlayedCount"},
    {T::PumpUp, "pumpUpPlayedCount"},
    {T::JumpUp, "jumpUpPlayedCount"},
    {T::Sumos, "sumoPlayedCount"},
    {T::Reflex, "reflexPlayedCount"},
    {T::Racing, "racingPlayedCount"},
    {T::Parking, "parkingPlayedCount"},
    {T::Taxi, "taxiPlayedCount"},
    {T::MotoCross, "motoCrossPlayedCount"},
    {T::MonsterTrucks, "monsterTrucksPlayedCount"},
    {T::Derby, "derbyPlayedCount"},
    {T::Soccer, "soccerPlayedCount"},
    {T::Hockey, "hockeyPlayedCount"},
    {T::Steal, "stealMoneyPlayedCount"},
    {T::ZombieRun, "zombieRunPlayedCount"},
    {T::Restaurant, "restaurantPlayedCount"},
    {T::GiftPack, "giftPackPlayedCount"},
    {T::RugbyRun, "rugbyRunPlayedCount"},
    {T::Street, "streetPlayedCount"},
    {T::WreckedShip, "wreckedShipPlayedCount"},
    {T::Camping, "campingPlayedCount"},
    {T::PopABalloon, "popABalloonPlayedCount"},
    {T::Seed, "seedPlayedCount"},
    {T::Tractor, "tractorPlayedCount"},
    {T::Chicken, "chickenPlayedCount"},
    {T::Basketball, "basketballPlayedCount"},
    {T::KnockOut, "knockOutPlayedCount"},
    {T::RunAway, "runAwayPlayedCount"},
    {T::WarShips, "warShipPlayedCount"},
};

}  // namespace

const ResultRow& ResultRowOf(EndMember member) { return kRows[static_cast<std::size_t>(member)]; }

std::string_view ChampionshipCounterOf(GameType type) {
  for (const CounterRow& r : kChampionshipCounters)
    if (r.type == type) return r.counter;
  return {};
}

}  // namespace game
