// Run: a course of 1,200 units toward -x between a floor and a ceiling ("RunMap_"), with blocks
// "Block_" on either side and boost pads "Faster_". The orthographic main camera is the run camera:
// the match controller moves it 1000 units toward -x over `runCamFloatTime` and keeps the two
// anchor triggers at its sides. Each block has a sensor of the same name in front of it (the bots
// flip when they enter one).
#include <array>

#include "match/game_controller.h"
#include "minigames/one_button/run_controller.h"
#include "platform/camera.h"
#include "platform/renderer.h"
#include "scenes/dressing_kit.h"
#include "scenes/player_kit.h"
#include "scenes/sumo_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

constexpr float kCeiling = 20.0f;     // the course's height
constexpr float kRunSpeed = 20.0f;    // the runners' speed: the camera's 1000 units ...
constexpr float kCameraTime = 50.0f;  // ... over this many seconds
constexpr float kCourseEnd = -1150.0f;
constexpr float kBlockHeight = 8.0f;
constexpr float kSensorReach = 30.0f;  // a block's sensor meets a runner this far before the block
constexpr float kSensorDepth = 1.0f;   // ... and is this thin: a runner is inside it only briefly

// An anchor trigger where the match controller keeps it beside the camera: a frame may step the
// physics before the controller first moves it, and an anchor over the start line would take
// every runner out at once.
engine::GameObject* Anchor(engine::Transform* parent, const char* name, float x) {
  engine::GameObject* a = scenes::arena::Box(name, parent, {x, 0.0f, 100.0f}, {2.0f, 200.0f, 400.0f});
  a->GetComponent<engine::BoxCollider>()->isTrigger = true;
  return a;
}

void Block(engine::Transform* parent, float x, bool onCeiling, const engine::PhysicMaterialPtr& slick) {
  const float y = onCeiling ? kCeiling - kBlockHeight / 2 : kBlockHeight / 2;
  scenes::arena::Box("Block_", parent, {x, y, 0.0f}, {4.0f, kBlockHeight, 16.0f})
      ->GetComponent<engine::BoxCollider>()
      ->material = slick;
  // The sensor spans the course's height: a runner meets it once, on whichever side it runs. Only
  // its front face matters (the bots react as they enter it).
  const float front = x + 2.0f + kSensorReach;
  engine::GameObject* sensor = scenes::arena::Box("Block_", parent, {front - kSensorDepth / 2, kCeiling / 2, 0.0f},
                                                  {kSensorDepth, kCeiling, 16.0f});
  sensor->GetComponent<engine::BoxCollider>()->isTrigger = true;
}

}  // namespace

MINIGAME_SCENE(Run) {
  scenes::MinigameKitOptions kitOptions;
  kitOptions.gameTime = 90;
  scenes::ArenaScene scene = scenes::OpenArena(kitOptions, game::SetupArray::RunObjects);
  scenes::MinigameKit& kit = scene.kit;
  game::GameController& gc = *kit.controller;
  engine::Transform* root = scene.root;
  gc.runCamFloatTime = kCameraTime;
  if (kit.camera) {
    kit.camera->transform()->setPosition({0.0f, kCeiling / 2, -60.0f});
    kit.camera->transform()->setRotation(engine::Quaternion::identity());
    if (auto* cam = kit.camera->GetComponent<engine::Camera>()) {
      cam->orthographic = true;
      cam->orthographicSize = 30.0f;
    }
    gc.runCamera = kit.camera;
  }
  using Anchors = game::CameraExtensions;  // the camera stands at x 0
  gc.deadTriggerAnchor = Anchor(root, "deadTriggerAnchor", Anchors::kRunDeadAnchorAhead);
  gc.winTriggerAnchor = Anchor(root, "winTriggerAnchor", Anchors::kRunWinAnchorAhead);
  engine::GameObject* finish = scenes::Object("FinishText", root);
  finish->SetActive(false);
  gc.winFinishTextObj = finish;

  // Runners slide along a block's face when they flip (they press into it at full speed).
  const engine::PhysicMaterialPtr slick = engine::PhysicMaterial::Create("runnerSkin", 0.0f, 0.0f);
  // The course.
  const float length = 60.0f - kCourseEnd;
  const float middle = (60.0f + kCourseEnd) / 2;
  scenes::arena::Box("RunMap_", root, {middle, -1.0f, 0.0f}, {length, 2.0f, 16.0f});
  scenes::arena::Box("RunMap_", root, {middle, kCeiling + 1.0f, 0.0f}, {length, 2.0f, 16.0f});
  // The blocks, in the editor's fixed order of sides, one every 36 units from x -60.
  constexpr std::array<bool, 8> kSides = {false, true, false, false, true, true, false, true};
  int n = 0;
  for (float x = -60.0f; x > kCourseEnd + 60.0f; x -= 36.0f, ++n) Block(root, x, kSides[static_cast<std::size_t>(n) % kSides.size()], slick);
  for (float x = -150.0f; x > kCourseEnd + 60.0f; x -= 170.0f) {
    engine::GameObject* pad = scenes::arena::Box("Faster_", root, {x, 1.0f, 0.0f}, {6.0f, 2.0f, 16.0f});
    pad->GetComponent<engine::BoxCollider>()->isTrigger = true;
  }

  for (int slot = 1; slot <= 4; ++slot) {
    scenes::PlayerDesc place;
    place.prefix = "Run";
    place.slot = slot;
    place.parent = root;
    place.position = {0.0f, 1.5f, -6.0f + 4.0f * static_cast<float>(slot - 1)};
    place.rotation = engine::Quaternion::Euler(0.0f, -90.0f, 0.0f);
    place.colliderSize = {2.0f, 3.0f, 2.0f};
    place.useGravity = false;  // the constant force is the runner's gravity
    place.pressMethod = "moveTank_2";
    place.releaseMethod = "";
    auto* runner = scenes::AddPlayer<game::RunController>(kit, place);
    if (!runner) continue;
    engine::GameObject* o = runner->gameObject();
    o->GetComponent<engine::Rigidbody>()->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                                                         engine::RigidbodyConstraints::FreezePositionZ);
    o->AddComponent<engine::ConstantForce>()->setEnabled(false);
    o->GetComponent<engine::BoxCollider>()->material = slick;
    runner->DummySumoObject = scenes::PlayerTemplate(o->transform());
    runner->arrowIndicatorObj = scenes::Object("arrowIndicator", o->transform(), {0.0f, 4.0f, 0.0f});
    runner->deathParticleFX = scenes::arena::Effect("deathParticleFX", o->transform(), {0.0f, 1.0f, 0.0f}, 24, 0.0f);
    runner->sumoHitSumo = engine::AudioClip("sumoHitSumo", 0.3f);
    runner->sumoWalkSound = engine::AudioClip("sumoWalkSound", 0.4f);
    runner->scoreSumoSound = engine::AudioClip("scoreSumoSound", 0.8f);
    runner->hitHurtSound = engine::AudioClip("hitHurtSound", 0.6f);
    runner->boostSound = engine::AudioClip("boostSound", 0.5f);
    runner->tankFiring = engine::AudioClip("tankFiring", 0.4f);
    runner->runSpeedFactor = kRunSpeed;
    gc.slots(game::Family::Run).players[static_cast<std::size_t>(slot - 1)] = runner;
    scenes::PutInArray(gc.RunObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), o);
  }
}
