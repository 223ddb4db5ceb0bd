/*
 * Holds one constant row per end member and hands it out by index. The lookup uses the enum value
 * directly as the position, so the order of the rows is part of the contract and is checked at
 * compile time.
 */
#include "match/result_table.h"

#include <array>

namespace game {
namespace {

using M = EndMember;
// The departures shared by the PullTheRope, PumpUp and JumpUp rows.
constexpr unsigned kSwing = kOthersFall | kVibration;

// Each row's last value is a set of ResultDeparture bits, where 0 means the common sequence
// unchanged. A new member needs its row at the position of its enum value.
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

// Compares each row's member with its index, so two swapped rows stop the build instead of giving
// a game another game's key and departures.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<std::size_t>(kRows[i].member) != i) return false;
  return true;
}
static_assert(RowsInOrder(), "one result row per end member, in EndMember order");


}  // namespace

// There is no bounds check: the member must be a real one, below kEndMemberCount.
const ResultRow& ResultRowOf(EndMember member) { return kRows[static_cast<std::size_t>(member)]; }

}  // namespace game
