// JumpUp (loaded by name only: it has no build index): four players in a row along x; one
// obstacle at a time slides across the stage from one side or the other, and each press hops.
// The obstacle templates stand inactive at the two ends of the stage. Behind the stage's right end
// two horn cars drive up and down a side road (scenery), and the main camera holds CamBounds.
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "minigames/traffic/car_roam.h"
#include "scenes/lane_traffic_kit.h"
#include "scenes/push_stage_kit.h"
#include "scenes/tank_arena_kit.h"
#include "scenes/view_frame.h"

namespace {

constexpr float kObstacleHeight = 30.0f;

engine::GameObject* ObstacleTemplate(engine::Transform* parent, const char* name, float x) {
  engine::GameObject* o = scenes::Object(name, parent, {x, kObstacleHeight / 2, 0.0f});
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->setIsKinematic(true);
  body->setUseGravity(false);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {14.0f, kObstacleHeight, 4.0f};  // across the players' row once turned
  o->AddComponent<engine::MeshRenderer>()->mainTexture = "obstacle";
  o->SetActive(false);
  return o;
}

}  // namespace

MINIGAME_SCENE(JumpUp) {
  scenes::push::StageOptions options;
  options.gameTime = 90;
  options.firstPlayerAt = {-120.0f, 0.0f, 0.0f};
  options.playerStep = {40.0f, 0.0f, 0.0f};
  options.playerYaw = 180.0f;
  options.gravity = true;
  options.floorCenter = {-160.0f, -1.0f, 0.0f};
  options.floorSize = {520.0f, 2.0f, 30.0f};
  options.cameraEuler = {15.0f, 0.0f, 0.0f};
  scenes::push::Stage<game::PushCarsController> stage = scenes::push::OpenPushStage(options);
  game::GameController& gc = *stage.gc;
  engine::GameObject* left = ObstacleTemplate(stage.root, "obsLeft", 70.0f);
  engine::GameObject* right = ObstacleTemplate(stage.root, "obsRight", -395.0f);
  engine::GameObject* landing = scenes::arena::Effect("jumpParticle", stage.root, {}, 8, 0.6f);
  for (int slot = 1; slot <= 4; ++slot) {
    game::PushCarsController* p = stage.players[static_cast<std::size_t>(slot - 1)];
    if (!p) continue;
    p->obsLeft = left;
    p->obsRight = right;
    p->jumpParticle = landing;
    p->m_Rigidbody->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                                   engine::RigidbodyConstraints::FreezePositionX |
                                   engine::RigidbodyConstraints::FreezePositionZ);
    const engine::Vector3 at = p->transform()->localPosition();
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Extra1, slot),
                       scenes::Object("Pad_" + std::to_string(slot), stage.root, at + engine::Vector3{0, -0.5f, 0}));
  }
  scenes::traffic::BuildHornCars(stage.root, {60.0f, 0.0f, 150.0f}, {75.0f, 0.0f, 20.0f});
  stage.kit.camera->AddComponent<game::CamBounds>()->GM = &gc;
  // The row of players, their hops and the obstacles that slide through it.
  scenes::FramePlayArea(stage.kit.camera, {{-60.0f, 8.0f, 0.0f}, {70.0f, 8.0f, 8.0f}});
}
