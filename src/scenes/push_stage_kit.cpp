/*
 * Builds the common ground of the one-button scenes and turns the shared options into player
 * places and bodies. OpenGround has to come first, since the root, the character template and the
 * grip material it makes are handed to the players afterwards. For each slot, OpenStage then takes
 * a description from StagePlace, adds the player and passes it to SetUpStageBody. OpenPushStage
 * runs that whole sequence and then adds what the push controller needs on top.
 */
#include "scenes/push_stage_kit.h"

#include "minigames/arena/sumo_controller.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::push {

StageGround OpenGround(const StageOptions& options) {
  StageGround stage;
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
  stage.grip = engine::PhysicMaterial::Create("pushGrip", 1.0f, 0.0f);
  // Without gravity the players glide just above the floor (resting contacts cost every step).
  const engine::Vector3 floorAt = options.floorCenter - engine::Vector3{0.0f, options.gravity ? 0.0f : 0.05f, 0.0f};
  engine::GameObject* floor = arena::Box("Floor", stage.root, floorAt, options.floorSize);
  floor->GetComponent<engine::BoxCollider>()->material = stage.slick;
  stage.dummy = ring::CharacterTemplate(stage.root);
  return stage;
}

// Slots count from 1. With a step of 16 along x from -24, slot 3 stands at -24 + 16 * 2 = 8. With
// `ownPlaces` the slot indexes the four-entry arrays instead, so it must stay within 1 to 4.
PlayerDesc StagePlace(const StageOptions& options, std::string_view prefix, int slot, engine::Transform* root) {
  PlayerDesc place;
  place.prefix = std::string(prefix);
  place.slot = slot;
  place.parent = root;
  const auto i = static_cast<std::size_t>(slot - 1);
  place.position = options.ownPlaces ? options.places[i]
                                     : options.firstPlayerAt + options.playerStep * static_cast<float>(slot - 1);
  place.rotation = engine::Quaternion::Euler(0.0f, options.ownPlaces ? options.yaws[i] : options.playerYaw, 0.0f);
  place.colliderSize = {2.0f, 3.0f, 2.0f};
  place.mass = options.playerMass;
  place.useGravity = options.gravity;
  return place;
}

// The player must already carry its Rigidbody and BoxCollider, as neither is checked for null.
void SetUpStageBody(engine::GameObject* player, const StageOptions& options) {
  auto* body = player->GetComponent<engine::Rigidbody>();
  body->setDrag(options.playerDrag);
  body->setFreezeRotation(true);
  if (!options.gravity)
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
  // Half the collider's height of 3, so the box reaches from the player's origin up to 3 rather
  // than from -1.5 to 1.5.
  player->GetComponent<engine::BoxCollider>()->center = {0.0f, 1.5f, 0.0f};
}

Stage<game::PushCarsController> OpenPushStage(const StageOptions& options, float forwardSpeed) {
  Stage<game::PushCarsController> stage = OpenStage<game::PushCarsController>(options, "PushCars", game::Family::Push);
  // An absent player leaves a null entry, so index i stays slot i + 1 here and in the Sumo slots.
  for (std::size_t i = 0; i < stage.players.size(); ++i) {
    game::PushCarsController* p = stage.players[i];
    if (!p) continue;
    // The figure that falls when its side loses: the match controller's Sumos slots hold it. A
    // SumoController switched off on the player's character, lending the result its animator:
    // switched off it runs nothing, and on the character, which has no collider, it hears no
    // contact.
    if (engine::GameObject* model = p->lastCreatedDummySumo.get()) {
      auto* figure = model->AddComponent<game::SumoController>();
      figure->setEnabled(false);
      figure->a = p->a;
      figure->thisPlayerColor = p->thisPlayerColor;
      stage.gc->slots(game::Family::Sumo).players[i] = figure;
    } else {
      // The player still gets its speed and sounds below; just its Sumo slot is left unfilled.
      engine::log().error("push stage: " + p->describe() + " has no character to fall");
    }
    p->SumoForwardSpeed = forwardSpeed;
    p->swooshSound = engine::AudioClip("swooshSound", 0.3f);
    p->hurtSound = engine::AudioClip("hurtSound", 0.6f);
    // By default the player is its own push car; PushCars puts the lane's car here once the stage
    // is open.
    p->thisPushCar = p->gameObject();
  }
  return stage;
}

}  // namespace scenes::push
