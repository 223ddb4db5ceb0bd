// The stage of the one-button push games (PushCars, PullTheRope, PumpUp, JumpUp): the shared
// minigame kit, a floor, the character template and the four players "PushCars_1" to
// "PushCars_4" with their rig (character "SumoGuy" and its animator, marker, death effect, sounds,
// grip material), wired as Push_1C to Push_4C and into SumoObjects (slot s at 2s-1). Each game's
// scene opens the stage with its options and adds its own props.
#pragma once

#include <array>
#include <string>

#include "minigames/race_party/push_cars_controller.h"
#include "scenes/minigame_kit.h"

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
  float forwardSpeed = 10.0f;           // SumoForwardSpeed
  engine::Vector3 floorCenter{0, -1, 0};
  engine::Vector3 floorSize{400, 2, 60};
  engine::Vector3 cameraAt{0, 60, -60};
  engine::Vector3 cameraEuler{45, 0, 0};
};

struct Stage {
  MinigameKit kit;
  game::GameController* gc = nullptr;
  engine::Transform* root = nullptr;
  std::array<game::PushCarsController*, 4> players{};
  engine::PhysicMaterialPtr slick;  // the floor's material (no friction)
};

Stage OpenStage(const StageOptions& options);

}  // namespace scenes::push
