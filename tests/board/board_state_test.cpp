// The board state, the developer keys' order, and the board controller's rules on the real scene:
// the start roll's order, the keys by place, the tile actions, the tile locks, the HUD.
#include <gtest/gtest.h>

#include "board/test_module.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "match/game_controller.h"
#include "platform/audio.h"
#include "platform/renderer.h"
#include "board/ui_controller.h"
#include "harness/board_game.h"
#include "platform/ui_widget.h"

namespace {

using game::AdventureGameData;
using game::pathCode;
using engine::Vector3;
using game::TileType;

// Counts 2, 3 and 4 are taken as asked and play without bots. 1 means one human against three
// bots, so the count becomes 4. Anything outside 1 to 4 ends the same way: asking for 5 or -3
// gives four pawns with bots, not an error.
TEST(BoardState, InitializeByPlayerCount) {
  const struct {
    int asked;
    int count;
    bool bots;
  } cases[] = {{1, 4, true}, {2, 2, false}, {3, 3, false}, {4, 4, false}, {0, 4, true}, {5, 4, true}, {-3, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    engine::Engine eng;
    AdventureGameData::initialize(c.asked);
    EXPECT_EQ(AdventureGameData::playerCount, c.count);
    EXPECT_EQ(AdventureGameData::hasBots, c.bots);
    EXPECT_TRUE(AdventureGameData::isNewGame);
    EXPECT_TRUE(AdventureGameData::ready());
    // The parentheses matter: they build count copies of 5, while braces would ask for a list of
    // two elements.
    EXPECT_EQ(AdventureGameData::playerKeys, std::vector<int>(static_cast<std::size_t>(c.count), 5));
    EXPECT_EQ(AdventureGameData::playerTropies, std::vector<int>(static_cast<std::size_t>(c.count), 0));
    EXPECT_EQ(AdventureGameData::playerPathCodes.size(), static_cast<std::size_t>(c.count));
    // An empty path code stands for a pawn that has no stop on the board yet.
    for (const auto& code : AdventureGameData::playerPathCodes) EXPECT_FALSE(code);
    EXPECT_EQ(AdventureGameData::diceDatas.size(), static_cast<std::size_t>(c.count));
  }
}

// resetData drops the count to 0, which makes ready() false, but leaves hasBots as it was. The
// flag changes only with the next initialize, here from true to false because two humans play.
// Slot 1 gets a path code because that slot still exists in the two-player game, so a leftover
// would show.
TEST(BoardState, ResetKeepsTheBotFlagAndANewGameClearsEverything) {
  engine::Engine eng;
  AdventureGameData::initialize(1);
  AdventureGameData::playerKeys[2] = 29;
  AdventureGameData::playerTropies[0] = 1;
  AdventureGameData::playerPathCodes[1] = pathCode(2, 0, 3);
  AdventureGameData::isNewGame = false;
  AdventureGameData::resetData();
  EXPECT_TRUE(AdventureGameData::hasBots);
  EXPECT_EQ(AdventureGameData::playerCount, 0);
  EXPECT_FALSE(AdventureGameData::ready());
  AdventureGameData::initialize(2);
  EXPECT_FALSE(AdventureGameData::hasBots);
  EXPECT_EQ(AdventureGameData::playerKeys, (std::vector<int>{5, 5}));
  EXPECT_FALSE(AdventureGameData::playerPathCodes[1]);
}

TEST(BoardState, CompleteOrdersAndTheReplayKey) {
  // An order is complete when it names each index from 0 to count - 1 exactly once and nothing
  // else. {0, 0, 1} has the right length for 3 but repeats 0, {1, 2, 3, 0} is too long for 2, and
  // {-1, 0} holds an index below the range.
  const struct {
    std::vector<int> order;
    int count;
    bool complete;
  } cases[] = {{{0, 1, 2, 3}, 4, true}, {{2, 0, 1, 3}, 4, true}, {{1, 0}, 2, true},       {{1, 2, 3, 0}, 2, false},
               {{0, 0, 1}, 3, false},   {{0, 1}, 3, false},    {{0, 1, 2, 3}, 3, false}, {{-1, 0}, 2, false}};
  for (const auto& c : cases) EXPECT_EQ(AdventureGameData::isCompleteOrder(c.order, c.count), c.complete) << c.count;
  // The replay key's order is the natural order moved on by one: pawn 1 comes first and pawn 0
  // last, so four pawns give 1, 2, 3, 0.
  EXPECT_EQ(game::TestModule::ReplayOrder(4), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(game::TestModule::ReplayOrder(3), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(game::TestModule::ReplayOrder(2), (std::vector<int>{1, 0}));
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(AdventureGameData::isCompleteOrder(game::TestModule::ReplayOrder(n), n));
}

TEST(BoardState, RanksAndLanguages) {
  // Ranks count from 0. Anything but 0, 1 or 2 falls through to "4th", negative values included.
  const struct {
    int rank;
    const char* text;
  } ranks[] = {{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, "4th"}, {4, "4th"}, {-1, "4th"}};
  for (const auto& r : ranks) EXPECT_EQ(game::UIController::RankIntToString(r.rank), r.text);
  for (const char* language : {"English", "Dutch", "German", "Turkish", "Spanish", "Portuguese", "Russian", "Arabic",
                               "Indonesian", "Vietnamese"})
    EXPECT_NE(game::BoardTextsOf(language), nullptr) << language;
  // A language without a table gives null, so callers need a fallback. The board itself then shows
  // English, as the French case of FixedTextsInTheDeviceLanguage shows.
  EXPECT_EQ(game::BoardTextsOf("French"), nullptr);
  const game::BoardTexts* id = game::BoardTextsOf("Indonesian");
  for (std::string_view text : {id->miniGameTitle, id->miniGameHint, id->trophy, id->reroll, id->death})
    EXPECT_FALSE(text.empty());
  EXPECT_EQ(id->notEnoughLine, "VANDA MEMBUTUHKAN LEBIH BANYAK KUNCI!");
  EXPECT_EQ(game::BoardTextsOf("Arabic")->keyReward, "مفتاح +3 ");
}

// ---- the controller on the real scene ----

class BoardScene : public ::testing::Test {
 protected:
  // One human is launched, so all four pawns are in play, three of them as bots. The ASSERT keeps
  // a test body from running on null pointers when the launch fails.
  void SetUp() override {
    ASSERT_TRUE(g.launch(1));
    b = g.board();
    paths = b->_pathwayController.get();
  }
  game::MapTile* tile(pathCode c) { return paths->findMapTile(c); }
  // A pathway without a fork keeps its tiles under fork 0; a forked one keeps its two branches
  // under 1 and 2. The pointers belong to the scene and must not be kept across a reload.
  std::vector<game::MapTile*> tilesOf(int pathway, int fork) {
    std::vector<game::MapTile*> out;
    for (const auto& t : paths->pathList[static_cast<std::size_t>(pathway)]->listOf(fork)) out.push_back(t.get());
    return out;
  }
  // Puts a pawn on turn with one move left, as if its die had shown 1; Green moves next.
  void onTurn(int index) {
    // Only two pawns are in the turn order here: the one under test, then Green at index 2.
    // Passing 2 would therefore put the same pawn in twice.
    b->playerSort = {b->_playerControllers[static_cast<std::size_t>(index)], b->_playerControllers[2]};
    b->playerIndex = 0;
    // Rolls are stored by the pawn's own index, not by its place in playerSort.
    AdventureGameData::diceDatas[static_cast<std::size_t>(index)] = 1;
    b->activatePlayer();
  }
  board_test::BoardGame g;
  // Both pointers borrow from the scene that g has loaded. After g.reload() or another g.launch()
  // they must be fetched again before use.
  game::AdventureGameController* b = nullptr;
  game::PathwayController* paths = nullptr;
};

// For the rolls {4, 6, 6, 2}, pawns 1 and 2 tie at 6 and go in index order, then pawn 0 with 4 and
// pawn 3 with 2, giving {1, 2, 0, 3}. Lists of two or three rolls sort only that many pawns,
// although four stand in the scene.
TEST_F(BoardScene, SortPlayersHighestFirstTiesToTheLowerIndex) {
  const struct {
    std::vector<int> rolls;
    std::vector<int> order;
  } cases[] = {{{4, 6, 6, 2}, {1, 2, 0, 3}},
               {{3, 3, 3, 3}, {0, 1, 2, 3}},
               {{1, 2, 3, 4}, {3, 2, 1, 0}},
               {{6, 1, 6, 1}, {0, 2, 1, 3}},
               {{2, 5, 5}, {1, 2, 0}},
               {{1, 6}, {1, 0}}};
  for (const auto& c : cases) {
    // sortPlayers writes to the list it is given and leaves it all zeros, so it works on a copy of
    // the case's rolls.
    std::vector<int> data = c.rolls;
    const int n = static_cast<int>(data.size());
    b->sortPlayers(data, n);
    std::vector<int> got;
    for (const auto& p : b->playerSort) got.push_back(p->getPlayerIndex());
    EXPECT_EQ(got, c.order);
    EXPECT_EQ(data, std::vector<int>(static_cast<std::size_t>(n), 0));
  }
}

// Places earn 10, 7, 4 and 1 keys, and the result is indexed by pawn, not by place. For the order
// {2, 0, 1, 3}, pawn 2 gets 10, pawn 0 gets 7, pawn 1 gets 4 and pawn 3 gets 1, which reads {7, 4,
// 10, 1}. With fewer players the scale still starts at 10, so two players get 10 and 7.
TEST_F(BoardScene, KeysByPlace) {
  const struct {
    std::vector<int> order;
    std::vector<int> gains;
  } cases[] = {{{2, 0, 1, 3}, {7, 4, 10, 1}}, {{1, 2, 3, 0}, {1, 10, 7, 4}}, {{1, 0}, {7, 10}}, {{2, 0, 1}, {7, 4, 10}}};
  for (const auto& c : cases) {
    std::vector<game::AdventureGameController::PawnRef> sort;
    for (int p : c.order) sort.push_back(b->_playerControllers[static_cast<std::size_t>(p)]);
    EXPECT_EQ(b->calculateKeys(sort), c.gains);
  }
}

TEST_F(BoardScene, TileActions) {
  // A trophy costs 30 keys but needs more than 30: 31 leaves 1 and 43 leaves 13, while exactly 30
  // buys nothing and takes nothing. A key tile adds 3, so 28 becomes 31. The kill tile leaves the
  // keys alone but is the one case that ends without a stored path code.
  const struct {
    const char* what;
    TileType type;
    int keys;
    int keysAfter, trophiesAfter;
    bool won;
    bool storedCode;
  } cases[] = {
      {"key tile", TileType::key, 28, 31, 0, false, true},
      {"trophy with 31 keys", TileType::trophy, 31, 1, 1, true, true},
      {"trophy with 43 keys", TileType::trophy, 43, 13, 1, true, true},
      {"trophy with 30 keys", TileType::trophy, 30, 30, 0, false, true},
      {"trophy with 5 keys", TileType::trophy, 5, 5, 0, false, true},
      {"kill tile", TileType::kill, 12, 12, 0, false, false},
      {"re-roll tile", TileType::doubleRoll, 9, 9, 0, false, true},
      {"plain tile", TileType::standart, 9, 9, 0, false, true},
  };
  // Each case uses this same tile and overwrites its type, so differences in the outcome come from
  // the type and the keys alone.
  const pathCode at(2, 0, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A won game, a shown panel or a changed tile type would carry over into the next case, so
    // each starts from a fresh scene. The reload replaces the board, hence the new b and paths.
    ASSERT_TRUE(g.reload());
    b = g.board();
    paths = b->_pathwayController.get();
    // Set after the reload, so that nothing done while loading can alter the case's starting keys.
    AdventureGameData::playerKeys[1] = c.keys;
    AdventureGameData::playerTropies[1] = 0;
    game::MapTile* t = tile(at);
    t->tileType = c.type;
    onTurn(1);
    b->tileTrigger(*t);
    EXPECT_EQ(AdventureGameData::playerKeys[1], c.keysAfter);
    EXPECT_EQ(AdventureGameData::playerTropies[1], c.trophiesAfter);
    EXPECT_EQ(static_cast<bool>(AdventureGameData::playerPathCodes[1]), c.storedCode);
    EXPECT_FALSE(b->playerSort[0]->triggerCollider->activeSelf()) << "the stopped pawn fires no more tiles";
    auto* ui = b->_UIController.get();
    g.eng().runFrames(60);  // 1.2 s or more of game time: the panel shows after 1.5 s at most
    g.eng().runFrames(60);
    // The hint belongs to trophy tiles only and includes the limit itself: 30 keys show it, 31 do
    // not.
    const bool needMore = c.type == TileType::trophy && c.keys <= 30;
    EXPECT_EQ(ui->needMoreKeys->activeSelf(), needMore);
    if (c.type == TileType::key) {
      EXPECT_TRUE(ui->keyEarn->activeSelf());
    }
    if (c.type == TileType::kill) {
      EXPECT_TRUE(ui->deathPanel->activeSelf());
    }
    if (c.type == TileType::doubleRoll) {
      EXPECT_TRUE(ui->rerollEarn->activeSelf());
    }
    // The win, the banner and the block's numbers are read only after these further frames, since
    // they follow the tile's panel with a delay.
    g.eng().runFrames(200);
    EXPECT_EQ(b->gameWon(), c.won);
    EXPECT_EQ(ui->playerWins[1]->activeSelf(), c.won);
    // The pawn's block (beside its winner banner) shows what the tile left.
    EXPECT_EQ(ui->playerKeys[1]->text(), std::to_string(c.keysAfter));
    EXPECT_EQ(ui->playerTrophies[1]->text(), std::to_string(c.trophiesAfter));
    if (c.type == TileType::doubleRoll) {
      // Red's die belongs to pawn 1, the pawn that stopped. One change of "Clicked" means one
      // extra roll, neither none nor two.
      auto* die = engine::FindComponent<game::Dice>("CenterDice_Red");
      ASSERT_NE(die, nullptr);
      EXPECT_EQ(die->_animator->changesOf("Clicked").size(), 1u) << "the same pawn rolls again";
    }
  }
}

TEST_F(BoardScene, AWinnerBannerLeadsBackToTheMenu) {
  // 40 keys are above the 30 a trophy needs, so stopping on the tile wins. The tile's type is
  // asserted, not set, because this test relies on the board's real layout.
  AdventureGameData::playerKeys[0] = 40;
  game::MapTile* t = tile(pathCode(2, 0, 3));
  ASSERT_EQ(t->GetTileType(), TileType::trophy);
  onTurn(0);
  b->tileTrigger(*t);
  // The banner must be up before it can be tapped, so the win gets its frames first. The tap is
  // only queued, and the two frames after it let the board handle it and change the scene.
  g.eng().runFrames(300);
  ASSERT_TRUE(b->gameWon());
  g.eng().input().queueTap(b->_UIController->playerWins[0].get());
  g.eng().runFrames(2);
  EXPECT_NE(g.eng().scenes().activeSceneName(), "PartyAdventure");
  EXPECT_EQ(g.eng().scenes().activeSceneIndex(), 0);
  // The data is static and outlives the board scene, so it can still be read here, while b and
  // paths no longer can.
  EXPECT_EQ(AdventureGameData::playerTropies[0], 1) << "the record stays until the next new game";
}

// The corridor's walls keep a walker on the way: a ball driven across the way from a tile's centre,
// to either side, stops within half a tile and a wall. The tiles where ways meet (the loop's first
// tile beside the start's pocket, the fork's two ends and the branches' ends) open to one side.
TEST_F(BoardScene, TheCorridorKeepsAWalkerOnTheWay) {
  const std::vector<pathCode> open = {{0, 0, 0}, {0, 0, 4}, {1, 1, 0}, {1, 1, 4}, {1, 2, 0}, {1, 2, 6}, {2, 0, 0}};
  // Counts the runs, so that the test cannot pass by finding no tiles. Each tile gives two runs,
  // one per side, and the 40 asked for below mean at least 20 tiles.
  int tried = 0;
  for (const auto& p : paths->pathList)
    for (int fork : p->HaveFork ? std::vector<int>{1, 2} : std::vector<int>{0})
      for (const auto& t : p->listOf(fork)) {
        if (std::find(open.begin(), open.end(), t->tileCode) != open.end()) continue;
        for (const float side : {1.0f, -1.0f}) {
          SCOPED_TRACE(t->tileCode.text() + (side > 0 ? " right" : " left"));
          // Raised by 1 with a radius of 0.8, the ball's underside starts 0.2 above the tile's
          // centre, so it meets the walls and not the floor.
          const engine::Vector3 centre = t->transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f};
          const engine::Vector3 across = t->transform()->right() * side;
          engine::GameObject* ball = engine::CreateObject("Walker");
          ball->transform()->setPosition(centre);
          ball->AddComponent<engine::SphereCollider>()->radius = 0.8f;
          auto* body = ball->AddComponent<engine::Rigidbody>();
          // Without gravity the ball keeps its height, and the sideways push alone decides where
          // it ends up.
          body->setUseGravity(false);
          for (int f = 0; f < 60; ++f) {
            // Set again on every frame, because hitting a wall would otherwise use up the speed.
            // With no wall, 12 units a second over at least 1.2 seconds would carry the ball 14
            // units or more, far past the limit of 3.3.
            body->setVelocity(across * 12.0f);
            g.eng().runFrames(1);
          }
          const engine::Vector3 off = ball->transform()->position() - centre;
          // The distance is measured along the push direction. Since across already carries the
          // side's sign, a drift to the left counts as positive too, and one limit serves both
          // sides.
          EXPECT_LT(off.x * across.x + off.z * across.z, 3.3f);
          // The frame after Destroy lets the ball go before the next one is placed, so the two
          // cannot collide.
          engine::Destroy(ball);
          g.eng().runFrames(1);
          ++tried;
        }
      }
  EXPECT_GE(tried, 40);
}

// Tiles before the stop are triggered and locked, the stop itself is triggered but not locked, and
// the tiles after it are open. On a fork, the branch not taken is locked as a whole: a stop on
// branch 2 locks branch 1 to its last tile. The very last tile is the exception, because the loop
// continues from there and pathways 0 and 1 stay open.
TEST_F(BoardScene, LockTiles) {
  struct Expect {
    pathCode tile;
    bool triggered;
    bool locked;
  };
  const struct {
    const char* what;
    // Empty for a pawn that has not left the start, where no tile is locked or triggered.
    std::optional<pathCode> stop;
    // Expected active at the start and on the first tile, and inactive for the stops further on.
    bool reverseLock;
    std::vector<Expect> expect;
  } cases[] = {
      {"at the start", std::nullopt, true, {{{0, 0, 0}, false, false}, {{3, 0, 4}, false, false}, {{1, 2, 0}, false, false}}},
      {"on the first tile", pathCode(0, 0, 0), true, {{{0, 0, 0}, true, false}, {{0, 0, 1}, false, false}}},
      {"straight pathway 2, tile 3",
       pathCode(2, 0, 3),
       false,
       {{{0, 0, 4}, true, true}, {{1, 1, 2}, true, true}, {{1, 2, 6}, true, true}, {{2, 0, 0}, true, true},
        {{2, 0, 2}, true, true}, {{2, 0, 3}, true, false}, {{2, 0, 4}, false, false}, {{3, 0, 0}, false, false}}},
      {"second branch, tile 2",
       pathCode(1, 2, 2),
       false,
       {{{0, 0, 0}, true, true}, {{1, 1, 0}, true, true}, {{1, 1, 4}, true, true}, {{1, 2, 0}, true, true},
        {{1, 2, 1}, true, true}, {{1, 2, 2}, true, false}, {{1, 2, 3}, false, false}, {{2, 0, 0}, false, false}}},
      {"the last tile: the start of the loop stays open",
       pathCode(3, 0, 4),
       false,
       {{{0, 0, 0}, false, false}, {{1, 1, 2}, false, false}, {{1, 2, 0}, false, false}, {{2, 0, 4}, true, true},
        {{3, 0, 3}, true, true}, {{3, 0, 4}, true, false}}},
      {"first branch, tile 0",
       pathCode(1, 1, 0),
       false,
       {{{0, 0, 4}, true, true}, {{1, 2, 0}, true, true}, {{1, 1, 0}, true, false}, {{1, 1, 1}, false, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    paths->lockTiles(pathCode(3, 0, 3));  // first a different state, to see the board opened
    paths->lockTiles(c.stop);
    EXPECT_EQ(paths->reverseLock->activeSelf(), c.reverseLock);
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(e.tile.text());
      game::MapTile* t = tile(e.tile);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->isTriggered, e.triggered);
      EXPECT_EQ(t->lockingCollider->enabled(), e.locked);
      EXPECT_EQ(t->TriggerScript->isTriggered, e.triggered && !e.locked ? true : t->TriggerScript->isTriggered);
    }
  }
  // A code naming no tile locks what lies before it and logs the code.
  paths->lockTiles(pathCode(9, 0, 0));
  // Pathway 9 comes after pathway 3, so even the loop's last tile counts as lying before the
  // unknown code.
  EXPECT_TRUE(tile(pathCode(3, 0, 4))->isTriggered);
  paths->lockTiles(pathCode(3, 0, 3));
  // The loop: the last tile of the last pathway opens the first two again.
  paths->unlockFirsts();
  // Stopping at (3, 0, 3) has locked both branches again, so finding them open here is the work of
  // unlockFirsts.
  for (int fork : {1, 2})
    for (game::MapTile* t : tilesOf(1, fork)) EXPECT_FALSE(t->isTriggered);
  for (game::MapTile* t : tilesOf(0, 0)) EXPECT_FALSE(t->lockingCollider->enabled());
}

TEST_F(BoardScene, HudBlocksNamesAndOpacity) {
  auto* ui = b->_UIController.get();
  for (int i = 0; i < 4; ++i) {
    for (const auto& w : ui->playerBackgrounds[static_cast<std::size_t>(i)]) {
      const std::string parent = w->transform()->parent()->gameObject()->name();
      // The name two levels above the background tells which panel it belongs to, and the panel
      // decides the opacity; the colour is the pawn's own in all of them.
      const std::string grand = w->transform()->parent()->parent()->gameObject()->name();
      const float want = grand == "Winners"      ? 220.0f / 255.0f
                         : grand == "EndResults" ? 180.0f / 255.0f
                                                 : 160.0f / 255.0f;
      EXPECT_NEAR(w->color.a, want, 1e-4) << parent << " / " << grand;
      const engine::Color c = game::AdventureGameController::PlayerColors()[static_cast<std::size_t>(i)];
      EXPECT_FLOAT_EQ(w->color.r, c.r);
      EXPECT_FLOAT_EQ(w->color.g, c.g);
    }
  }
  // The first block carries the human's name and the other three the bots' names.
  const char* names[4] = {"Ada", "Alex", "Angel", "George"};
  for (int i = 0; i < 4; ++i)
    for (const auto& l : ui->playerNameTexts[static_cast<std::size_t>(i)]) EXPECT_EQ(l->text(), names[i]);
  // Without bots the humans' names; with two players the last two blocks hidden but named and tinted.
  ASSERT_TRUE(g.launch(2));
  // The launch has replaced the scene, so ui is read anew through g.board(). b still points at the
  // earlier board and is not used again in this test.
  ui = g.board()->_UIController.get();
  const char* humans[4] = {"Ada", "Bo", "Cy", "Di"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ui->playerNameTexts[static_cast<std::size_t>(i)][0]->text(), humans[i]);
    EXPECT_EQ(ui->playerUIs[static_cast<std::size_t>(i)]->activeSelf(), i < 2);
    EXPECT_EQ(ui->playerResults[static_cast<std::size_t>(i)]->activeSelf(), i < 2);
  }
  // Block 3 is hidden with two players but still has its tint. Its green is 235, while
  // PlayerColour(3) in core gives 248, so the board's colours are a separate table.
  EXPECT_FLOAT_EQ(ui->playerBackgrounds[3][0]->color.g, 235.0f / 255.0f);
}

TEST_F(BoardScene, SoundsOnlyWithEffectsOnAndDiceInTheirColours) {
  game::MapTile* t = tile(pathCode(0, 0, 1));
  ASSERT_EQ(t->GetTileType(), TileType::key);
  // Drops whatever played while the scene loaded, so the counts below cover this one move.
  engine::audio().clear();
  onTurn(0);
  b->tileTrigger(*t);
  EXPECT_EQ(engine::audio().count("tileChangeSound"), 1u);
  EXPECT_EQ(engine::audio().count("plus3KeysSound"), 1u);
  // One of three next-turn sounds is played. Summing the counts checks that exactly one was heard,
  // whichever it is.
  EXPECT_EQ(engine::audio().count("nextTurnSound_1") + engine::audio().count("nextTurnSound_2") +
                engine::audio().count("nextTurnSound_3"),
            1u);
  // A stored 1 switches the effects off; the first half of the test runs without this setting and
  // hears them.
  g.eng().prefs().setInt("effectToggleStatus", 1);
  engine::audio().clear();
  b->playEndGameSound(1);
  b->playDiceSound();
  onTurn(1);
  b->tileTrigger(*t);
  EXPECT_EQ(engine::audio().plays().size(), 0u);
  const auto colours = game::AdventureGameController::PlayerColors();
  for (int i = 0; i < 4; ++i) {
    const engine::Color c = b->_diceController->playerDicesCenter[static_cast<std::size_t>(i)]->diceMeshes[0]->color;
    EXPECT_FLOAT_EQ(c.r, colours[static_cast<std::size_t>(i)].r);
    EXPECT_FLOAT_EQ(c.g, colours[static_cast<std::size_t>(i)].g);
    EXPECT_FLOAT_EQ(c.b, colours[static_cast<std::size_t>(i)].b);
  }
  EXPECT_FALSE(engine::FindComponent<game::GameController>("_Scene")->isAI) << "the bot pawns steer only so";
}

// An id whose scene exists is kept. One without a scene is replaced by another id from 1 to 30
// that has one, so the result can always be loaded.
TEST_F(BoardScene, TheNextMinigameIsOneOfTheFirstThirty) {
  for (int id = 1; id <= 30; ++id) {
    const int got = b->minigameIdFor(id);
    EXPECT_GE(got, 1);
    EXPECT_LE(got, 30);
    EXPECT_NE(engine::SceneList::find(got), nullptr);
    if (engine::SceneList::find(id)) {
      EXPECT_EQ(got, id);
    }
  }
}

TEST_F(BoardScene, AReturnPutsThePawnsOnTheirStopsAndShowsThePlaces) {
  // The state of a game in progress is prepared before the reload, because the board reads it
  // while loading. isNewGame is cleared after initialize, which sets it to true.
  AdventureGameData::initialize(3);
  AdventureGameData::isNewGame = false;
  AdventureGameData::playerOrder = {2, 0, 1};
  const pathCode stop(2, 0, 3);
  AdventureGameData::playerPathCodes[1] = stop;
  // Taken from the old scene's tile while that still exists; paths is fetched again after the
  // reload before tile() is used.
  AdventureGameData::playerCoords[1] = tile(stop)->transform()->position();
  ASSERT_TRUE(g.reload());
  b = g.board();
  paths = b->_pathwayController.get();
  const Vector3 at = b->_playerControllers[1]->transform()->position();
  const Vector3 want = tile(stop)->transform()->position() + Vector3{0.0f, 0.1f, 0.0f};
  EXPECT_NEAR(at.x, want.x, 0.01f);
  EXPECT_NEAR(at.z, want.z, 0.01f);
  auto* ui = b->_UIController.get();
  EXPECT_TRUE(ui->resultUI->activeSelf());
  EXPECT_EQ(ui->resultTexts[2]->text(), "1st");
  EXPECT_EQ(ui->resultTexts[0]->text(), "2nd");
  EXPECT_EQ(ui->resultTexts[1]->text(), "3rd");
  // The result panel shows the keys gained, not the totals. Pawn 2 won and gets 10, pawn 0 gets 7
  // and pawn 1 gets 4; added to the starting 5 each, that makes the totals 15, 12 and 9 checked
  // below.
  EXPECT_EQ(ui->keys[0]->text(), "7");
  EXPECT_EQ(ui->keys[1]->text(), "4");
  EXPECT_EQ(ui->keys[2]->text(), "10");
  EXPECT_EQ(AdventureGameData::playerKeys, (std::vector<int>{12, 9, 15}));
  EXPECT_FALSE(b->_playerControllers[3]->gameObject()->activeSelf()) << "the fourth pawn is hidden";
  EXPECT_EQ(b->playerSort[0]->getPlayerIndex(), 2) << "the winner moves first";
}

// Not a BoardScene test, because that fixture launches the board in SetUp, and the language has to
// be set before the launch to reach the fixed texts. French has no table and shows the English
// words.
TEST(BoardLanguage, FixedTextsInTheDeviceLanguage) {
  const struct {
    const char* language;
    const char* turn;
    const char* death;
  } cases[] = {{"German", "WENDE", "Scheitern"}, {"Indonesian", "BELOK", "Gagal"}, {"French", "TURN", "You Died"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    board_test::BoardGame g;
    g.eng().app().setSystemLanguage(c.language);
    ASSERT_TRUE(g.launch(1));
    auto* ui = g.board()->_UIController.get();
    for (const auto& o : ui->TurnTexts) EXPECT_EQ(o->GetComponent<engine::Label>()->text(), c.turn);
    EXPECT_EQ(ui->YouDiedTexts[0]->GetComponent<engine::Label>()->text(), c.death);
  }
}

}  // namespace
