#include "scenes/push_stage_kit.h"

#include "minigames/sumo_layer.h"
#include "scenes/player_kit.h"
#include "scenes/sumo_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::push {

Stage OpenStage(const StageOptions& options) {
  Stage stage;
  MinigameKitOptions kitOptions;
  kitOptions.gameTime = options.gameTime;
  ArenaScene arena = OpenArena(kitOptions, game::SetupArray::SumoObjects);
  stage.kit = arena.kit;
  stage.gc = stage.kit.controller;
  stage.root = arena.root;
  if (stage.kit.camera) {
    stage.kit.camera->transform()->setPosition(options.cameraAt);
    stage.kit.camera->transform()->setRotation(engine::Quaternion::Euler(options.cameraEuler));
  }
  stage.slick = engine::PhysicMaterial::Create("stageFloor", 0.0f, 0.0f);
  // Without gravity the players glide just above the floor (resting contacts cost every step).
  const engine::Vector3 floorAt = options.floorCenter - engine::Vector3{0.0f, options.gravity ? 0.0f : 0.05f, 0.0f};
  engine::GameObject* floor = arena::Box("Floor", stage.root, floorAt, options.floorSize);
  floor->GetComponent<engine::BoxCollider>()->material = stage.slick;

  engine::GameObject* dummy = ring::CharacterTemplate(stage.root);
  const engine::PhysicMaterialPtr grip = engine::PhysicMaterial::Create("pushGrip", 1.0f, 0.0f);
  for (int slot = 1; slot <= 4; ++slot) {
    PlayerDesc place;
    place.prefix = "PushCars";
    place.slot = slot;
    place.parent = stage.root;
    const auto i = static_cast<std::size_t>(slot - 1);
    place.position = options.ownPlaces ? options.places[i]
                                       : options.firstPlayerAt + options.playerStep * static_cast<float>(slot - 1);
    place.rotation = engine::Quaternion::Euler(0.0f, options.ownPlaces ? options.yaws[i] : options.playerYaw, 0.0f);
    place.colliderSize = {2.0f, 3.0f, 2.0f};
    place.mass = options.playerMass;
    place.useGravity = options.gravity;
    auto* p = AddPlayer<game::PushCarsController>(stage.kit, place);
    if (!p) continue;
    engine::GameObject* o = p->gameObject();
    auto* body = o->GetComponent<engine::Rigidbody>();
    body->setDrag(options.playerDrag);
    body->setFreezeRotation(true);
    if (!options.gravity)
      body->setConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
    o->GetComponent<engine::BoxCollider>()->center = {0.0f, 1.5f, 0.0f};
    ring::RigSumoLayer(*p, dummy);
    p->pm = grip;
    p->SumoForwardSpeed = options.forwardSpeed;
    // The character placed on the player in the editor (a respawn clones a fresh one).
    if (engine::GameObject* model = game::sumo::CloneModel(o, dummy, p->sumoGuyScale)) {
      p->lastCreatedDummySumo = model;
      p->a = model->GetComponent<engine::Animator>();
    }
    p->swooshSound = engine::AudioClip("swooshSound", 0.3f);
    p->hurtSound = engine::AudioClip("hurtSound", 0.6f);
    p->thisPushCar = o;
    stage.players[static_cast<std::size_t>(slot - 1)] = p;
    stage.gc->Push_C[static_cast<std::size_t>(slot - 1)] = p;
    PutInArray(stage.gc->SumoObjects, SlotArrayIndex(SlotRow::Second, slot), o);
  }
  return stage;
}

}  // namespace scenes::push
