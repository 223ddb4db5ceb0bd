// Developer keys of the board scene, for a keyboard: L opens a new four-pawn board game (one human,
// Blue, with three bots), as the menu's party launch does for one player; K replays the board's
// return from a minigame with Red first, then the others in order, Blue last.
// mapInitializer is a second component of the board scene without fields or behaviour.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace game {

class PathwayController;

class TestModule : public engine::Component {
  ENGINE_COMPONENT(TestModule)
 public:
  engine::Ref<PathwayController> _controller;  // kept; not read

  void Update() override;
  // The order K writes for `playerCount` pawns: 1, 2, .., playerCount - 1, then 0.
  static std::vector<int> ReplayOrder(int playerCount);

  static void Describe(engine::Describer<TestModule>& d) { d.field("_controller", &TestModule::_controller); }
};

class mapInitializer : public engine::Component {
  ENGINE_COMPONENT(mapInitializer)
};

}  // namespace game
