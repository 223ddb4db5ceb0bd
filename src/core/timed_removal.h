// RemoveAfterSeconds: removes its object a fixed time of scaled time after it starts. Templates
// whose copies the game makes and never removes itself (the start indicators of a match) carry
// one, so that every copy ends itself.
#pragma once

#include "platform/engine.h"

namespace game {

class RemoveAfterSeconds : public engine::Component {
  ENGINE_COMPONENT(RemoveAfterSeconds)
 public:
  float seconds = 1.5f;

  void Start() override;

  static void Describe(engine::Describer<RemoveAfterSeconds>& d) { d.field("seconds", &RemoveAfterSeconds::seconds); }
};

}  // namespace game
