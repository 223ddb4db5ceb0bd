/*
 * Moves the bots' followers along a graph of way-point nodes and starts the bots' dice in turn. A
 * follower holds a position in the graph, asks WaypointController for the node there and keeps a
 * point source made from that node. Update moves it towards the current point while its pawn is
 * near; on arrival callNextNode advances the position and takes a new point. In board mode a
 * follower stands still until activateAdventureBot starts it, and disableBot stops it by clearing
 * isActive.
 */
#include "board/bot_controller.h"

#include <string>

#include "board/adventure_game_controller.h"
#include "board/dice_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WaypointNode);
ENGINE_REGISTER_COMPONENT(WaypointNodeList);
ENGINE_REGISTER_COMPONENT(WaypointController);
ENGINE_REGISTER_COMPONENT(WaypointFollower);
ENGINE_REGISTER_COMPONENT(BotController);

// ---- nodes ----

void WaypointNode::setNodeData(nodeIndexes _nodeData) {
  nodeData = _nodeData;
  ListIndex = nodeData.listNumber;
  ForkIndex = nodeData.forkIndex;
  NodeIndex = nodeData.nodeIndex;
}

engine::Vector3 WaypointNode::getRandomPoint() {
  engine::Vector3 p = transform()->position();
  // The draw spans half the width to either side: a node at x = 10 with nodeSize.x = 3 gives 8.5
  // to 11.5. The z stays the node's own, so arrival, which is judged on z, does not depend on the
  // draw.
  if (!straightRun) p.x += random().range(-nodeSize.x * 0.5f, nodeSize.x * 0.5f);
  return p;
}

WaypointNodeList::NodeArray& WaypointNodeList::lookupArray(int forkIndex) {
  if (!HaveFork) return nodeList;
  return forks[static_cast<std::size_t>(forkIndex >= 0 && forkIndex <= 2 ? forkIndex : 3)];
}

WaypointNodeList::NodeArray& WaypointNodeList::walkArray(int forkIndex) {
  if (!HaveFork) return nodeList;
  // Agrees with lookupArray for 0 to 3 and differs outside that range: -1 gives forkOne here and
  // forkFour there. Both fallbacks keep the index inside the four arrays.
  return forks[static_cast<std::size_t>(forkIndex >= 1 && forkIndex <= 3 ? forkIndex : 0)];
}

// ---- the graph ----

void WaypointController::nodeSetup() {
  for (std::size_t i = 0; i < waypoint.size(); ++i) {
    WaypointNodeList* list = waypoint[i].get();
    if (!list) {
      engine::log().error("way-points: list " + std::to_string(i) + " is missing");
      // A missing list keeps its index, so the lists after it still match their pathways.
      continue;
    }
    auto number = [&](WaypointNodeList::NodeArray& nodes, int fork) {
      for (std::size_t j = 0; j < nodes.size(); ++j)
        if (WaypointNode* n = nodes[j].get())
          n->setNodeData(nodeIndexes(static_cast<int>(i), fork, static_cast<int>(j)));
    };
    if (!list->HaveFork) {
      number(list->nodeList, 0);
      continue;
    }
    if (list->forkCount < 1 || list->forkCount > 4)
      engine::log().error("way-points: list " + std::to_string(i) + " has a fork count of " +
                          std::to_string(list->forkCount) + "; 1 to 4 are used");
    // The bound of 4 protects the forks array: a fork count of 6 is logged and four forks are
    // numbered, while a count of 0 numbers none.
    for (int f = 0; f < 4 && f < list->forkCount; ++f) number(list->forks[static_cast<std::size_t>(f)], f);
  }
}

