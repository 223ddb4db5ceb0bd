// Level: the player's level and experience in a minigame scene, on "_Scene" beside the match
// controller. The match reward passes its experience here; levels, the level bar and the
// level-up gold come with the progression, which fills this class in place. The in-match gold
// labels it shares the scene with are GoldAnimation components (gold_animation.h), refreshed
// every frame by the match controller.
#pragma once

#include "platform/engine.h"

namespace game {

class Level : public engine::Component {
  ENGINE_COMPONENT(Level)
 public:
  // The in-match experience grant of a match reward. Comes with the progression.
  virtual void xpHandlerInGame(float amount);

  static void Describe(engine::Describer<Level>& d) { d.method("xpHandlerInGame", &Level::xpHandlerInGame); }
};

}  // namespace game
