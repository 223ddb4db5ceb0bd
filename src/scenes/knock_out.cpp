// KnockOut: a small ring crossed by rocks. The thrower on "RockThrower" sends a rock "Rock__"
// across the ring several times a second from the start of play; a struck player flies back along
// the rock's path. The last one in the ring wins. The players start close together in the middle.
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/knock_out_rocks.h"
#include "scenes/sumo_arena_kit.h"

namespace {
constexpr float kSpin = 75.0f;             // degrees a second
constexpr float kTurnBeforePlay = -271.0f;  // the spin from the scene's start to a hard bot's first press
}  // namespace

MINIGAME_SCENE(KnockOut) {
  // A small ring: a shove or a rock near its middle is enough to put a player out.
  scenes::ring::RingSceneOptions options;
  options.ring.radius = 9.0f;
  options.ring.stopBands = {6.0f, 8.5f};
  scenes::ring::RingScene scene = scenes::ring::OpenRingScene(options);
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;

  // The rock: a heavy ball flying level at the players' height.
  engine::GameObject* rock = scenes::Object("RockTemplate", root, {0.0f, 1.0f, 0.0f});
  auto* rockBody = rock->AddComponent<engine::Rigidbody>();
  rockBody->setMass(3.0f);
  rockBody->setUseGravity(false);
  rockBody->setFreezeRotation(true);
  rockBody->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  rock->AddComponent<engine::SphereCollider>()->radius = 0.9f;
  rock->SetActive(false);
  engine::GameObject* thrower = scenes::Object("RockThrower", root);
  auto* rocks = thrower->AddComponent<game::KnockOutRocks>();
  rocks->GM = &gc;
  rocks->rockTemplate = rock;
  rocks->center = scene.ring.center;
  rocks->launchRadius = scene.ring.radius + 6.0f;
  rocks->minGap = 0.25f;  // a rock every quarter to three quarters of a second, near the middle
  rocks->maxGap = 0.75f;
  rocks->aimSpread = 2.0f;

  scenes::ring::RingPlayer look;
  look.prefix = "KnockOut";
  look.angularDrag = 5.0f;
  look.stopSensorRadius = 1.0f;
  look.startRadius = 3.0f;
  for (int slot = 1; slot <= 4; ++slot) {
    game::KnockOutController* player = scenes::ring::AddRingPlayer<game::KnockOutController>(scene, look, slot);
    if (!player) continue;
    // No match setting reaches KnockOut: the scene's own push and spin.
    player->SumoForwardSpeed = 30.0f;
    player->SumoRotationSpeed = {0.0f, kSpin, 0.0f};
    // Red, Green and Yellow start turned so that their spin through the count-down (3.6 s at 75
    // degrees a second, to the first press of a hard bot) brings them round to face Blue's place.
    if (slot > 1) {
      const engine::Vector3 blue = scenes::ring::StartOnCircle(scene.ring.center, look.startRadius, 1);
      player->transform()->setRotation(engine::Quaternion::Euler(0.0f, kTurnBeforePlay, 0.0f) *
                                       scenes::ring::FacingCenter(player->transform()->position(), blue));
    }
    gc.KnockOut_C[static_cast<std::size_t>(slot - 1)] = player;
  }
}
