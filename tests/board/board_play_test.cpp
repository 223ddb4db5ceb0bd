// Whole board games on the real scene, headless on real physics, over fixed seeds: the human pawns
// played by taps on their dice and the pointer on their joysticks, the bots by themselves.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "board/bot_controller.h"
#include "board/ui_controller.h"
#include "harness/board_game.h"
#include "match/game_controller.h"
#include "support/script_lines.h"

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

// With one human the other three pawns are bots of their own: their dice roll untapped, each walks
// in bot mode after its own way-point follower, and each moves on from the start; the human's
// player taps Blue's dice only and holds Blue's joystick only.
TEST(BoardPlay, TheThreeBotPawnsRollAndWalkByThemselves) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    board_test::BoardGame g(static_cast<std::uint64_t>(seed) + 300);
    ASSERT_TRUE(g.launch(1));
    std::vector<std::string> tapped;
    g.scriptLine = [&](const std::string& line) {
      if (line.rfind("tap ", 0) == 0) tapped.push_back(line.substr(4));
      engine::Input& in = g.eng().input();
      std::istringstream words(line);
      std::string command, what;
      words >> command >> what;
      if (command == "tap") {
        engine::GameObject* o = engine::Find(what);
        ASSERT_NE(o, nullptr) << what;
        in.queueTap(o);
      } else {
        int id = 0;
        float x = 0, y = 0;
        words >> id >> x >> y;
        in.queuePointer(what == "down" ? 0 : what == "move" ? 1 : 2, id, {x, y});
      }
      g.eng().runFrames(1);
    };
    std::array<bool, 4> rolled{}, botWalk{}, followed{};
    for (int f = 0; f < 20000 && g.onBoard(); ++f) {
      g.frame();
      if (!g.onBoard()) break;
      game::AdventureGameController* b = g.board();
      ASSERT_NE(b, nullptr);
      for (int i = 1; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (auto* list : {&b->_diceController->playerDicesCorner, &b->_diceController->playerDicesCenter})
          if (game::Dice* d = (*list)[k].get(); d && d->_animator && d->_animator->currentState() == "Roll")
            rolled[k] = true;
        game::AdventurePlayerController* pawn = b->pawnOf(i);
        ASSERT_NE(pawn, nullptr);
        if (pawn->triggerCollider->activeSelf() && pawn->character()->botMode) botWalk[k] = true;
        if (game::WaypointFollower* w = b->_botController->followerOf(i); w && w->isActive) followed[k] = true;
      }
    }
    EXPECT_FALSE(g.onBoard()) << "the round handed over to a minigame";
    for (const std::string& name : tapped)
      EXPECT_TRUE(name == "CornerDice_Blue" || name == "CenterDice_Blue") << "the player tapped " << name;
    for (int i = 1; i < 4; ++i) {
      SCOPED_TRACE(game::ColourOfSlot(i));
      const auto k = static_cast<std::size_t>(i);
      EXPECT_TRUE(rolled[k]) << "its dice rolled without a tap";
      EXPECT_TRUE(botWalk[k]) << "it walked in bot mode";
      EXPECT_TRUE(followed[k]) << "its follower ran ahead of it";
      EXPECT_TRUE(AdventureGameData::playerPathCodes[k].has_value()) << "it left the start";
    }
  }
}

// The whole road as a script plays it: the menu's party entry for one player, turns with Blue's
// dice tapped and its joystick held by the script's lines, every round's minigame played to its
// end with Blue idle, the way back to the board, and so on to a trophy win; the winner's banner
// leads back to the menu.
TEST(BoardPlay, AScriptPlaysFromTheMenuToATrophyWin) {
  board_test::BoardGame g(7);
  test_support::ScriptLines script(g.eng());
  auto line = [&](const std::string& text) { script.run(text); };
  ASSERT_TRUE(g.eng().scenes().loadNow("Menu"));
  // The daily calendar opens over the menu first; it is closed, as a player must, before the road.
  for (const char* step : {"frames 5", "tap buttonCloseWindow", "tap partyModeButton", "wait 1", "tap STARTMATCH_MiniGames", "wait 0.5",
                           "tap selectPlayer_1Button", "wait 1", "tap _1playerStartButton",
                           "until-scene PartyAdventure 5"})
    line(step);
  ASSERT_TRUE(script.ok());
  EXPECT_TRUE(AdventureGameData::hasBots);
  g.scriptLine = line;
  int rounds = 0;
  std::vector<std::string> minigames;
  while (script.ok() && rounds < 30) {
    const RoundFigures round = PlayRound(g, 20000);
    if (!round.leftBoard) break;
    ++rounds;
    minigames.push_back(g.eng().scenes().activeSceneName());
    line("until-scene PartyAdventure 400");
    line("frames 1");
  }
  SCOPED_TRACE(::testing::PrintToString(minigames));
  ASSERT_TRUE(script.ok());
  game::AdventureGameController* b = g.board();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->gameWon()) << "after " << rounds << " rounds";
  EXPECT_GE(rounds, 2) << "keys from more than one minigame";
  int trophies = 0, winner = -1;
  for (int i = 0; i < 4; ++i)
    if (AdventureGameData::playerTropies[static_cast<std::size_t>(i)] > 0) {
      trophies += AdventureGameData::playerTropies[static_cast<std::size_t>(i)];
      winner = i;
    }
  EXPECT_EQ(trophies, 1);
  ASSERT_GE(winner, 0);
  line("wait 6");
  line("tap Winner_" + std::string(game::ColourOfSlot(winner)));
  line("until-scene Menu 5");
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
