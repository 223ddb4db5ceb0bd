/*
 * Checks the static game table against expected values written out by hand: hat fitter, family,
 * over flag, set-up array, map key, championship counter and end member of a game type. No scene
 * or engine is needed, as the tests just call InfoOf() and compare fields. Besides single rows
 * they check the table as a whole, using sets to prove that types, counters and end entries are
 * distinct. A new game type or end member therefore needs its row here as well as in the table.
 */
#include "match/game_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace game;

// Which hat fitter serves which game types, and which over flag each family's games share.
TEST(GameTable, EveryGameTypeHasItsFitterFamilyAndFlag) {
  // The type is given as text, so each row also runs through GameTypeFromName(). A misspelt or
  // unmapped name shows up as a wrong row.
  struct Row {
    const char* type;
    int fitter;
    Family family;
    OverFlag flag;
    SetupArray array;
  } rows[] = {
      {"Chicken", 1, Family::Chicken, OverFlag::Chicken, SetupArray::SumoObjects},
      {"Basketball", 1, Family::Basketball, OverFlag::Basketball, SetupArray::SumoObjects},
      {"Combat", 1, Family::Combat, OverFlag::Combat, SetupArray::TankObjects},
      {"ShootingRange", 1, Family::Combat, OverFlag::Combat, SetupArray::TankObjects},
      {"KnockOut", 1, Family::KnockOut, OverFlag::KnockOut, SetupArray::SumoObjects},
      {"MonsterTrucks", 2, Family::MonsterTrucks, OverFlag::MonsterTrucks, SetupArray::SumoObjects},
      {"Derby", 2, Family::MonsterTrucks, OverFlag::MonsterTrucks, SetupArray::SumoObjects},
      {"MotoCross", 2, Family::MotoCross, OverFlag::MotoCross, SetupArray::SumoObjects},
      {"PushCars", 2, Family::Push, OverFlag::PushCars, SetupArray::SumoObjects},
      {"PullTheRope", 2, Family::Push, OverFlag::PushCars, SetupArray::SumoObjects},
      {"PumpUp", 2, Family::Push, OverFlag::PushCars, SetupArray::SumoObjects},
      {"JumpUp", 2, Family::Push, OverFlag::PushCars, SetupArray::SumoObjects},
      {"Racing", 2, Family::Race, OverFlag::Racing, SetupArray::SumoObjects},
      {"Parking", 2, Family::Race, OverFlag::Racing, SetupArray::SumoObjects},
      {"Taxi", 2, Family::Race, OverFlag::Racing, SetupArray::SumoObjects},
      {"Reflex", 3, Family::Reflex, OverFlag::Reflex, SetupArray::SumoObjects},
      {"Run", 3, Family::Run, OverFlag::Run, SetupArray::RunObjects},
      {"RunAway", 3, Family::RunAway, OverFlag::RunAway, SetupArray::SumoObjects},
      {"Soccer", 3, Family::Soccer, OverFlag::Soccer, SetupArray::SumoObjects},
      {"Hockey", 3, Family::Soccer, OverFlag::Soccer, SetupArray::SumoObjects},
      {"Sumos", 4, Family::Sumo, OverFlag::Sumo, SetupArray::SumoObjects},
      {"Tanks", 4, Family::Tank, OverFlag::Tank, SetupArray::TankObjects},
      {"WarShips", 4, Family::WarShip, OverFlag::WarShips, SetupArray::TankObjects},
      {"PartyAdventure", 4, Family::Steal, OverFlag::None, SetupArray::None},
  };
  // Collects the types the rows really resolve to. The 24 rows here and the 11 names below must
  // give as many distinct types as kGameTypeCount. Two names that lead to one type, or a type
  // listed in neither place, make the size check fail.
  std::set<GameType> seen;
  for (const auto& r : rows) {
    const GameTypeInfo& info = InfoOf(GameTypeFromName(r.type));
    EXPECT_EQ(info.hatFitter, r.fitter) << r.type;
    EXPECT_EQ(info.family, r.family) << r.type;
    EXPECT_EQ(info.overFlag, r.flag) << r.type;
    EXPECT_EQ(info.setupArray, r.array) << r.type;
    seen.insert(info.type);
  }
  // The eleven steal-family types: fitter 4, Steal_ family, stealGameOver.
  for (const char* t : {"Steal", "ZombieRun", "Restaurant", "GiftPack", "RugbyRun", "Street", "WreckedShip", "Camping",
                        "PopABalloon", "Seed", "Tractor"}) {
    const GameTypeInfo& info = InfoOf(GameTypeFromName(t));
    EXPECT_EQ(info.hatFitter, 4) << t;
    EXPECT_EQ(info.family, Family::Steal) << t;
    EXPECT_EQ(info.overFlag, OverFlag::Steal) << t;
    seen.insert(info.type);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kGameTypeCount));
  // Unknown has a row of its own with neutral values, so code that looks it up gets fitter 0 and
  // no flag.
  const GameTypeInfo& unknown = InfoOf(GameType::Unknown);
  EXPECT_EQ(unknown.hatFitter, 0);
  EXPECT_EQ(unknown.overFlag, OverFlag::None);
}

