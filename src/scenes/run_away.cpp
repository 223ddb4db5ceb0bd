// RunAway: the characters walk by joystick in the ring while rocks "Rock_" are launched across it
// from "rockSpawnPoint" on its west side. A rock that strikes a player kills it, and so does
// leaving the ring; the walls "wallCollider_" round the floor remove the rocks.
#include "minigames/arena/run_away_controller.h"
#include "minigames/arena/run_away_walls.h"
#include "scenes/player_kit.h"
#include "scenes/sumo_arena_kit.h"

namespace {

constexpr float kStartRadius = 5.0f;

engine::GameObject* RockWall(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size) {
  engine::GameObject* wall = scenes::arena::Box("wallCollider_", parent, at, size);
  wall->AddComponent<game::RunAway_Walls>();
  return wall;
}

}  // namespace

ENGINE_SCENE("RunAway", 12) {
  scenes::MinigameKitOptions options;
  options.gameTime = 90;
  options.controlsIn = game::SetupArray::SumoObjects;
  scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
  game::GameController& gc = *kit.controller;

  engine::GameObject* world = scenes::Object("Arena");
  engine::Transform* root = world->transform();
  scenes::ring::RingLayout ring;
  ring.stopFlags = 0;  // the joystick drives RunAway: no bot stops
  scenes::ring::Ring(root, ring);
  engine::GameObject* dummy = scenes::ring::CharacterTemplate(root);
  if (kit.camera) {
    kit.camera->transform()->setPosition({0.0f, 34.0f, -20.0f});
    kit.camera->transform()->setRotation(engine::Quaternion::Euler(60.0f, 0.0f, 0.0f));
  }
  const float h = ring.floorHalf;
  RockWall(root, {h + 1.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 2.0f * h + 4.0f});
  RockWall(root, {-h - 1.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 2.0f * h + 4.0f});
  RockWall(root, {0.0f, 2.0f, h + 1.0f}, {2.0f * h, 4.0f, 2.0f});
  RockWall(root, {0.0f, 2.0f, -h - 1.0f}, {2.0f * h, 4.0f, 2.0f});

  // The launcher's spawn point and its rock: a slick ball that slides along its forward (+x).
  scenes::Object("rockSpawnPoint", root, {-ring.radius - 8.0f, 1.2f, 0.0f});
  engine::GameObject* rock = scenes::Object("RockTemplate", root, {0.0f, 1.2f, -100.0f});
  rock->transform()->setRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  auto* rockBody = rock->AddComponent<engine::Rigidbody>();
  rockBody->setMass(2.5f);
  rockBody->setFreezeRotation(true);
  rockBody->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  auto* rockShape = rock->AddComponent<engine::SphereCollider>();
  rockShape->radius = 1.2f;
  rockShape->material = engine::PhysicMaterial::Create("rock", 0.0f, 0.2f);
  rock->SetActive(false);

  const engine::PhysicMaterialPtr slick = engine::PhysicMaterial::Create("sumoSkin", 0.0f, 0.1f);
  engine::Ref<game::RunAwayController>* family[4] = {&gc.RunAway_1C, &gc.RunAway_2C, &gc.RunAway_3C,
                                                     &gc.RunAway_4C};
  for (int slot = 1; slot <= 4; ++slot) {
    scenes::PlayerDesc place;
    place.prefix = "RunAway";
    place.slot = slot;
    place.parent = root;
    place.position = scenes::ring::StartOnCircle(ring.center, kStartRadius, slot);
    place.rotation = scenes::ring::FacingCenter(place.position, ring.center);
    place.colliderSize = {2.0f, 2.0f, 2.0f};
    game::RunAwayController* player = scenes::AddPlayer<game::RunAwayController>(kit, place);
    if (!player) continue;
    engine::GameObject* o = player->gameObject();
    auto* box = o->GetComponent<engine::BoxCollider>();
    box->center = {0.0f, 1.0f, 0.0f};
    box->material = slick;
    auto* body = o->GetComponent<engine::Rigidbody>();
    body->setDrag(4.0f);
    body->setFreezeRotation(true);
    player->soccerPlayerForceFactor = 30.0f;  // a human's stick; the bots' script sets its own
    player->rockPrefabs = {rock};
    player->rockSound = engine::AudioClip("rockSound", 0.5f);
    scenes::ring::RigSumoLayer(*player, dummy);
    *family[static_cast<std::size_t>(slot - 1)] = player;
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), o);
  }
}
