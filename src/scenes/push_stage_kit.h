// The stage of the one-button games (PushCars, PullTheRope, PumpUp, JumpUp, Reflex): the shared
// minigame kit, a floor, the character template and the four players "<prefix>_1" to
// "<prefix>_4" with their rig (character "SumoGuy" and its animator, marker, death effect, sounds,
// grip material), wired into the match controller's family and into SumoObjects (slot s at 2s-1).
// Each game's scene opens the stage with its options and adds its own props.
#pragma once

#include <array>
#include <string>

#include "match/game_controller.h"
#include "minigames/one_button/push_cars_controller.h"
#include "minigames/character_layer.h"
#include "scenes/minigame_kit.h"
#include "scenes/player_kit.h"
#include "scenes/sumo_arena_kit.h"

namespace scenes::push {

struct StageOptions {
  int gameTime = 60;
  engine::Vector3 firstPlayerAt;        // slot 1's place
  engine::Vector3 playerStep{0, 0, 8};  // from one slot's place to the next
  float playerYaw = -90.0f;             // the players face -x
  // Places and headings of their own per slot (PullTheRope's two sides); used when `ownPlaces`.
  bool ownPlaces = false;
  std::array<engine::Vector3, 4> places{};
  std::array<float, 4> yaws{};
  bool gravity = false;                 // JumpUp: players fall back after a hop
  float playerMass = 1.0f;
  float playerDrag = 0.5f;
  engine::Vector3 floorCenter{0, -1, 0};
  engine::Vector3 floorSize{400, 2, 60};
  engine::Vector3 cameraAt{0, 60, -60};
  engine::Vector3 cameraEuler{45, 0, 0};
};

// The shared part of a stage.
struct StageGround {
  MinigameKit kit;
  game::GameController* gc = nullptr;
  engine::Transform* root = nullptr;
  engine::GameObject* dummy = nullptr;  // the character template
  engine::PhysicMaterialPtr slick;      // the floor's material (no friction)
  engine::PhysicMaterialPtr grip;       // the players' `pm`
};
StageGround OpenGround(const StageOptions& options);
// Slot `slot`'s place and heading by the options.
PlayerDesc StagePlace(const StageOptions& options, std::string_view prefix, int slot, engine::Transform* root);
// The body of a stage player (drag, no tipping, and without gravity no height change).
void SetUpStageBody(engine::GameObject* player, const StageOptions& options);

template <class C>
struct Stage : StageGround {
  std::array<C*, 4> players{};
};

template <class C>
Stage<C> OpenStage(const StageOptions& options, std::string_view prefix, game::Family family) {
  Stage<C> stage;
  static_cast<StageGround&>(stage) = OpenGround(options);
  for (int slot = 1; slot <= 4; ++slot) {
    C* p = AddPlayer<C>(stage.kit, StagePlace(options, prefix, slot, stage.root));
    if (!p) continue;
    engine::GameObject* o = p->gameObject();
    SetUpStageBody(o, options);
    p->DummySumoObject = stage.dummy;
    p->arrowIndicatorObj = Object("arrowIndicator", o->transform(), {0.0f, 4.5f, 0.0f});
    p->deathParticleFX = arena::Effect("deathParticleFX", o->transform(), {0.0f, 1.0f, 0.0f}, 24, 0.0f);
    p->pm = stage.grip;
    p->sumoHitSumo = engine::AudioClip("sumoHitSumo", 0.3f);
    p->scoreSumoSound = engine::AudioClip("scoreSumoSound", 0.8f);
    p->hitHurtSound = engine::AudioClip("hitHurtSound", 0.6f);
    if constexpr (requires { p->sumoWalkSound; }) p->sumoWalkSound = engine::AudioClip("sumoWalkSound", 0.4f);
    // The character placed on the player in the editor (a respawn clones a fresh one).
    if (engine::GameObject* model = game::character::CloneModel(o, stage.dummy, p->sumoGuyScale)) {
      p->lastCreatedDummySumo = model;
      p->a = model->template GetComponent<engine::Animator>();
    }
    stage.players[static_cast<std::size_t>(slot - 1)] = p;
    stage.gc->slots(family).players[static_cast<std::size_t>(slot - 1)] = p;
    PutInArray(stage.gc->SumoObjects, SlotArrayIndex(SlotRow::Second, slot), o);
  }
  return stage;
}

// The stage of the four push games: PushCars_1 .. _4 as Push_1C .. _4C, each press worth
// `forwardSpeed`, with the swoosh and hurt sounds and the name label on the player.
Stage<game::PushCarsController> OpenPushStage(const StageOptions& options, float forwardSpeed = 10.0f);

}  // namespace scenes::push
