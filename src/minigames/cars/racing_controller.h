// RacingController: a car of the wheel-steered race, on the cars "Race_1" to "Race_4". No game type
// selects this race and the match controller holds no reference to these cars: they work in any
// scene that places them beside a GameController.
//
// While the car's SteeringWheel is held, the car moves along the wheel's angle (0: the car's
// forward, turned by the wheel), at `SumoForwardSpeed` × the step time; released, it keeps its
// velocity. The body itself always faces (0, 180°, 0) after each frame, so the wheel's direction,
// taken into the body's own axes, comes out mirrored: a wheel at 0 drives toward the world's -z.
// The model `thisCar` turns smoothly toward the driving direction. Held drive buttons (`goLeft`,
// `goRight`) push along the body's forward. The gates "CheckPoint_1" .. "CheckPoint_6" in order
// and then "FinishLine" score a lap through the match controller; leaving "ColSphere" is out,
// until `resetSumoPlayer` brings the car back at its start. Its sounds play whatever the sound
// effects switch says (but `playScoreRacing`).
#pragma once

#include <string>
#include <vector>

#include "minigames/cars/steering_wheel.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game {

class RacingController : public engine::Component {
  ENGINE_COMPONENT(RacingController)
 public:
  using ShapeTraits = shape::CharacterLayer<RacingController>;
  static constexpr int kGates = 6;

  engine::Ref<MatchPort> GM;
  std::string thisPlayerColor;
  engine::Ref<SteeringWheel> steeringWheelController;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::GameObject> thisCar;
  float defaultY = 0.0f;
  float SumoForwardSpeed = 10.0f;
  float quaRotateSpeed = 15.0f;
  float angle = 0.0f;
  engine::Vector3 lDirection;
  bool takeFirstSteerInput = false;
  bool isPressed = false;
  std::vector<bool> checkPoints;
  bool sumoActive = true, rotateAvailable = true, rotateDirection = true, raceActive = true;
  engine::Ref<engine::AudioSource> st;
  engine::Ref<engine::Animator> a;
  engine::AudioClip sumoHitSumo, sumoWalkSound, scoreSumoSound, hitHurtSound;
  engine::Ref<engine::GameObject> tankControlButton, deathParticleFX, arrowIndicatorObj;
  engine::Ref<engine::GameObject> DummySumoObject, lastCreatedDummySumo;
  engine::Vector3 sumoGuyScale{2.5f, 2.5f, 2.5f};
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void moveTank();
  void stopTank();
  void goLeft();
  void goRight();
  void stopCar();
  void DestroyTank();
  void resetSumoPlayer();
  void scoreSumo();
  void playScoreRacing();
  bool isAllCheckPointsTaken() const;
  engine::Routine AI_();
  engine::Routine TankMoveSound();

  static void Describe(engine::Describer<RacingController>& d);

 private:
  bool named() const;  // "Race_1" .. "Race_4"
  void play(const engine::AudioClip& clip, float volume = 1.0f);
};

}  // namespace game
