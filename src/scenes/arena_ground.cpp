/*
 * Lays the floor first, then places the kit's camera by an offset from the same top point; a kit
 * without a camera still gets its floor.
 */
#include "scenes/arena_ground.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/tank_arena_kit.h"

namespace scenes {

engine::GameObject* LayGround(const ArenaScene& scene, const GroundOptions& options) {
  const engine::Vector2 h = options.half;
  engine::GameObject* floor = nullptr;
  if (options.solid) {
    // Centred 0.5 below top with a height of 1, so the upper face lies at top; the picture-only
    // slab does the same with 0.05 and 0.1.
    floor = arena::Box("ground", scene.root, options.top + engine::Vector3{0.0f, -0.5f, 0.0f}, {2.0f * h.x, 1.0f, 2.0f * h.y});
  } else {
    floor = Object("ground", scene.root, options.top + engine::Vector3{0.0f, -0.05f, 0.0f});
    floor->transform()->setLocalScale({2.0f * h.x, 0.1f, 2.0f * h.y});
  }
  if (!options.texture.empty()) floor->AddComponent<engine::MeshRenderer>()->mainTexture = options.texture;
  if (engine::GameObject* cam = scene.kit.camera) {
    cam->transform()->setPosition(options.top + options.cameraFromTop);
    cam->transform()->setRotation(engine::Quaternion::Euler(options.cameraEuler));
    // At 0 the camera's size is left as it was; half {50, 30} with a share of 0.5 gives 50 * 0.5 =
    // 25.
    if (options.viewShare > 0.0f)
      if (auto* c = cam->GetComponent<engine::Camera>()) c->orthographicSize = std::max(h.x, h.y) * options.viewShare;
  }
  return floor;
}

}  // namespace scenes
