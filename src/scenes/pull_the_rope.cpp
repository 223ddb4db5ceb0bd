// PullTheRope: Blue and Green on the +x side against Red and Yellow on the -x side, all hanging
// on one rope by spring joints; each press pulls backwards, away from the middle, where the solid
// "dead_Collider" stands. The rope for the player count is switched on at the start.
#include <array>

#include "platform/joints.h"
#include "scenes/builders.h"
#include "scenes/push_stage_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

// The players' places: Blue and Green face -x from the +x side, Red and Yellow face +x.
constexpr std::array<engine::Vector3, 4> kPlaces = {
    engine::Vector3{7.0f, 0.0f, -1.5f}, {-7.0f, 0.0f, 1.5f}, {12.0f, 0.0f, 1.5f}, {-12.0f, 0.0f, -1.5f}};
constexpr std::array<float, 4> kYaw = {-90.0f, 90.0f, -90.0f, 90.0f};

}  // namespace

MINIGAME_SCENE(PullTheRope) {
  scenes::push::StageOptions options;
  options.gameTime = 60;
  options.playerDrag = 1.0f;
  options.floorSize = {80.0f, 2.0f, 30.0f};
  options.cameraAt = {0.0f, 40.0f, -35.0f};
  options.ownPlaces = true;
  options.places = kPlaces;
  options.yaws = kYaw;
  scenes::push::Stage<game::PushCarsController> stage = scenes::push::OpenPushStage(options, 60.0f);

  engine::GameObject* ropes[3] = {};
  const char* names[3] = {"Rope_1_4Player", "Rope_2", "Rope_3"};
  for (int i = 0; i < 3; ++i) {
    ropes[i] = scenes::Object(names[i], stage.root, {0.0f, 1.5f, 0.0f});
    auto* body = ropes[i]->AddComponent<engine::Rigidbody>();
    body->setMass(2.0f);
    body->setDrag(1.0f);
    body->setUseGravity(false);
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezePositionZ);
    // The rope only carries the pull: a small trigger, so it passes through "dead_Collider".
    auto* grip = ropes[i]->AddComponent<engine::SphereCollider>();
    grip->isTrigger = true;
    grip->radius = 0.25f;
    ropes[i]->SetActive(false);
  }
  for (int slot = 1; slot <= 4; ++slot) {
    game::PushCarsController* p = stage.players[static_cast<std::size_t>(slot - 1)];
    if (!p) continue;
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    p->m_Rigidbody->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                                   engine::RigidbodyConstraints::FreezePositionY |
                                   engine::RigidbodyConstraints::FreezePositionZ);
    p->Rope_1_4Player = ropes[0];
    p->Rope_2 = ropes[1];
    p->Rope_3 = ropes[2];
    auto* joint = p->gameObject()->AddComponent<engine::SpringJoint>();
    joint->spring = 60.0f;
    joint->damper = 4.0f;
    // Each player holds the rope where it stands at the start.
    joint->connectedAnchor = kPlaces[i] - engine::Vector3{0.0f, 1.5f, 0.0f};
  }
  scenes::arena::Box("dead_Collider", stage.root, {0.0f, 1.5f, 0.0f}, {1.0f, 6.0f, 10.0f});
  scenes::Object("ropeModel", stage.root, {0.0f, 1.5f, 0.0f});
}
