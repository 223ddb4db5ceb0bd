// SoccerController: the per-player controller of Soccer and Hockey, on each player object
// "Soccer_1" to "Soccer_4". Players run on the joystick and move the ball only by touching it (the
// ball, `soccerBall`, kicks itself away from a player who faces it). After every goal the match
// controller puts every player back on its start spot (`resetSumoPlayer`). With one human the only
// bot that plays is "Soccer_2" (Red), which runs straight at the ball.
//
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <string>

#include "minigames/character_fields.h"
#include "minigames/player_shape.h"
#include "platform/engine.h"

namespace game {

class SoccerController : public CharacterFields {
  ENGINE_COMPONENT(SoccerController)
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<SoccerController>;
  using ObjectRef = engine::Ref<engine::GameObject>;

  std::optional<bool> slotInPlay() const override { return sumoActive; }

  std::string tankName;  // "Soccer_1" .. "Soccer_4"
  ObjectRef Joystick;    // a player without one never moves, the bot too
  float soccerPlayerForceFactor = 10.0f;
  ObjectRef ball_;         // the bot's target
  ObjectRef thisCollider;  // kept 5 units above the player
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;
  bool sumoActive = true;
  bool rotateAvailable = true;  // false from a press of the control until the next kick-off
  bool rotateDirection = true;
  engine::Vector2 lastDirectionsFor_AI_Player_2;
  engine::AudioClip sumoWalkSound, scoreSoccerWistleSound, scoreSoccerWistleEndSound, scoreGoalNetSound;
  float lastButtonClick = 0.0f;   // the last bump sound
  float lastButtonClick2 = 0.0f;  // the last walk-sound turn
  float lastButtonClick3 = 0.0f;  // the bot's last walk sound

  // ---- engine callbacks ----
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The score sound of the scoring side.
  virtual void scoreSumo();
  // The whistle at GO and at every kick-off.
  virtual void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  // The net sound of a goal.
  virtual void scoreGoalNet();
  void sumoHitObjectPlay();
  // The kick-off: back on the start spot, alive, and the bot's routine restarted.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on "Soccer_2" when one human plays.
  virtual engine::Routine AI_();
  // Press and release of the control (bindable; keys V and M are Blue's and Red's).
  void moveTank();
  void stopTank();
  void DestroyTank();
  engine::Routine TankMoveSound();

  static void Describe(engine::Describer<SoccerController>& d) {
    DescribeCharacterFields(d);
    d.field("tankName", &SoccerController::tankName)
        .field("Joystick", &SoccerController::Joystick)
        .field("soccerPlayerForceFactor", &SoccerController::soccerPlayerForceFactor)
        .field("ball_", &SoccerController::ball_)
        .field("thisCollider", &SoccerController::thisCollider)
        .field("SumoStartPosition", &SoccerController::SumoStartPosition)
        .field("SumoStartRotation", &SoccerController::SumoStartRotation)
        .field("sumoActive", &SoccerController::sumoActive)
        .field("rotateAvailable", &SoccerController::rotateAvailable)
        .field("rotateDirection", &SoccerController::rotateDirection)
        .field("lastDirectionsFor_AI_Player_2", &SoccerController::lastDirectionsFor_AI_Player_2)
        .field("sumoWalkSound", &SoccerController::sumoWalkSound)
        .field("scoreSoccerWistleSound", &SoccerController::scoreSoccerWistleSound)
        .field("scoreSoccerWistleEndSound", &SoccerController::scoreSoccerWistleEndSound)
        .field("scoreGoalNetSound", &SoccerController::scoreGoalNetSound)
        .field("lastButtonClick", &SoccerController::lastButtonClick)
        .field("lastButtonClick2", &SoccerController::lastButtonClick2)
        .field("lastButtonClick3", &SoccerController::lastButtonClick3)
        .method("scoreSumo", &SoccerController::scoreSumo)
        .method("scoreSoccerWistle", &SoccerController::scoreSoccerWistle)
        .method("scoreSoccerWistleEnd", &SoccerController::scoreSoccerWistleEnd)
        .method("scoreGoalNet", &SoccerController::scoreGoalNet)
        .method("sumoHitObjectPlay", &SoccerController::sumoHitObjectPlay)
        .method("resetSumoPlayer", &SoccerController::resetSumoPlayer)
        .method("AI_", &SoccerController::AI_)
        .method("moveTank", &SoccerController::moveTank)
        .method("stopTank", &SoccerController::stopTank)
        .method("DestroyTank", &SoccerController::DestroyTank)
        .method("TankMoveSound", &SoccerController::TankMoveSound);
  }

 private:
  int slot() const;
};

}  // namespace game