TEST(GameTable, MapKeys) {
  EXPECT_EQ(InfoOf(GameType::Tanks).mapKey, "tankGameMap");
  EXPECT_EQ(InfoOf(GameType::Combat).mapKey, "combatGameMap");
  // The key does not follow the family: ShootingRange is in the Combat family, yet its key differs
  // from Combat's.
  EXPECT_EQ(InfoOf(GameType::ShootingRange).mapKey, "gameMap");
  EXPECT_EQ(InfoOf(GameType::PartyAdventure).mapKey, "");
}

// Every minigame but the board has its own championship play counter; the board and Unknown none.
TEST(GameTable, ChampionshipCountersAreOnePerMinigame) {
  // The set holds views and no copies, so it relies on the table's text outliving it.
  std::set<std::string_view> counters;
  for (GameType t : AllGameTypes()) {
    const std::string_view c = InfoOf(t).championshipCounter;
    if (t == GameType::PartyAdventure) {
      EXPECT_EQ(c, "");
      continue;
    }
    EXPECT_TRUE(c.ends_with("PlayedCount")) << GameTypeName(t) << ": \"" << c << "\"";
    // insert() reports false in its second member when the counter is already there, which means
    // two minigames would share one count.
    EXPECT_TRUE(counters.insert(c).second) << GameTypeName(t) << " shares \"" << c << "\"";
  }
  EXPECT_EQ(counters.size(), static_cast<std::size_t>(kGameTypeCount) - 1);
  // These two are pinned because they cannot be derived from the type's name: Steal has
  // "stealMoney" in front of the suffix, and WarShips has "warShip" without its s.
  EXPECT_EQ(InfoOf(GameType::Steal).championshipCounter, "stealMoneyPlayedCount");
  EXPECT_EQ(InfoOf(GameType::WarShips).championshipCounter, "warShipPlayedCount");
  EXPECT_EQ(InfoOf(GameType::Unknown).championshipCounter, "");
}

TEST(GameTable, EndMembersAndTheFlagsTheySet) {
  // The flag belongs to the family, not to the single game: PullTheRope and JumpUp both set
  // PushCars, and Camping sets Steal.
  struct Row {
    EndMember m;
    const char* entry;
    const char* routine;
    OverFlag flag;
  } rows[] = {
      {EndMember::ShootingRange, "shootingRangeGameEnd", "shootingRangeGameEndNum", OverFlag::Combat},
      {EndMember::PullTheRope, "pullTheRopeGameEnd", "pullTheRopeGameEndNum", OverFlag::PushCars},
      {EndMember::JumpUp, "jumpUpGameEnd", "jumpUpGameEndNum", OverFlag::PushCars},
      {EndMember::Camping, "campingGameEnd", "campingGameEndNum", OverFlag::Steal},
      {EndMember::Basketball, "basketballGameEnd", "basketballGameEndNum", OverFlag::Basketball},
      {EndMember::MonsterTrucks, "monsterTrucksGameEnd", "monsterTrucksGameEndNum", OverFlag::MonsterTrucks},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(InfoOf(r.m).entry, r.entry);
    EXPECT_EQ(InfoOf(r.m).routine, r.routine);
    EXPECT_EQ(InfoOf(r.m).overFlag, r.flag);
  }
  std::set<std::string_view> entries;
  // The cast needs the EndMember values to run from 0 without gaps up to kEndMemberCount - 1.
  for (int i = 0; i < kEndMemberCount; ++i) entries.insert(InfoOf(static_cast<EndMember>(i)).entry);
  // A repeated entry name would shrink the set below 27, so this catches a row copied without
  // changing its entry.
  EXPECT_EQ(entries.size(), 27u);
}

}  // namespace
