// shootingRangeTargets: a target of ShootingRange.
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class GameController;

class shootingRangeTargets : public engine::Component {
  ENGINE_COMPONENT(shootingRangeTargets)
 public:
  engine::Ref<GameController> GC;  // the scene's match controller

  static void Describe(engine::Describer<shootingRangeTargets>& d) { d.field("GC", &shootingRangeTargets::GC); }
};

}  // namespace game
