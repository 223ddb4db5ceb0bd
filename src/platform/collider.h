// Collider components. They hold shape data; the physics world builds its shapes from them, and
// the input hit-tests buttons through an enabled box collider.
#pragma once

#include "platform/game_object.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center;
};

class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  Vector3 size = Vector3::one();
  static void Describe(Describer<BoxCollider>& d) {
    d.field("isTrigger", &BoxCollider::isTrigger).field("center", &BoxCollider::center).field("size", &BoxCollider::size);
  }
};

}  // namespace engine
