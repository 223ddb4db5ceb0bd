// The ground and the view of an open arena, shared by the openers that lay one (the steal arena,
// the vehicle tracks): a floor whose top lies at a given point, solid or a picture only, and the
// kit's camera placed over it.
#pragma once

#include <string>

#include "platform/math.h"
#include "scenes/minigame_kit.h"

namespace scenes {

struct GroundOptions {
  engine::Vector3 top;                  // the middle of the floor's top face
  engine::Vector2 half{50.0f, 50.0f};   // half its size on x and z
  bool solid = true;                    // a box players stand on; false: a picture only
  std::string texture;                  // the floor's picture; empty: none
  engine::Vector3 cameraFromTop{0.0f, 90.0f, -55.0f};
  engine::Vector3 cameraEuler{60.0f, 0.0f, 0.0f};
  float viewShare = 0.0f;               // > 0: orthographic size = the larger half times this
};

// Lays the floor "ground" under the scene's root and places the kit's camera; returns the floor.
engine::GameObject* LayGround(const ArenaScene& scene, const GroundOptions& options);

}  // namespace scenes
