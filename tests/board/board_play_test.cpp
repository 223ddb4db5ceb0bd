// Whole board games on the real scene, headless on real physics, over fixed seeds: the human pawns
// played by taps on their dice and the pointer on their joysticks, the bots by themselves.
#include <gtest/gtest.h>

#include <numeric>

#include "board/ui_controller.h"
#include "board_game.h"
#include "match/game_controller.h"

namespace {

using game::AdventureGameData;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 1;  // the sanitizer build checks the road, not the figures
#else
constexpr int kSeeds = 3;
#endif

int KeySum() { return std::accumulate(AdventureGameData::playerKeys.begin(), AdventureGameData::playerKeys.end(), 0); }

// Plays the board until its scene is left (the minigame) or `frames` have passed; returns the
// tiles counted on the way (the stops stored).
struct RoundFigures {
  bool leftBoard = false;
  int leftTo = -1;  // the build index loaded
  int stops = 0;
};
RoundFigures PlayRound(board_test::BoardGame& g, int frames) {
  RoundFigures out;
  std::vector<std::optional<game::pathCode>> before = AdventureGameData::playerPathCodes;
  for (int f = 0; f < frames; ++f) {
    g.frame();
    if (!g.onBoard()) {
      out.leftBoard = true;
      out.leftTo = g.eng().scenes().activeSceneIndex();
      break;
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) out.stops += AdventureGameData::playerPathCodes[i] != before[i];
  return out;
}

TEST(BoardPlay, OneHumanAndThreeBotsPlayARoundAMinigameAndComeBack) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    board_test::BoardGame g(static_cast<std::uint64_t>(seed));
    // What the menu writes for a match: the bots' timing keys and the match settings.
    engine::Preferences& p = g.eng().prefs();
    p.setFloat("const_Bot_RandomFactor_0_15", 0.15f);
    p.setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    p.setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    ASSERT_TRUE(g.launch(1));
    const RoundFigures round = PlayRound(g, 20000);
    ASSERT_TRUE(round.leftBoard) << "the round hands over to a minigame";
    EXPECT_GE(round.leftTo, 1);
    EXPECT_LE(round.leftTo, 30);
    EXPECT_EQ(p.getString("gameType"), std::string(engine::SceneList::find(round.leftTo)->name));
    EXPECT_GE(g.walks, 1) << "the human walked by its joystick";
    const int keysBefore = KeySum();
    // The minigame plays to its end with an idle human, then the board comes back.
    for (int f = 0; f < 60 * 400 && !g.onBoard(); ++f) g.eng().runFrames(1);
    ASSERT_TRUE(g.onBoard()) << "back from " << round.leftTo;
    g.eng().runFrames(1);
    EXPECT_EQ(KeySum(), keysBefore + 22) << "10, 7, 4 and 1 keys by place";
    game::AdventureGameController* b = g.board();
    ASSERT_EQ(b->playerSort.size(), 4u);
    EXPECT_EQ(b->playerSort[0]->getPlayerIndex(), AdventureGameData::playerOrder[0]) << "the winner moves first";
    EXPECT_TRUE(b->_UIController->resultUI->activeSelf());
    // The next round plays on from the stored tiles.
    const RoundFigures next = PlayRound(g, 20000);
    EXPECT_TRUE(next.leftBoard);
  }
}

TEST(BoardPlay, FourHumansPlayARound) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    board_test::BoardGame g(static_cast<std::uint64_t>(seed) + 100);
    ASSERT_TRUE(g.launch(4));
    EXPECT_FALSE(AdventureGameData::hasBots);
    const RoundFigures round = PlayRound(g, 30000);
    EXPECT_TRUE(round.leftBoard);
    EXPECT_GE(g.walks, 4) << "every pawn walked by its joystick";
    EXPECT_GE(round.stops, 2);
  }
}

// The minigames stand in as their end does: a finishing order with a drawn winner, then the board.
TEST(BoardPlay, AGameIsWonByATrophy) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    board_test::BoardGame g(static_cast<std::uint64_t>(seed) + 200);
    ASSERT_TRUE(g.launch(1));
    int rounds = 0;
    bool won = false;
    while (rounds < 40 && !won) {
      const RoundFigures round = PlayRound(g, 20000);
      ++rounds;
      if (!round.leftBoard) {
        won = g.board() && g.board()->gameWon();
        break;
      }
      const int winner = static_cast<int>(g.eng().random().range(0, 4));
      std::vector<int> order{winner};
      for (int p = 0; p < 4; ++p)
        if (p != winner) order.push_back(p);
      AdventureGameData::playerOrder = order;
      g.eng().prefs().setString("gameType", "PartyAdventure");  // as the minigame's end writes it
      ASSERT_TRUE(g.reload());
    }
    ASSERT_TRUE(won) << "after " << rounds << " rounds";
    int trophies = 0;
    for (int t : AdventureGameData::playerTropies) trophies += t;
    EXPECT_EQ(trophies, 1);
    for (int k : AdventureGameData::playerKeys) EXPECT_GE(k, 0);
  }
}

}  // namespace
