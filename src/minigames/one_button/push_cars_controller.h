// PushCarsController: the per-player controller of the four one-button push games, on each
// player object "PushCars_1" to "PushCars_4":
//   PushCars     each press shoves the character forward into its car; the first car over the
//                line "EndLine_" wins (PushCarsController2 on the car sees it)
//   PullTheRope  Blue and Green against Red and Yellow on one rope; each press pulls backwards; a
//                side whose member touches "dead_Collider" loses
//   PumpUp       each press pumps the balloon by 1.15 on every axis; the match controller ends the
//                match when a balloon passes 100
//   JumpUp       each press hops over the obstacles "Obs" that slide across the stage; an
//                obstacle that touches a player kills it; the last one left wins
// The button's press is bound to `moveTank`, its release to `stopTank`; bots press the same two.
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/match_port.h"
#include "minigames/character_fields.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class PushCarsController : public OneButtonFields {
  ENGINE_COMPONENT(PushCarsController)
 public:
  std::optional<bool> slotInPlay() const override { return sumoActive; }
  using ShapeTraits = shape::PushLayer<PushCarsController>;

  bool sumoActive = true;                                  // the alive flag (JumpUp: not hit)
  engine::Ref<engine::GameObject> thisPushCar;             // what the player's name label follows
  float SumoForwardSpeed = 10.0f;                          // the force of one press
  engine::AudioClip sumoWalkSound;
  engine::Ref<engine::GameObject> obsLeft, obsRight;       // JumpUp's obstacle templates
  bool ObsSpawnerstartWaiter = true;                       // the spawner's first wait is still due
  engine::Ref<engine::GameObject> Rope_1_4Player, Rope_2, Rope_3;
  engine::AudioClip swooshSound, boomBalloonSound;
  engine::Ref<engine::GameObject> thisBalloon;             // the PumpUp balloon; its local scale x is its size
  engine::Ref<engine::GameObject> jumpParticle;            // the landing effect's template (JumpUp)
  engine::Vector3 thisBalloonScale;                        // the balloon's target scale
  bool canJumpPlayerAttack = true;                         // no hop running
  engine::AudioClip hurtSound;                             // the losing side's sound (PullTheRope)
  float lastButtonClick = 0.0f;                            // the last step sound

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // One press.
  void moveTank();
  // The release: the button is up again and the step sound stops.
  void stopTank();
  // The start and score sound.
  virtual void scoreSumo();
  // The burst of the winning PumpUp balloon.
  virtual void boomBalloonSoundPlay();
  void disappaerBalloon();
  // Death (hit by an obstacle; DestroyTank may be bound in a scene).
  void jumpUpDead();
  void DestroyTank();
  // Back at the start pose with a fresh character.
  void resetSumoPlayer();
  void winAnimationPlay();
  void hurtSoundPlay();
  engine::Routine winAnimation();
  engine::Routine checkSpammerFalse();
  engine::Routine TankMoveSound();
  engine::Routine attackReflexNum();
  engine::Routine attackJumpNum();
  // JumpUp's obstacles, one at a time (run on the Blue player).
  engine::Routine Obs_Spawner();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<PushCarsController>& d);

 private:
  void releaseSteps();
  void ropeLost(bool blueSide);
  bool drivesBalloon_ = false;  // PumpUp: the balloon's scale was taken at the start
};

// The finish line of PushCars, on each car "SR_Veh_MuscleCar_<Colour>": the first car whose
// trigger meets "EndLine_" wins for its colour.
class PushCarsController2 : public engine::Component {
  ENGINE_COMPONENT(PushCarsController2)
 public:
  engine::Ref<MatchPort> GM;
  std::string thisPlayerColor;                  // the car's colour
  engine::Ref<engine::GameObject> thisPlayer;   // the player object that pushes this car
  engine::Ref<engine::GameObject> winnerTextObj;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Describer<PushCarsController2>& d) {
    d.field("GM", &PushCarsController2::GM)
        .field("thisPlayerColor", &PushCarsController2::thisPlayerColor)
        .field("thisPlayer", &PushCarsController2::thisPlayer)
        .field("winnerTextObj", &PushCarsController2::winnerTextObj);
  }
};

}  // namespace game
