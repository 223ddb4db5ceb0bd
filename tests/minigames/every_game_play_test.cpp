// Every minigame's scene played with bots to its decided end, with one, two and three idle humans
// beside them: each match ends through an end entry of the family its row names and logs no
// error line from its load to its end. The list of games is the game table's, so a game that is
// added is played here too.
#include <gtest/gtest.h>

#include <string>

#include "core/game_types.h"
#include "harness/whole_match.h"
#include "match/family.h"
#include "match/game_table.h"

namespace {

using namespace game;

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += "\n  " + l;
  return all;
}

TEST(EveryGame, PlaysToItsEndThroughItsFamilysEntryWithoutAnErrorLine) {
  for (GameType type : AllGameTypes()) {
    if (type == GameType::PartyAdventure) continue;  // the board game: its own play tests
    const FamilyDescription* family = FamilyOf(InfoOf(type).family);
    ASSERT_NE(family, nullptr) << GameTypeName(type);
    for (int humans = 1; humans <= 3; ++humans) {
      whole_match::Setup s;
      s.game = std::string(GameTypeName(type));
      s.players = humans;
      s.difficulty = 2;
      s.seed = 1;
      s.maxSeconds = 400.0;
      SCOPED_TRACE(s.game + " with " + std::to_string(humans) + " idle human(s)");
      const whole_match::Outcome o = whole_match::Play(s);
      EXPECT_TRUE(o.ended) << "no end after " << o.scaledAtEnd << " s of game time";
      if (o.ended) {
        const EndEntryOfFamily end = FindEndEntry(o.entry);
        EXPECT_EQ(end.family, family->family) << o.entry << " is not an end entry of " << family->prefix;
      }
      EXPECT_TRUE(o.errors.empty()) << o.errors.size() << " error line(s):" << Joined(o.errors);
    }
  }
}

}  // namespace
