// KnockOut: the Sumos ring crossed by rocks. The thrower on "RockThrower" sends a rock "Rock__"
// across the ring every one to three seconds from the start of play; a struck player flies back
// along the rock's path. The last one in the ring wins.
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/knock_out_rocks.h"
#include "scenes/player_kit.h"
#include "scenes/sumo_arena_kit.h"

namespace {

constexpr float kStartRadius = 6.0f;

}  // namespace

ENGINE_SCENE("KnockOut", 11) {
  scenes::MinigameKitOptions options;
  options.gameTime = 90;
  options.controlsIn = game::SetupArray::SumoObjects;
  scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
  game::GameController& gc = *kit.controller;

  engine::GameObject* world = scenes::Object("Arena");
  engine::Transform* root = world->transform();
  scenes::ring::RingLayout ring;
  scenes::ring::Ring(root, ring);
  engine::GameObject* dummy = scenes::ring::CharacterTemplate(root);
  if (kit.camera) {
    kit.camera->transform()->setPosition({0.0f, 34.0f, -20.0f});
    kit.camera->transform()->setRotation(engine::Quaternion::Euler(60.0f, 0.0f, 0.0f));
  }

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
  rocks->GM = kit.controller;
  rocks->rockTemplate = rock;
  rocks->center = ring.center;
  rocks->launchRadius = ring.radius + 6.0f;

  const engine::PhysicMaterialPtr slick = engine::PhysicMaterial::Create("sumoSkin", 0.0f, 0.1f);
  engine::Ref<game::KnockOutController>* family[4] = {&gc.KnockOut_1C, &gc.KnockOut_2C, &gc.KnockOut_3C,
                                                      &gc.KnockOut_4C};
  for (int slot = 1; slot <= 4; ++slot) {
    scenes::PlayerDesc place;
    place.prefix = "KnockOut";
    place.slot = slot;
    place.parent = root;
    place.position = scenes::ring::StartOnCircle(ring.center, kStartRadius, slot);
    place.rotation = scenes::ring::FacingCenter(place.position, ring.center);
    place.colliderSize = {2.0f, 2.0f, 2.0f};
    game::KnockOutController* player = scenes::AddPlayer<game::KnockOutController>(kit, place);
    if (!player) continue;
    engine::GameObject* o = player->gameObject();
    auto* box = o->GetComponent<engine::BoxCollider>();
    box->center = {0.0f, 1.0f, 0.0f};
    box->material = slick;
    auto* body = o->GetComponent<engine::Rigidbody>();
    body->setDrag(4.0f);
    body->setAngularDrag(5.0f);
    body->setFreezeRotation(true);
    // No match setting reaches KnockOut: the scene's own push and spin.
    player->SumoForwardSpeed = 30.0f;
    player->SumoRotationSpeed = {0.0f, 180.0f, 0.0f};
    scenes::ring::RigSumoLayer(*player, dummy);
    *family[static_cast<std::size_t>(slot - 1)] = player;
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), o);
  }
}
