// The board game's bot pawns. With one human the pawns of Red, Green and Yellow are bots: while a
// bot's move lasts, its pawn (a StealController in bot mode) steers at every physics step towards
// its way-point follower, a target that runs ahead of it along a graph of way-point nodes laid over
// the board's tiles. The pawn's crossing of the tiles counts its moves; when they run out the board
// stops the follower.
//
// The graph mirrors the board: list k lies along pathway k, its forks in the pathway's fork order,
// node t of a list or fork on tile t; a board position (listID, forkID, tileID) is the way-point
// position (listID, forkID - 1, tileID). A follower arrives at a point on z alone (|dz| < 0.4), so
// consecutive nodes must differ in z by more than that.
//
// BotController also rolls the bots' dice (diceSequence), one die after another.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/adventure_game_data.h"
#include "core/pawn_guide.h"
#include "platform/engine.h"

namespace game {

class AdventureGameController;
class Dice;

// A position in the way-point graph.
class nodeIndexes {
 public:
  int listNumber = 0;
  int forkIndex = 0;  // 0 forkOne .. 3 forkFour; unused on a list without forks
  int nodeIndex = 0;
  nodeIndexes() = default;
  nodeIndexes(int _listNumber, int _forkIndex, int _nodeIndex)
      : listNumber(_listNumber), forkIndex(_forkIndex), nodeIndex(_nodeIndex) {}
  bool operator==(const nodeIndexes&) const = default;
};

class WaypointNode : public engine::Component {
  ENGINE_COMPONENT(WaypointNode)
 public:
  bool straightRun = true;
  engine::Vector3 nodeSize{1.0f, 1.0f, 1.0f};
  nodeIndexes nodeData;
  int ListIndex = 0, ForkIndex = 0, NodeIndex = 0;

  void setNodeData(nodeIndexes _nodeData);
  // The node's position, or with straightRun off a random point across its width (world x).
  engine::Vector3 getRandomPoint();
  // The editor's look of a selected node: its box in red at 30 % opacity.
  static constexpr engine::Color kGizmoColor{1.0f, 0.0f, 0.0f, 0.3f};

  static void Describe(engine::Describer<WaypointNode>& d) {
    d.field("straightRun", &WaypointNode::straightRun)
        .field("nodeSize", &WaypointNode::nodeSize)
        .field("ListIndex", &WaypointNode::ListIndex)
        .field("ForkIndex", &WaypointNode::ForkIndex)
        .field("NodeIndex", &WaypointNode::NodeIndex);
  }
};

class WaypointNodeList : public engine::Component {
  ENGINE_COMPONENT(WaypointNodeList)
 public:
  using NodeArray = std::vector<engine::Ref<WaypointNode>>;
  bool HaveFork = false;
  NodeArray nodeList;
  int forkCount = 1;
  // forkOne .. forkFour, each its own described name.
  std::array<NodeArray, 4> forks;

  // The array of a fork index for a lookup (0 forkOne, 1 forkTwo, 2 forkThree, else forkFour) or
  // for stepping on (1 forkTwo, 2 forkThree, 3 forkFour, else forkOne); nodeList without forks.
  NodeArray& lookupArray(int forkIndex);
  NodeArray& walkArray(int forkIndex);

  static void Describe(engine::Describer<WaypointNodeList>& d) {
    d.field("HaveFork", &WaypointNodeList::HaveFork)
        .field("nodeList", &WaypointNodeList::nodeList)
        .field("forkCount", &WaypointNodeList::forkCount)
        .elements(std::array<std::string, 4>{"forkOne", "forkTwo", "forkThree", "forkFour"}, &WaypointNodeList::forks);
  }
};

class WaypointController : public engine::Component {
  ENGINE_COMPONENT(WaypointController)
 public:
  std::vector<engine::Ref<WaypointNodeList>> waypoint;

  void Awake() override { nodeSetup(); }
  void nodeSetup();
  // The node at a position; nullptr past the last list (and, logged, for a position naming none).
  WaypointNode* getNodeByIndex(const nodeIndexes& _nodeData);
  // Advances the position itself by one node and returns it; nullopt at the end of the last list.
  std::optional<nodeIndexes> getNextNodeData(nodeIndexes _cNodeData);

