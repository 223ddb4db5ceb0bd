// RunAwayController: the per-player controller of RunAway, on each player object "RunAway_1" to
// "RunAway_4".
//
// The characters walk by the on-screen joystick (bots pick a random direction every second or
// so) while rocks "Rock_" are launched at them from "rockSpawnPoint" by the controller on
// "RunAway_1". A rock that strikes a living player kills it, and so does leaving the ring. The
// calls of the match controller are virtual so that its tests can stand in for a player.
//
// Companions in run_away_walls.h: RunAway_Walls (walls "wallCollider_" that remove rocks) and
// DestroyParticles (an effect that removes itself when its particle system is done).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/slot_player.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class RunAwayController : public SlotPlayer {
  ENGINE_COMPONENT(RunAwayController)
 public:
  std::optional<bool> slotInPlay() const override { return sumoActive; }
  using ShapeTraits = shape::OnlineSumoLayer<RunAwayController>;

  engine::Ref<GameController> GM;  // the scene's match controller
  std::string tankName;            // the object's name, "RunAway_1" .. "RunAway_4"
  bool sumoActive = true;          // the alive flag: not hit by a rock, still in the ring
  bool rotateAvailable = true;
  bool rotateDirection = true;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::GameObject> tankControlButton;
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> arrowIndicatorObj;
  engine::Ref<engine::GameObject> DummySumoObject;
  engine::Ref<engine::GameObject> lastCreatedDummySumo;
  engine::Ref<engine::GameObject> Joystick;  // the player's joystick; the joystick branch needs it
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;
  engine::Vector3 SumoLastPosition;  // where the player was created, then where it died
  float SumoForwardSpeed = 10.0f;
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};
  engine::Vector3 sumoGuyScale = {2.5f, 2.5f, 2.5f};
  float soccerPlayerForceFactor = 10.0f;  // force per unit of stick or bot direction
  bool isStealDead = false;               // killed by a rock: the stick no longer drives
  float X = 0.0f, Y = 0.0f;               // the bot's direction (x, z)
  bool isAIAllowedMove = false;
  std::vector<engine::Ref<engine::GameObject>> rockPrefabs;  // rock templates with bodies
  bool isStealGotMoney = false;                              // allows rockSound
  engine::Ref<engine::AudioSource> st;
  engine::AudioClip sumoHitSumo, sumoWalkSound, scoreSumoSound, hitHurtSound, rockSound;
  engine::AudioClip scoreSoccerWistleSound, scoreSoccerWistleEndSound, scoreGoalNetSound;
  engine::Ref<engine::Animator> a;
  float lastButtonClick = 0.0f;
  float lastButtonClick2 = 0.0f;
  float lastButtonClick3 = 0.0f;

  static constexpr float kBotForce[3] = {45.0f, 50.0f, 55.0f};
  static constexpr const char* kRockName = "Rock_";
  static constexpr const char* kSpawnPointName = "rockSpawnPoint";

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerExit(engine::Collider& other) override;

  void moveTank();
  void stopTank();
  void DestroyTank();
  void deadSteal();
  void sumoHitObjectPlay();
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  void scoreGoalNet();
  engine::Routine TankMoveSound();
  // One launch cycle of the rocks (on "RunAway_1"), restarting itself until the match is over.
  engine::Routine spawnRocks();
  // Launches one rock now: a clone "Rock_" of a random template at "rockSpawnPoint"; nullptr
  // (logged) without templates or spawn point.
  engine::GameObject* launchRock();
  // The start sound.
  virtual void scoreSumo();
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<RunAwayController>& d) {
    d.field("GM", &RunAwayController::GM)
        .field("tankName", &RunAwayController::tankName)
        .field("thisPlayerColor", &RunAwayController::thisPlayerColor)
        .field("sumoActive", &RunAwayController::sumoActive)
        .field("rotateAvailable", &RunAwayController::rotateAvailable)
        .field("rotateDirection", &RunAwayController::rotateDirection)
        .field("m_Rigidbody", &RunAwayController::m_Rigidbody)
        .field("tankControlButton", &RunAwayController::tankControlButton)
        .field("deathParticleFX", &RunAwayController::deathParticleFX)
        .field("arrowIndicatorObj", &RunAwayController::arrowIndicatorObj)
        .field("DummySumoObject", &RunAwayController::DummySumoObject)
        .field("lastCreatedDummySumo", &RunAwayController::lastCreatedDummySumo)
        .field("Joystick", &RunAwayController::Joystick)
        .field("SumoStartPosition", &RunAwayController::SumoStartPosition)
        .field("SumoStartRotation", &RunAwayController::SumoStartRotation)
        .field("SumoLastPosition", &RunAwayController::SumoLastPosition)
        .field("SumoForwardSpeed", &RunAwayController::SumoForwardSpeed)
        .field("SumoRotationSpeed", &RunAwayController::SumoRotationSpeed)
        .field("sumoGuyScale", &RunAwayController::sumoGuyScale)
        .field("soccerPlayerForceFactor", &RunAwayController::soccerPlayerForceFactor)
        .field("isStealDead", &RunAwayController::isStealDead)
        .field("X", &RunAwayController::X)
        .field("Y", &RunAwayController::Y)
        .field("isAIAllowedMove", &RunAwayController::isAIAllowedMove)
        .field("rockPrefabs", &RunAwayController::rockPrefabs)
        .field("isStealGotMoney", &RunAwayController::isStealGotMoney)
        .field("st", &RunAwayController::st)
        .field("sumoHitSumo", &RunAwayController::sumoHitSumo)
        .field("sumoWalkSound", &RunAwayController::sumoWalkSound)
        .field("scoreSumoSound", &RunAwayController::scoreSumoSound)
        .field("hitHurtSound", &RunAwayController::hitHurtSound)
        .field("rockSound", &RunAwayController::rockSound)
        .field("scoreSoccerWistleSound", &RunAwayController::scoreSoccerWistleSound)
        .field("scoreSoccerWistleEndSound", &RunAwayController::scoreSoccerWistleEndSound)
        .field("scoreGoalNetSound", &RunAwayController::scoreGoalNetSound)
        .field("a", &RunAwayController::a)
        .method("moveTank", &RunAwayController::moveTank)
        .method("stopTank", &RunAwayController::stopTank)
        .method("DestroyTank", &RunAwayController::DestroyTank)
        .method("deadSteal", &RunAwayController::deadSteal)
        .method("sumoHitObjectPlay", &RunAwayController::sumoHitObjectPlay)
        .method("scoreSoccerWistle", &RunAwayController::scoreSoccerWistle)
        .method("scoreSoccerWistleEnd", &RunAwayController::scoreSoccerWistleEnd)
        .method("scoreGoalNet", &RunAwayController::scoreGoalNet)
        .method("TankMoveSound", &RunAwayController::TankMoveSound)
        .method("spawnRocks", &RunAwayController::spawnRocks)
        .method("scoreSumo", &RunAwayController::scoreSumo)
        .method("resetSumoPlayer", &RunAwayController::resetSumoPlayer)
        .method("AI_", &RunAwayController::AI_);
  }

 private:
  engine::Vector3 input_;  // the bot's push (X, 0, Y)
};

}  // namespace game
