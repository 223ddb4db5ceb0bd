/*
 * Builds a round arena and fits the bodies of the players that stand in it. Opening the scene
 * comes first, because it lays the floor, edge trigger and stop flags and stores the layout and
 * skin that fitting each player later reads. Start places and facings are plain geometry about the
 * ring's centre, worked out before a player is added, while fitting expects an object that already
 * has its box and rigidbody. Stop flags and players' sensors work as a pair: they share one
 * physics layer and one height, 1 above the ring's centre.
 */
#include "scenes/sumo_arena_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/ui_visual.h"

namespace scenes::ring {

engine::GameObject* Ring(engine::Transform* parent, const RingLayout& layout) {
  const float side = 2.0f * layout.floorHalf;
  // The slab is 1 thick, so lowering its middle by 0.5 puts its top face exactly at the height of
  // layout.center.
  const engine::Vector3 floorAt = layout.center + engine::Vector3{0.0f, -0.5f, 0.0f};
  const engine::Vector3 floorSize{side, 1.0f, side};
  if (layout.solidFloor) {
    arena::Box("ground", parent, floorAt, floorSize);
  } else {
    // The look the dressing of the solids gives the solid floor.
    auto* look = Object("ground", parent, floorAt)->AddComponent<engine::Visual>();
    look->shape = engine::VisualShape::Cube;
    look->size = floorSize;
    look->texture = "ground";
  }
  // The ring's edge is a trigger, which is not drawn: a disc of sand on the floor shows where it
  // runs.
  auto* sand = Object("ringSand", parent, layout.center + engine::Vector3{0.0f, 0.03f, 0.0f})->AddComponent<engine::Visual>();
  sand->shape = engine::VisualShape::Cylinder;
  // At 0.06 thick and centred 0.03 up, the disc rests on the floor instead of sharing its surface.
  sand->size = {2.0f * layout.radius, 0.06f, 2.0f * layout.radius};
  sand->color = {0.86f, 0.72f, 0.48f, 1.0f};
  engine::GameObject* ring = Object("ColSphere", parent, layout.center);
  auto* sphere = ring->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = layout.radius;
  if (!layout.stopBands.empty()) {
    // The flag layer itself is skipped, so flags and sensors still meet each other. Without bands
    // the collision table is left untouched.
    for (int layer = 0; layer < 32; ++layer)
      if (layer != kStopFlagLayer) engine::IgnoreLayerCollision(kStopFlagLayer, layer);
  }
  // A closed polygon needs three sides; with 2 the tangent below would blow up, and with 0 the
  // angle would divide by zero.
  const int n = std::max(layout.stopFlagsPerBand, 3);
  for (float inner : layout.stopBands) {
    const float mid = inner + 0.5f * layout.stopBandDepth;
    // Each flag a chord of the band, long enough that neighbours meet at the band's outer edge.
    const float width = 2.0f * (inner + layout.stopBandDepth) * std::tan(3.14159265f / static_cast<float>(n));
    for (int i = 0; i < n; ++i) {
      // Angles run from +z toward +x, matching yaw, so the same angle places a flag and turns its
      // thin side along the radius. For inner radius 7.5, depth 0.5 and 16 flags, each is centred
      // 7.75 out and about 3.18 wide.
      const float deg = 360.0f * static_cast<float>(i) / static_cast<float>(n);
      const float rad = deg * 3.14159265f / 180.0f;
      const engine::Vector3 at = layout.center + engine::Vector3{std::sin(rad) * mid, 1.0f, std::cos(rad) * mid};
      engine::GameObject* flag = Object("SumoAIStopFlag", parent, at);
      flag->setLayer(kStopFlagLayer);
      flag->transform()->setRotation(engine::Quaternion::Euler(0.0f, deg, 0.0f));
      auto* box = flag->AddComponent<engine::BoxCollider>();
      box->size = {width, 2.0f, layout.stopBandDepth};
      box->isTrigger = true;
    }
  }
  return ring;
}

engine::GameObject* CharacterTemplate(engine::Transform* parent) { return PlayerTemplate(parent, "DummySumoObject"); }

engine::Vector3 StartOnCircle(engine::Vector3 center, float radius, int slot, float turn) {
  // Blue and Red face each other across the ring, then Green and Yellow.
  constexpr float kAngles[4] = {180.0f, 0.0f, 90.0f, 270.0f};
  // Here angles run from +x toward +z: with radius 5 and no turn, slots 1 to 4 stand at x -5, x
  // +5, z +5 and z -5. A slot outside 1 to 4 falls back to the first place.
  const float deg = kAngles[(slot >= 1 && slot <= 4) ? slot - 1 : 0] + turn;
  const float rad = deg * 3.14159265f / 180.0f;
  return center + engine::Vector3{std::cos(rad) * radius, 0.0f, std::sin(rad) * radius};
}

engine::Quaternion FacingCenter(engine::Vector3 from, engine::Vector3 center) {
  // Height is dropped so that the result is a pure yaw. The two points must differ in x or z, or
  // there is no direction to look in.
  const engine::Vector3 d{center.x - from.x, 0.0f, center.z - from.z};
  return engine::Quaternion::LookRotation(d, engine::Vector3::up());
}

void TurnFrom(engine::Transform& player, engine::Vector3 center, float startRadius, float degrees) {
  // Blue's place is taken without any start turn. The player must stand elsewhere, which is why
  // Sumos skips slot 1.
  const engine::Vector3 blue = StartOnCircle(center, startRadius, 1);
  player.setRotation(engine::Quaternion::Euler(0.0f, degrees, 0.0f) * FacingCenter(player.position(), blue));
}

RingScene OpenRingScene(const RingSceneOptions& options) {
  RingScene scene;
  static_cast<ArenaScene&>(scene) = OpenArena(options.kit, game::SetupArray::SumoObjects);
  scene.ring = options.ring;
  Ring(scene.root, scene.ring);
  if (scene.kit.camera) {
    // The view is fixed about the world origin, not layout.center: from 34 up, a 60 degree pitch
    // meets the floor near z -0.4.
    scene.kit.camera->transform()->setPosition({0.0f, 34.0f, -20.0f});
    scene.kit.camera->transform()->setRotation(engine::Quaternion::Euler(60.0f, 0.0f, 0.0f));
  }
  scene.skin = engine::PhysicMaterial::Create("sumoSkin", options.skinFriction, 0.1f);
  return scene;
}

void FitRingBody(RingScene& scene, const RingPlayer& p, engine::GameObject* o, int slot) {
  auto* box = o->GetComponent<engine::BoxCollider>();
  // Half the 2 m box height puts its underside at the object's origin, which is at floor level.
  box->center = {0.0f, 1.0f + (p.heldAboveFloor ? kHeldClearance : 0.0f), 0.0f};
  box->material = scene.skin;
  auto* body = o->GetComponent<engine::Rigidbody>();
  body->setDrag(p.drag);
  if (p.angularDrag > 0.0f) body->setAngularDrag(p.angularDrag);
  body->setFreezeRotation(true);
  if (p.heldAboveFloor) {
    body->setUseGravity(false);
    // FreezeRotation is named again so that locking the height does not drop the rotation lock set
    // above.
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
  }
  if (p.stopSensorRadius > 0.0f) {
    engine::GameObject* sensor = Object("stopSensor", o->transform(), {0.0f, 1.0f, 0.0f});
    sensor->setLayer(kStopFlagLayer);
    auto* sphere = sensor->AddComponent<engine::SphereCollider>();
    // The radius brings the stop forward: a sensor of radius 1 reaches the flat inner face of a
    // flag at 7.5 when the player is 6.5 from the centre.
    sphere->radius = p.stopSensorRadius;
    sphere->isTrigger = true;
  }
  PutInArray(scene.kit.controller->SumoObjects, SlotArrayIndex(SlotRow::Second, slot), o);
}

}  // namespace scenes::ring
