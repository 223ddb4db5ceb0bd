// RunAway: the characters walk by joystick in a wide ring while rocks "Rock_" are launched across
// it from "rockSpawnPoint" on its west side. A rock that strikes a player kills it, and so does
// leaving the ring; the walls "wallCollider_" round the floor remove the rocks.
#include "minigames/arena/run_away_controller.h"
#include "minigames/arena/run_away_walls.h"
#include "scenes/sumo_arena_kit.h"

namespace {

engine::GameObject* RockWall(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size) {
  engine::GameObject* wall = scenes::arena::Box("wallCollider_", parent, at, size);
  wall->AddComponent<game::RunAway_Walls>();
  return wall;
}

}  // namespace

MINIGAME_SCENE(RunAway) {
  scenes::ring::RingSceneOptions options;
  options.ring.stopBands.clear();  // the joystick drives RunAway: no bot stops
  options.ring.radius = 20.0f;
  options.ring.solidFloor = false;  // the players are held at their height, the rocks fly level
  scenes::ring::RingScene scene = scenes::ring::OpenRingScene(options);
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;
  const float h = scene.ring.floorHalf;
  RockWall(root, {h + 1.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 2.0f * h + 4.0f});
  RockWall(root, {-h - 1.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 2.0f * h + 4.0f});
  RockWall(root, {0.0f, 2.0f, h + 1.0f}, {2.0f * h, 4.0f, 2.0f});
  RockWall(root, {0.0f, 2.0f, -h - 1.0f}, {2.0f * h, 4.0f, 2.0f});

  // The launcher's spawn point and its rock: a small, heavy ball that flies level along its
  // forward (+x) at the players' height, slowly enough to be dodged, across the whole ring to the
  // far wall.
  scenes::Object("rockSpawnPoint", root, {-scene.ring.radius - 8.0f, 1.2f, 0.0f});
  engine::GameObject* rock = scenes::Object("RockTemplate", root, {0.0f, 1.2f, -100.0f});
  rock->transform()->setRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  auto* rockBody = rock->AddComponent<engine::Rigidbody>();
  rockBody->setMass(11.0f);
  rockBody->setUseGravity(false);
  rockBody->setFreezeRotation(true);
  rockBody->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  auto* rockShape = rock->AddComponent<engine::SphereCollider>();
  rockShape->radius = 0.5f;
  rockShape->material = engine::PhysicMaterial::Create("rock", 0.0f, 0.2f);
  rock->SetActive(false);

  scenes::ring::RingPlayer look;
  look.prefix = "RunAway";
  // The players walk the ring slowly (heavy drag: a bot's random pushes carry it a metre or two,
  // not out of the ring). Blue starts on the rocks' line, which crosses the ring's middle from
  // the west: a player who does not move is struck before long.
  look.startRadius = 10.0f;
  look.drag = 40.0f;
  look.heldAboveFloor = true;  // beside a drag of 40 the floor's friction does not tell
  for (int slot = 1; slot <= 4; ++slot) {
    game::RunAwayController* player = scenes::ring::AddRingPlayer<game::RunAwayController>(scene, look, slot);
    if (!player) continue;
    scenes::UseStickAsControl(scene.kit, slot);
    player->soccerPlayerForceFactor = 60.0f;  // a human's stick; the bots' script sets its own
    player->rockPrefabs = {rock};
    player->rockSound = engine::AudioClip("rockSound", 0.5f);
    // The stick is the slot's control: it stands where the set-up hides an absent slot's
    // control, and a death dims it.
    engine::GameObject* stick = scene.kit.joysticks[static_cast<std::size_t>(slot - 1)];
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Button, slot), stick);
    player->tankControlButton = stick;
    gc.slots(game::Family::RunAway).players[static_cast<std::size_t>(slot - 1)] = player;
  }
}
