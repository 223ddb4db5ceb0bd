// The board's parts on their own and on the real scene: the way-point followers, the dice, the
// camera, the developer keys, and the board's answers to a record it cannot play from.
#include <gtest/gtest.h>

#include <set>

#include "board/adventure_camera_controller.h"
#include "board/bot_controller.h"
#include "board/ui_controller.h"
#include "harness/board_game.h"
#include "platform/animator.h"
#include "platform/ui_widget.h"

namespace {

using engine::Vector3;
using game::AdventureGameData;
using game::pathCode;

// ---- followers on a small graph: list 0 straight, list 1 with two forks, list 2 straight ----

class Followers : public ::testing::Test {
 protected:
  // Builds the graph every test here walks. Distances are chosen so a position names its node: x
  // tells the fork (-5 or 5, 0 on a straight list) and z the way along it.
  void SetUp() override {
    auto* g = engine::CreateObject("Graph");
    graph = g->AddComponent<game::WaypointController>();
    auto node = [&](float x, float z) {
      auto* o = engine::CreateObject("Node");
      o->transform()->setPosition({x, 0, z});
      return engine::Ref<game::WaypointNode>(o->AddComponent<game::WaypointNode>());
    };
    // `HaveFork` goes with where the nodes are put: `nodeList` for a straight list, `forks` with
    // `forkCount` for a forked one.
    auto list = [&](bool fork) {
      auto* l = engine::CreateObject("List")->AddComponent<game::WaypointNodeList>();
      l->HaveFork = fork;
      return l;
    };
    game::WaypointNodeList* l0 = list(false);
    l0->nodeList = {node(0, 0), node(0, 10)};
    game::WaypointNodeList* l1 = list(true);
    l1->forkCount = 2;
    l1->forks[0] = {node(-5, 20), node(-5, 30)};
    // This fork is one node longer than the other, so node 2 exists only here. A step from node 1
    // to node 2 therefore shows that the length of the pawn's own fork was used.
    l1->forks[1] = {node(5, 20), node(5, 30), node(5, 40)};
    game::WaypointNodeList* l2 = list(false);
    l2->nodeList = {node(0, 50)};
    // The place in this vector is the list number, the first value of `nodeIndexes(list, fork,
    // node)`. The lists must be in it before `nodeSetup()` runs.
    graph->waypoint = {l0, l1, l2};
    graph->nodeSetup();
    pawn = engine::CreateObject("Pawn");
    auto* f = engine::CreateObject("Follower");
    follower = f->AddComponent<game::WaypointFollower>();
    follower->_waypointController = graph;
    follower->followerObject = pawn;
    follower->speed = 10.0f;
    eng.runFrames(1);
  }
  engine::Engine eng;
  game::WaypointController* graph = nullptr;
  game::WaypointFollower* follower = nullptr;
  engine::GameObject* pawn = nullptr;
};

// Covers both ways of starting a follower. With no stored tile it takes the first node as its
// place in the graph but its transform is not moved; with a stored tile it is set down on that
// node.
TEST_F(Followers, PlacedOnThePawnsTileOrLeftWhereTheyStand) {
  follower->transform()->setPosition({3, 0, -4});
  follower->activateAdventureBot(std::nullopt);
  EXPECT_EQ(*follower->nodeData, game::nodeIndexes(0, 0, 0));
  EXPECT_EQ(follower->transform()->position(), (Vector3{3, 0, -4}));
  EXPECT_TRUE(follower->isActive);
  // The board counts forks from 1 and the graph from 0, so `pathCode(1, 2, 1)` becomes
  // `nodeIndexes(1, 1, 1)`, the second node of `forks[1]`, at (5, 0, 30). A straight list has fork
  // 0 in both.
  follower->activateAdventureBot(pathCode(1, 2, 1));
  EXPECT_EQ(*follower->nodeData, game::nodeIndexes(1, 1, 1)) << "fork 2 of the board is forkTwo of the graph";
  EXPECT_EQ(follower->transform()->position(), (Vector3{5, 0, 30}));
  EXPECT_EQ(follower->followPoint, (Vector3{5, 0, 30}));
}

// Each case runs one frame from a fixed setting. In the first, the z gap is 10.3 - 10 = 0.3,
// inside 0.4, so the node advances although x is 40 away; the distance rule looks at the pawn, not
// at the point.
TEST_F(Followers, ArrivalOnZAloneDistanceRuleAndNoTargetAtTheOrigin) {
  const struct {
    const char* what;
    Vector3 followerAt, pawnAt, point;
    bool moves;
    bool nextNode;
  } cases[] = {
      {"a point within 0.4 in z is reached however far in x", {0, 0, 10}, {0, 0, 10}, {40, 0, 10.3f}, true, true},
      {"the pawn 8 away: the follower waits", {0, 0, 0}, {8, 0, 0}, {0, 0, 30}, false, false},
      {"the pawn 7.99 away: it moves", {0, 0, 0}, {7.99f, 0, 0}, {0, 0, 30}, true, false},
      {"a point at the origin is no target", {0, 0, 5}, {0, 0, 5}, {0, 0, 0}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Activation comes first because it sets the follower's position and `followPoint` itself; the
    // case's values then replace them. It also puts the follower on the last node of list 0, so
    // one advance shows as list number 1.
    follower->activateAdventureBot(pathCode(0, 0, 1));
    follower->transform()->setPosition(c.followerAt);
    pawn->transform()->setPosition(c.pawnAt);
    follower->followPoint = c.point;
    // Zeroed for each case, so that any value above 0 after the frame was added in that frame. The
    // large cooldown keeps the timer from running out within it.
    follower->timer = 0;
    follower->cooldown = 100;
    eng.runFrames(1);
    EXPECT_EQ(follower->transform()->position() != c.followerAt, c.moves);
    EXPECT_EQ(follower->timer > 0, c.moves) << "the timer runs only while it moves";
    EXPECT_EQ(follower->nodeData->listNumber == 1, c.nextNode);
  }
}

// Walks the graph over its joints: from a straight list into a fork, along the fork, out of it,
// and past the end. If both forks are equally likely, 40 draws miss one of them about once in 2^39
// runs.
TEST_F(Followers, ForksAreChosenAtRandomAndTheBoardWrapsToTheStart) {
  std::set<int> forks;
  for (int i = 0; i < 40; ++i) {
    auto next = graph->getNextNodeData(game::nodeIndexes(0, 0, 1));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->listNumber, 1);
    forks.insert(next->forkIndex);
  }
  EXPECT_EQ(forks, (std::set<int>{0, 1}));
  // Within a fork the fork stays; on to a straight list it keeps its number.
  EXPECT_EQ(*graph->getNextNodeData(game::nodeIndexes(1, 1, 1)), game::nodeIndexes(1, 1, 2));
  // Node 2 is the last of fork 1, so the step goes to the first node of list 2. Fork number 1 is
  // carried along although that list has no forks.
  EXPECT_EQ(*graph->getNextNodeData(game::nodeIndexes(1, 1, 2)), game::nodeIndexes(2, 1, 0));
  // The end of the last list.
  EXPECT_FALSE(graph->getNextNodeData(game::nodeIndexes(2, 0, 0)));
  EXPECT_TRUE(eng.log().contains("Path End"));
  // Set by hand to the last node of the graph, where `getNextNodeData` has nothing to give. What
  // `callNextNode` does then depends on `adventureMode` alone, so the same start is used for both
  // modes.
  follower->nodeData = game::nodeIndexes(2, 0, 0);
  follower->callNextNode();
  EXPECT_EQ(*follower->nodeData, game::nodeIndexes(0, 0, 0)) << "board mode goes round";
  follower->adventureMode = false;
  follower->nodeData = game::nodeIndexes(2, 0, 0);
  follower->callNextNode();
  EXPECT_TRUE(follower->isReachedEnd) << "free mode stops";
  // Lists 0 to 2 exist; a list number past them yields null.
  EXPECT_EQ(graph->getNodeByIndex(game::nodeIndexes(3, 0, 0)), nullptr);
}

// Slots run one behind player indexes: `followers[1]` serves player index 2. Indexes 0 and 4 lie
// outside the bots' range of 1 to 3 and must leave this follower alone.
TEST_F(Followers, TheBotControllerMovesTheBotsOnly) {
  auto* bots = engine::CreateObject("Bots")->AddComponent<game::BotController>();
  bots->followers[1] = follower;
  // The scene binds the followers by their names, player index 1 to 3.
  const engine::TypeInfo* type = engine::TypeRegistry::find("BotController");
  ASSERT_NE(type, nullptr);
  for (const char* name : {"redFollower", "greenFollower", "yellowFollower"})
    EXPECT_NE(type->findField(name), nullptr) << name;
  // Only the green slot is filled, so the two fields must dump differently. Were both names bound
  // to one slot, the dumps would be equal.
  EXPECT_NE(type->findField("greenFollower")->dump(*bots), type->findField("redFollower")->dump(*bots));
  bots->moveBot(pathCode(0, 0, 1), 0);
  bots->moveBot(pathCode(0, 0, 1), 4);
  EXPECT_FALSE(follower->isActive);
  bots->moveBot(pathCode(0, 0, 1), 2);
  EXPECT_TRUE(follower->isActive);
  bots->disableBot(2);
  EXPECT_FALSE(follower->isActive);
  bots->moveBot(std::nullopt, 1);  // no red follower: logged, nothing moves
  EXPECT_TRUE(eng.log().containsError("no way-point follower for player index 1"));
}

// ---- dice and the camera on the real scene ----

class BoardParts : public ::testing::Test {
 protected:
  // One human is launched, so player index 0 is tapped for and 1 to 3 are bots.
  void SetUp() override {
    ASSERT_TRUE(g.launch(1));
    b = g.board();
    dice = b->_diceController.get();
    b->_UIController->StopAllCoroutines();  // the board's own start waits on its start panel: held there
  }
  // Waits by the engine's clock and not by a frame count, in whole frames, so it may pass
  // `seconds` by part of a frame.
  void run(double seconds) {
    const double end = g.eng().time().time() + seconds;
    while (g.eng().time().time() < end) g.eng().runFrames(1);
  }
  board_test::BoardGame g;
  game::AdventureGameController* b = nullptr;
  game::DiceController* dice = nullptr;
};

// A value outside the range would enlarge the set and fail too. With even odds, the chance that
// 600 draws miss a given face is (5/6)^600, about 10^-47.
TEST_F(BoardParts, DiceValuesFromOneToSix) {
  std::set<int> seen;
  for (int i = 0; i < 600; ++i) seen.insert(dice->drawValue());
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BoardParts, TheStartRollWaitsForTheHumanAndEndsOnce) {
  int ended = 0;
  dice->rollDicesSimultaneously(4, [&] { ++ended; });
  // A copy, taken before any die has rolled, so that the later comparison can show a roll does not
  // draw again. The labels already carry these numbers.
  const std::vector<int> drawn = AdventureGameData::diceDatas;
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(dice->playerDicesCorner[static_cast<std::size_t>(i)]->rollText->text(), std::to_string(drawn[static_cast<std::size_t>(i)]));
  run(8.0);  // the three bots' dice, one after another, 1 to 2 s apart, and their animations
  EXPECT_EQ(ended, 0) << "the human has not tapped";
  // Four dice were started and three bots' have finished. The end callback waits for this count to
  // run out, so the human's die alone holds it back.
  EXPECT_EQ(dice->leftToRoll, 1);
  g.eng().input().queueTap(dice->playerDicesCorner[1]->gameObject());  // a bot's die: ignored
  g.eng().input().queueTap(dice->playerDicesCorner[0]->gameObject());
  run(1.5);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(AdventureGameData::diceDatas, drawn) << "the values were fixed before the taps";
  for (const auto& d : dice->playerDicesCorner) {
    EXPECT_FALSE(d->rollText->enabled()) << "every corner label is switched off";
    EXPECT_FALSE(d->gameObject()->activeSelf());
  }
}

TEST_F(BoardParts, TurnRollsTimeScaleAndARollAgain) {
  run(1.5);
  EXPECT_FLOAT_EQ(g.eng().time().timeScale(), 1.25f) << "1 s after the scene opens";
  // Both rolls share this counter. The human's centre die is never tapped in this test, so every
  // step of the count comes from the green bot's die.
  int rolled = 0;
  dice->rollDices(0, [&] { ++rolled; });
  EXPECT_FLOAT_EQ(g.eng().time().timeScale(), 1.25f) << "a human's roll changes nothing";
  dice->rollDices(2, [&] { ++rolled; });
  EXPECT_FLOAT_EQ(g.eng().time().timeScale(), 1.7f) << "a bot's roll";
  run(4.0);
  EXPECT_EQ(rolled, 1) << "the bot's die rolled by itself; the human's waits";
  game::Dice* green = dice->playerDicesCenter[2].get();
  EXPECT_TRUE(green->gameObject()->activeSelf()) << "a centre die stays on screen";
  EXPECT_FALSE(green->_animator->enabled());
  // The first roll left the die active with its animator switched off, so this also shows that a
  // roll can start from that state. `diceDatas[2]` then holds the new value, which the label must
  // show.
  dice->rollDices(2, [&] { ++rolled; });  // the same die again, as a re-roll tile asks
  run(4.0);
  EXPECT_EQ(rolled, 2);
  EXPECT_EQ(green->rollText->text(), std::to_string(AdventureGameData::diceDatas[2]));
}

TEST_F(BoardParts, TheCameraKeepsItsHeight) {
  game::AdventureCameraController* cam = b->_cameraController.get();
  const float height = cam->transform()->position().y;
  int called = 0;
  // No frame is run before the check: a coroutine executes up to its first yield inside
  // `StartCoroutine`, and an empty tour finishes its callback in that stretch.
  cam->StartCoroutine(cam->showChests({}, [&] { ++called; }));
  EXPECT_EQ(called, 1) << "an empty tour calls back at its first step";
  // The offset is taken off the goal in x and z: 10 - 1 = 9 and 20 - 2 = 18. The y values 50 and
  // 99 are there to be ignored.
  cam->offset = {1, 50, 2};
  cam->StartCoroutine(cam->cameraMovement({10, 99, 20}, [&] { ++called; }));
  run(15.0);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(cam->transform()->position(), (Vector3{9, height, 18})) << "the glide ends exactly on its goal";
  cam->followCharacter(b->_playerControllers[3]->gameObject());
  run(10.0);
  EXPECT_FLOAT_EQ(cam->transform()->position().y, height);
}

// ---- the developer keys ----

TEST_F(BoardParts, TheReplayKeyPaysByPlaceEachTime) {
  // Places pay 10, 7, 4 and 1 keys. With three players the order is 1, 2, 0, so index 1 gains 10,
  // index 2 gains 7 and index 0, last of three, gains 4.
  const struct {
    int players;
    std::vector<int> gains;  // per player index, Red first, Blue last
  } cases[] = {{1, {1, 10, 7, 4}}, {3, {4, 10, 7}}, {2, {7, 10}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.players);
    ASSERT_TRUE(g.launch(c.players));
    for (int press = 1; press <= 2; ++press) {
      // Taken anew for each press, so the second press must add the same gains to the keys the
      // first one left.
      const std::vector<int> before = AdventureGameData::playerKeys;
      g.eng().input().queueKeyDown(engine::Key::K);
      g.eng().input().queueKeyUp(engine::Key::K);
      g.eng().runFrames(2);
      ASSERT_TRUE(g.onBoard());
      for (std::size_t i = 0; i < c.gains.size(); ++i) EXPECT_EQ(AdventureGameData::playerKeys[i], before[i] + c.gains[i]);
      EXPECT_EQ(g.board()->playerSort[0]->getPlayerIndex(), 1) << "Red moves first";
      EXPECT_FALSE(g.eng().log().containsError("finishing order"));
    }
  }
  // The last case left a two-player game without bots, so bots and four equal key counts can only
  // come from a new game started by this key.
  g.eng().input().queueKeyDown(engine::Key::L);
  g.eng().input().queueKeyUp(engine::Key::L);
  g.eng().runFrames(2);
  EXPECT_TRUE(AdventureGameData::hasBots);
  EXPECT_EQ(AdventureGameData::playerKeys, (std::vector<int>{5, 5, 5, 5}));
  EXPECT_EQ(g.eng().prefs().getInt("partyMode"), 1);
  EXPECT_EQ(g.eng().prefs().getString("gameType"), "PartyAdventure");
}

// ---- a record the board cannot play from ----

TEST(BoardBadInput, RecordsTheBoardMends) {
  // Where a game is set up, each pawn begins with 5 keys and the places pay on top: 5 + 10 = 15, 5
  // + 7 = 12, 5 + 4 = 9, 5 + 1 = 6. An unusable order is replaced by index order, which is why
  // index 0 has the most in those cases.
  const struct {
    const char* what;
    void (*setUp)();
    const char* logged;
    int players;
    std::vector<int> keys;  // after the board's start
  } cases[] = {
      {"no board game set up", [] { AdventureGameData::resetData(); }, "no board game was set up", 4, {5, 5, 5, 5}},
      {"an order naming pawns that do not exist",
       [] {
         AdventureGameData::initialize(2);
         AdventureGameData::isNewGame = false;
         AdventureGameData::playerOrder = {1, 2, 3, 0};
       },
       "does not name each of the 2 players once", 2, {15, 12}},
      {"an order that names a pawn twice",
       [] {
         // The length is right for three players, but pawn 2 stands twice and pawn 1 is absent, so
         // a check of the size alone would let it through.
         AdventureGameData::initialize(3);
         AdventureGameData::isNewGame = false;
         AdventureGameData::playerOrder = {2, 2, 0};
       },
       "does not name each of the 3 players once", 3, {15, 12, 9}},
      {"a stored tile that names no tile",
       [] {
         // The order is valid here, which leaves the stored tiles as the only thing to mend. The
         // keys by place are still paid.
         AdventureGameData::initialize(1);
         AdventureGameData::isNewGame = false;
         AdventureGameData::playerOrder = {0, 1, 2, 3};
         AdventureGameData::playerPathCodes[1] = pathCode(7, 0, 2);
         AdventureGameData::playerPathCodes[2] = pathCode(1, 0, 0);
       },
       "names no tile of this board", 4, {15, 12, 9, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    board_test::BoardGame g;
    // A stored count that no case expects, so the number of players must come from the record or
    // from the default game of four.
    g.eng().prefs().setInt("playerCount", 7);
    // Runs after the harness is built and before the reload, since the board reads the record as
    // it opens.
    c.setUp();
    ASSERT_TRUE(g.reload());
    EXPECT_TRUE(g.eng().log().containsError(c.logged));
    EXPECT_EQ(AdventureGameData::playerCount, c.players);
    EXPECT_EQ(AdventureGameData::playerKeys, c.keys);
    for (const auto& code : AdventureGameData::playerPathCodes) EXPECT_FALSE(code);
    // The game plays on: a round reaches its minigame.
    bool left = false;
    for (int f = 0; f < 30000 && !left; ++f) {
      g.frame();
      left = !g.onBoard();
    }
    EXPECT_TRUE(left);
  }
}

// The game record itself is good; only the preference disagrees with the scene being opened. All
// pawns must still be in play afterwards.
TEST(BoardBadInput, AStaleGameTypeIsSetBackToTheBoard) {
  board_test::BoardGame g;
  AdventureGameData::initialize(1);
  g.eng().prefs().setString("gameType", "Hockey");  // as after the hand-off, had the minigame not ended
  ASSERT_TRUE(g.reload());
  EXPECT_TRUE(g.eng().log().containsError("\"gameType\" is \"Hockey\" as the board opens"));
  EXPECT_EQ(g.eng().prefs().getString("gameType"), "PartyAdventure");
  for (const auto& pawn : g.board()->_playerControllers) EXPECT_TRUE(pawn->gameObject()->activeInHierarchy());
}

TEST(BoardBadInput, MissingSceneObjectsAreLoggedAndTheGameGoesOn) {
  board_test::BoardGame g;
  AdventureGameData::initialize(1);
  // Loaded directly, with no frame run until the objects below are gone, so the board meets the
  // gaps from its first frame on.
  ASSERT_TRUE(g.eng().scenes().loadNow("PartyAdventure"));
  auto* b = engine::FindComponent<game::AdventureGameController>("AdventureGame");
  b->_cameraController = nullptr;
  b->nextTurnSound.clear();
  // The camera and the sounds are only unhooked from the controller, while these two UI objects
  // are destroyed, so the references to them outlive what they point at.
  engine::Destroy(b->_UIController->minigamePopup.get());
  engine::Destroy(b->_UIController->keyEarn.get());
  bool left = false;
  for (int f = 0; f < 40000 && !left; ++f) {
    g.frame();
    left = !g.onBoard();
  }
  EXPECT_TRUE(left) << "the round still reaches its minigame";
  EXPECT_TRUE(g.eng().log().containsError("no camera (_cameraController)"));
  EXPECT_TRUE(g.eng().log().containsError("no next-turn sounds"));
  EXPECT_TRUE(g.eng().log().containsError("no minigamePopup"));
}

}  // namespace
