// SettlingProp: a thrown prop (the chickens thrown into the pens) that has come to rest stays
// where it landed: once its speed has stayed below `restSpeed` for `restSeconds` of game time, it
// gives up its body and its collider stands as a static one, so the physics step no longer works on
// it (it still stops whatever runs into it). A prop that is knocked about before that just starts
// counting again.
#pragma once

#include "platform/engine.h"

namespace game {

class SettlingProp : public engine::Component {
  ENGINE_COMPONENT(SettlingProp)
 public:
  float restSpeed = 0.3f;
  float restSeconds = 0.3f;

  void FixedUpdate() override;

  static void Describe(engine::Describer<SettlingProp>& d) {
    d.field("restSpeed", &SettlingProp::restSpeed).field("restSeconds", &SettlingProp::restSeconds);
  }

 private:
  float still_ = 0.0f;  // game seconds at rest so far
};

}  // namespace game