WaypointNode* WaypointController::getNodeByIndex(const nodeIndexes& n) {
  if (n.listNumber < 0 || static_cast<std::size_t>(n.listNumber) >= waypoint.size()) return nullptr;
  WaypointNodeList* list = waypoint[static_cast<std::size_t>(n.listNumber)].get();
  if (!list) return nullptr;
  WaypointNodeList::NodeArray& nodes = list->lookupArray(n.forkIndex);
  if (n.nodeIndex < 0 || static_cast<std::size_t>(n.nodeIndex) >= nodes.size()) {
    engine::log().error("way-points: no node " + std::to_string(n.nodeIndex) + " in list " +
                        std::to_string(n.listNumber) + ", fork " + std::to_string(n.forkIndex));
    return nullptr;
  }
  // An empty slot comes back as nullptr without a log, unlike an index off the end of the array.
  return nodes[static_cast<std::size_t>(n.nodeIndex)].get();
}

std::optional<nodeIndexes> WaypointController::getNextNodeData(nodeIndexes c) {
  WaypointNodeList* list = c.listNumber >= 0 && static_cast<std::size_t>(c.listNumber) < waypoint.size()
                               ? waypoint[static_cast<std::size_t>(c.listNumber)].get()
                               : nullptr;
  // A missing list counts as having no nodes, so a position in it steps on to the next list. c is
  // a copy: the follower's position changes only when callNextNode stores the result.
  const std::size_t length = list ? list->walkArray(c.forkIndex).size() : 0;
  // With 5 nodes in the list, index 3 moves to 4, and index 4 falls through to node 0 of the next
  // list.
  if (static_cast<std::size_t>(c.nodeIndex + 1) < length) {
    ++c.nodeIndex;
    return c;
  }
  if (static_cast<std::size_t>(c.listNumber + 1) >= waypoint.size()) {
    engine::log().info("Path End");
    return std::nullopt;
  }
  c.nodeIndex = 0;
  ++c.listNumber;
  // The branch is drawn on entering a forked list: a fork count of 2 gives 0 or 1. std::max keeps
  // the range from being empty when the count is 0. On a list without forks the old index is
  // carried along and has no effect.
  if (WaypointNodeList* next = waypoint[static_cast<std::size_t>(c.listNumber)].get(); next && next->HaveFork)
    c.forkIndex = random().range(0, std::max(1, next->forkCount));
  return c;
}

// ---- the follower ----

void WaypointFollower::takeNodePoint() {
  WaypointController* graph = _waypointController.get();
  WaypointNode* node = graph && nodeData ? graph->getNodeByIndex(*nodeData) : nullptr;
  if (!node) {
    _waypointUpdater = nullptr;
    // A zero point is the mark for having no target; Update returns early on it.
    followPoint = {};
    return;
  }
  // The source holds a Ref and checks it at each call, since it outlives this method and is called
  // again at every cooldown.
  _waypointUpdater = [n = engine::Ref<WaypointNode>(node)]() -> engine::Vector3 {
    WaypointNode* p = n.get();
    return p ? p->getRandomPoint() : engine::Vector3{};
  };
  followPoint = _waypointUpdater();
}

void WaypointFollower::activateAdventureBot(const std::optional<pathCode>& data) {
  if (data) {
    // Board forks count from 1 and graph forks from 0: (3, 2, 4) becomes (3, 1, 4), which is
    // forkTwo. Fork 0 of an unforked pathway becomes -1, which a list without forks ignores.
    nodeData = nodeIndexes(data->listID, data->forkID - 1, data->tileID);
    WaypointController* graph = _waypointController.get();
    if (WaypointNode* node = graph ? graph->getNodeByIndex(*nodeData) : nullptr)
      transform()->setPosition(node->transform()->position());
  } else {
    // Without a code the follower aims at the first node but is not moved there; it sets off from
    // where it stands.
    nodeData = nodeIndexes(0, 0, 0);
  }
  takeNodePoint();
  isActive = true;
}

void WaypointFollower::callNextNode() {
  WaypointController* graph = _waypointController.get();
  nodeData = graph && nodeData ? graph->getNextNodeData(*nodeData) : std::nullopt;
  if (!nodeData) {
    if (!adventureMode) {
      isReachedEnd = true;
      return;
    }
    // In board mode the end of the last list leads back to the first node, so the path is a loop.
    // Otherwise isReachedEnd stops Update for good.
    nodeData = nodeIndexes(0, 0, 0);
  }
  takeNodePoint();
}