  static void Describe(engine::Describer<WaypointController>& d) {
    d.field("waypoint", &WaypointController::waypoint).method("nodeSetup", &WaypointController::nodeSetup);
  }
};

// One bot pawn's moving target.
class WaypointFollower : public engine::Component {
  ENGINE_COMPONENT(WaypointFollower)
 public:
  bool debugMode = false;
  bool adventureMode = true;  // board mode
  bool isActive = false;
  engine::Ref<WaypointController> _waypointController;
  engine::Ref<engine::GameObject> followerObject;
  float speed = 0.5f;
  float minUpdateCooldown = 1.0f, maxUpdateCooldown = 3.0f;
  float followDistance = 8.0f;
  float cooldown = 0.0f;
  std::optional<nodeIndexes> nodeData = nodeIndexes{0, 0, 0};
  waypointUpdateMethod _waypointUpdater;
  engine::Vector3 followPoint;
  bool isReachedEnd = false;
  float timer = 0.0f;

  void activateAdventureBot(const std::optional<pathCode>& _data);
  void callNextNode();
  void setNodeData(nodeIndexes _nodeData) { nodeData = _nodeData; }
  void resetToNode();
  void Start() override;
  void Update() override;

  static void Describe(engine::Describer<WaypointFollower>& d) {
    d.field("debugMode", &WaypointFollower::debugMode)
        .field("adventureMode", &WaypointFollower::adventureMode)
        .field("isActive", &WaypointFollower::isActive)
        .field("_waypointController", &WaypointFollower::_waypointController)
        .field("followerObject", &WaypointFollower::followerObject)
        .field("speed", &WaypointFollower::speed)
        .field("minUpdateCooldown", &WaypointFollower::minUpdateCooldown)
        .field("maxUpdateCooldown", &WaypointFollower::maxUpdateCooldown)
        .field("followDistance", &WaypointFollower::followDistance)
        .field("followPoint", &WaypointFollower::followPoint)
        .method("callNextNode", &WaypointFollower::callNextNode)
        .method("resetToNode", &WaypointFollower::resetToNode);
  }

 private:
  // Takes the point source and a fresh point of the current node.
  void takeNodePoint();
  bool warnedNoObject_ = false;
};

// The followers of the bot pawns of players 2, 3 and 4, and the bots' dice.
class BotController : public PawnGuide {
  ENGINE_COMPONENT(BotController)
 public:
  // The followers of player indices 1, 2 and 3: "redFollower", "greenFollower", "yellowFollower"
  // in the scene (the pawns read entry slot - 1).
  static constexpr std::array<const char*, 3> kFollowerNames{"redFollower", "greenFollower", "yellowFollower"};
  std::array<engine::Ref<WaypointFollower>, 3> followers;
  engine::Ref<AdventureGameController> _gameController;

  // The follower of a player index 1..3; nullptr for any other index (and, logged, when unset).
  WaypointFollower* followerOf(int playerIndex);
  // The follower's object, for the pawn walking after it (nothing logged).
  engine::GameObject* leaderOf(int playerIndex) const override {
    if (playerIndex < 1 || playerIndex > 3) return nullptr;
    WaypointFollower* f = followers[static_cast<std::size_t>(playerIndex - 1)].get();
    return f ? f->gameObject() : nullptr;
  }
  void moveBot(const std::optional<pathCode>& _code, int playerIndex);
  void disableBot(int playerIndex);
  void initialize(AdventureGameController* _cont);
  // The bots' dice: one after another, each 1 to 2 scaled seconds after the previous one.
  void rollDices(std::vector<Dice*> dicesToRoll);
  engine::Routine diceSequence(std::vector<engine::Ref<Dice>> dicesToRoll);

  static void Describe(engine::Describer<BotController>& d) {
    d.elements(std::array<std::string, 3>{kFollowerNames[0], kFollowerNames[1], kFollowerNames[2]},
               &BotController::followers)
        .field("_gameController", &BotController::_gameController);
  }
};

}  // namespace game
