// SettlingProp: a thrown prop (the chickens thrown into the pens) that has come to rest stays
// where it landed: once it has lain on something (touched it in every physics step) with its speed
// below `restSpeed` for `restSeconds` of game time, it gives up its body and its collider stands as
// a static one, so the physics step no longer works on it (it still stops whatever runs into it).
// A prop in the air never counts, however slowly it moves (the top of a bounce); one that is
// knocked about before the time is up just starts counting again.
#pragma once

#include "platform/engine.h"

namespace game {

class SettlingProp : public engine::Component {
  ENGINE_COMPONENT(SettlingProp)
 public:
  float restSpeed = 0.5f;
  float restSeconds = 0.1f;

  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision&) override { touching_ = true; }
  void OnCollisionStay(const engine::Collision&) override { touching_ = true; }

  static void Describe(engine::Describer<SettlingProp>& d) {
    d.field("restSpeed", &SettlingProp::restSpeed).field("restSeconds", &SettlingProp::restSeconds);
  }

 private:
  float still_ = 0.0f;      // game seconds at rest so far
  bool touching_ = false;   // it touched something in the last physics step
};

}  // namespace game