void WaypointFollower::resetToNode() {
  if (engine::GameObject* pawn = followerObject.get()) transform()->setPosition(pawn->transform()->position());
  takeNodePoint();
}

void WaypointFollower::Start() {
  if (!followerObject) {
    engine::log().error("Waypoint Follower needs a Following Object");
    warnedNoObject_ = true;
  }
  // A board follower gets its first point from activateAdventureBot instead.
  if (adventureMode) return;
  takeNodePoint();
  cooldown = random().range(minUpdateCooldown, maxUpdateCooldown);
}

void WaypointFollower::Update() {
  if (adventureMode && !isActive) return;
  engine::GameObject* pawn = followerObject.get();
  if (!_waypointController || !pawn || followPoint.sqrMagnitude() < 1e-10f || !nodeData || isReachedEnd) return;
  const float dt = engine::time().deltaTime();
  const engine::Vector3 here = transform()->position();
  // A pawn that has fallen followDistance or more behind holds the target in place until it
  // catches up. The timer below stands still meanwhile; debugMode lifts the wait.
  if (engine::Vector3::Distance(pawn->transform()->position(), here) >= followDistance && !debugMode) return;
  timer += dt;
  const engine::Vector3 next = engine::Vector3::MoveTowards(here, followPoint, speed * dt);
  transform()->setPosition(next);
  if (std::abs(next.z - followPoint.z) < 0.4f) callNextNode();
  // This comes after callNextNode, so a redraw due in the same frame already uses the new node. On
  // a straightRun node the redraw returns the same point as long as the node has not moved.
  if (timer >= cooldown) {
    if (_waypointUpdater) followPoint = _waypointUpdater();
    cooldown = random().range(minUpdateCooldown, maxUpdateCooldown);
    timer = 0.0f;
  }
}

// ---- the bot controller ----

WaypointFollower* BotController::followerOf(int playerIndex) {
  if (playerIndex < 1 || playerIndex > 3) return nullptr;
  WaypointFollower* f = followers[static_cast<std::size_t>(playerIndex - 1)].get();
  if (!f)
    engine::log().error("board bots: no way-point follower for player index " + std::to_string(playerIndex) + " (" +
                        kFollowerNames[static_cast<std::size_t>(playerIndex - 1)] + ")");
  return f;
}

void BotController::moveBot(const std::optional<pathCode>& _code, int playerIndex) {
  if (WaypointFollower* f = followerOf(playerIndex)) f->activateAdventureBot(_code);
}

void BotController::initialize(AdventureGameController* _cont) { _gameController = _cont; }

void BotController::disableBot(int playerIndex) {
  if (WaypointFollower* f = followerOf(playerIndex)) f->isActive = false;
}

void BotController::rollDices(std::vector<Dice*> dicesToRoll) {
  // The coroutine runs over many frames, so the raw pointers become Refs that are checked again
  // when each die's turn comes.
  std::vector<engine::Ref<Dice>> dice(dicesToRoll.begin(), dicesToRoll.end());
  StartCoroutine(diceSequence(std::move(dice)));
}

engine::Routine BotController::diceSequence(std::vector<engine::Ref<Dice>> dicesToRoll) {
  for (const engine::Ref<Dice>& die : dicesToRoll) {
    // Each wait starts once the previous die has been triggered, not when its animation has ended,
    // so the rolls can overlap.
    const float wait = random().range(1.0f, 2.0f);
    float waited = 0.0f;
    while (waited < wait) {
      waited += engine::time().deltaTime();
      co_await engine::WaitForEndOfFrame();
    }
    if (Dice* d = die.get())
      d->manuelTrigger();
    else
      engine::log().error("board bots: a bot's die is missing");
  }
  co_await engine::WaitForEndOfFrame();
}

}  // namespace game
