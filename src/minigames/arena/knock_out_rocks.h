// KnockOutRocks: the thrower of the KnockOut ring. From the start of play until the match is
// over it sends a rock "Rock__" across the ring every few seconds: a clone of its template
// launched from a random point of a circle round the ring toward a point near the middle, facing
// its direction of travel (the players' rock contact reads that direction), removed after a while.
#pragma once

#include "core/match_port.h"
#include "platform/engine.h"

namespace game {


class KnockOutRocks : public engine::Component {
  ENGINE_COMPONENT(KnockOutRocks)
 public:
  engine::Ref<MatchPort> GM;
  engine::Ref<engine::GameObject> rockTemplate;  // a body and a collider, kept inactive
  engine::Vector3 center;                        // the ring's middle
  float launchRadius = 20.0f;                    // the circle the rocks start from
  float aimSpread = 6.0f;                        // how far from the middle a rock may be aimed
  float height = 1.0f;                           // the rocks' flight height
  float minSpeed = 12.0f, maxSpeed = 18.0f;      // units per second
  float minGap = 1.0f, maxGap = 3.0f;            // seconds between two rocks
  float lifetime = 5.0f;                         // seconds a rock lives

  void Start() override;
  // One throw, then the next one started by name.
  engine::Routine throwRocks();
  // Sends one rock now; the rock, or nullptr (logged) without a template.
  engine::GameObject* throwOne();

  static void Describe(engine::Describer<KnockOutRocks>& d) {
    d.field("GM", &KnockOutRocks::GM)
        .field("rockTemplate", &KnockOutRocks::rockTemplate)
        .field("center", &KnockOutRocks::center)
        .field("launchRadius", &KnockOutRocks::launchRadius)
        .field("aimSpread", &KnockOutRocks::aimSpread)
        .field("height", &KnockOutRocks::height)
        .field("minSpeed", &KnockOutRocks::minSpeed)
        .field("maxSpeed", &KnockOutRocks::maxSpeed)
        .field("minGap", &KnockOutRocks::minGap)
        .field("maxGap", &KnockOutRocks::maxGap)
        .field("lifetime", &KnockOutRocks::lifetime)
        .method("throwRocks", &KnockOutRocks::throwRocks);
  }
};

}  // namespace game
