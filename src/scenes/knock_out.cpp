// KnockOut: the Sumos ring crossed by rocks. The thrower on "RockThrower" sends a rock "Rock__"
// across the ring every one to three seconds from the start of play; a struck player flies back
// along the rock's path. The last one in the ring wins.
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/knock_out_rocks.h"
#include "scenes/sumo_arena_kit.h"

MINIGAME_SCENE(KnockOut) {
  scenes::ring::RingScene scene = scenes::ring::OpenRingScene({});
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

  scenes::ring::RingPlayer look;
  look.prefix = "KnockOut";
  look.angularDrag = 5.0f;
  look.stopSensorRadius = 1.0f;
  engine::Ref<game::KnockOutController>* family[4] = {&gc.KnockOut_1C, &gc.KnockOut_2C, &gc.KnockOut_3C,
                                                      &gc.KnockOut_4C};
  for (int slot = 1; slot <= 4; ++slot) {
    game::KnockOutController* player = scenes::ring::AddRingPlayer<game::KnockOutController>(scene, look, slot);
    if (!player) continue;
    // No match setting reaches KnockOut: the scene's own push and spin.
    player->SumoForwardSpeed = 30.0f;
    player->SumoRotationSpeed = {0.0f, 180.0f, 0.0f};
    *family[static_cast<std::size_t>(slot - 1)] = player;
  }
}
