/*
 * Checks the mappings between player slots, their colours and object names, and between minigame
 * ids, types and names. Slots count from 0 in code but from 1 in object names. Most lookups are
 * tried in both directions, and values outside the range must give an empty answer, or Unknown for
 * a game name, and not a neighbouring entry.
 */
#include "core/player_slots.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_types.h"

namespace {

using namespace game;

// Matching is exact: a lower-case first letter or a trailing space is enough to get no slot.
// "Draw" is a result without a winner's slot, so it gives none either.
TEST(PlayerSlots, ColourStringsAreExactAndOnlyTheFour) {
  struct Case {
    std::string_view text;
    std::optional<int> slot;
  } cases[] = {{"Blue", 0},
               {"Red", 1},
               {"Green", 2},
               {"Yellow", 3},
               {"Draw", std::nullopt},
               {"", std::nullopt},
               {"blue", std::nullopt},
               {"Blue ", std::nullopt},
               {"Purple", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(SlotIndexOfColour(c.text), c.slot) << c.text;
    if (c.slot) {
      EXPECT_EQ(ColourOfSlot(*c.slot), c.text);
    }
  }
  // Slots on either side of 0 to 3 give an empty string, so callers may pass an unchecked index.
  EXPECT_EQ(ColourOfSlot(-1), "");
  EXPECT_EQ(ColourOfSlot(4), "");
}

TEST(PlayerSlots, SlotsInPlayByPlayerCount) {
  // One human plays with three bots; otherwise the humans' slots only; nonsense counts none.
  const std::pair<int, int> cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}, {-1, 0}};
  for (auto [players, slots] : cases) EXPECT_EQ(SlotsInPlay(players), slots) << players;
}

TEST(PlayerSlots, ColoursInBytes) {
  // Red, green and blue of slots 0 to 3 on the 0 to 255 scale; the colours themselves run from 0
  // to 1, hence the factor and the small tolerance.
  const int bytes[4][3] = {{62, 122, 194}, {212, 56, 35}, {59, 248, 6}, {240, 248, 6}};
  for (int i = 0; i < 4; ++i) {
    engine::Color c = PlayerColour(i);
    EXPECT_NEAR(c.r * 255, bytes[i][0], 1e-3);
    EXPECT_NEAR(c.g * 255, bytes[i][1], 1e-3);
    EXPECT_NEAR(c.b * 255, bytes[i][2], 1e-3);
    EXPECT_EQ(c.a, 1.0f);
  }
}

// The slot is the number after the underscore less one, so "MonsterTrucks_4" gives 3. Numbers
// outside 1 to 4 give none, and so does a name without the underscore, even if it ends in a valid
// digit.
TEST(PlayerSlots, SlotFromObjectName) {
  EXPECT_EQ(SlotIndexFromObjectName("Run_1"), 0);
  EXPECT_EQ(SlotIndexFromObjectName("MonsterTrucks_4"), 3);
  EXPECT_EQ(SlotIndexFromObjectName("Run_5"), std::nullopt);
  EXPECT_EQ(SlotIndexFromObjectName("Run_0"), std::nullopt);
  EXPECT_EQ(SlotIndexFromObjectName("Run1"), std::nullopt);
  EXPECT_EQ(SlotIndexFromObjectName("1"), std::nullopt);
  EXPECT_EQ(SlotIndexFromObjectName(""), std::nullopt);
}

TEST(GameTypes, TheIdTable) {
  const std::pair<int, std::string_view> table[] = {{1, "Sumos"},          {2, "Run"},         {3, "PushCars"},
                                                    {4, "Combat"},         {5, "Tanks"},       {6, "Reflex"},
                                                    {7, "Racing"},         {8, "Soccer"},      {9, "Steal"},
                                                    {10, "Chicken"},       {11, "KnockOut"},   {12, "RunAway"},
                                                    {13, "WarShips"},      {14, "MotoCross"},  {15, "Basketball"},
                                                    {16, "MonsterTrucks"}, {17, "Street"},     {18, "Camping"},
                                                    {19, "WreckedShip"},   {20, "Parking"},    {21, "Seed"},
                                                    {22, "ShootingRange"}, {23, "Taxi"},       {24, "PopABalloon"},
                                                    {25, "PumpUp"},        {26, "Hockey"},     {27, "GiftPack"},
                                                    {28, "Derby"},         {29, "Restaurant"}, {30, "PullTheRope"},
                                                    {31, "Tractor"},       {32, "ZombieRun"},  {33, "JumpUp"},
                                                    {34, "PartyAdventure"}};
  // Each row is followed from id to type to name and back again, so a swapped pair fails in either
  // direction.
  for (auto [id, name] : table) {
    auto type = GameTypeFromId(id);
    ASSERT_TRUE(type) << id;
    EXPECT_EQ(GameTypeName(*type), name);
    EXPECT_EQ(GameTypeFromName(name), *type);
    EXPECT_EQ(GameIdOf(*type), id);
  }
  // The ids run from 1 to 34 without a gap; these are the first values outside on each side.
  EXPECT_EQ(GameTypeFromId(0), std::nullopt);
  EXPECT_EQ(GameTypeFromId(35), std::nullopt);
  // RugbyRun is a game type without an id.
  EXPECT_EQ(GameTypeName(GameTypeFromName("RugbyRun")), "RugbyRun");
  EXPECT_EQ(GameIdOf(GameType::RugbyRun), std::nullopt);
  // Names are case-sensitive, and an unmatched one gives Unknown, whereas an unmatched id gives an
  // empty optional.
  EXPECT_EQ(GameTypeFromName("sumos"), GameType::Unknown);
  EXPECT_EQ(GameTypeFromName(""), GameType::Unknown);
  // Every game type has a name of its own, which names it back.
  std::set<std::string_view> names;
  for (GameType t : AllGameTypes()) {
    // insert reports false for a name already in the set, so two types sharing a name fail here.
    EXPECT_TRUE(names.insert(GameTypeName(t)).second) << GameTypeName(t);
    EXPECT_EQ(GameTypeFromName(GameTypeName(t)), t) << GameTypeName(t);
  }
}

}  // namespace
