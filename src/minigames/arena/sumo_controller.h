// SumoController: the per-player controller of Sumos, on each player object "Sumo_1" to "Sumo_4".
//
// The character spins on the spot while the player's button is up and walks forward, pushing,
// while it is held; a character whose collider leaves the ring "ColSphere" is out until the next
// round, when the match controller respawns every player at its start pose with a fresh model.
// Bots spin for a moment, then push straight on until a "SumoAIStopFlag" trigger stops them.
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/slot_player.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class SumoController : public SlotPlayer {
  ENGINE_COMPONENT(SumoController)
 public:
  std::optional<bool> slotInPlay() const override { return sumoActive; }
  using ShapeTraits = shape::OnlineSumoLayer<SumoController>;

  engine::Ref<GameController> GM;                           // the scene's match controller
  std::string tankName;                                     // the object's name, "Sumo_1" .. "Sumo_4"
  bool sumoActive = true;                                   // the alive flag: in the ring
  bool rotateAvailable = true;                              // spinning (button up); false while pushing
  bool rotateDirection = true;                              // the spin's sense, flipped at each press
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::GameObject> tankControlButton;
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> arrowIndicatorObj;
  engine::Ref<engine::GameObject> shadowIndicatorObj;       // not used by Sumos
  engine::Ref<engine::GameObject> DummySumoObject;          // the character template, kept inactive
  engine::Ref<engine::GameObject> lastCreatedDummySumo;     // the current model "SumoGuy"
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;
  float SumoForwardSpeed = 10.0f;                           // pushing force
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};  // spin speed, degrees per second
  engine::Vector3 sumoGuyScale = {2.5f, 2.5f, 2.5f};
  engine::Ref<engine::AudioSource> st;
  engine::AudioClip sumoHitSumo;
  engine::AudioClip sumoWalkSound;
  engine::AudioClip scoreSumoSound;
  engine::AudioClip hitHurtSound;
  engine::Ref<engine::Animator> a;  // the current model's animator
  float lastButtonClick = 0.0f;     // the last contact sound
  float lastButtonClick2 = 0.0f;    // the last turn of the walk sound
  float lastButtonClick3 = 0.0f;    // a bot's last walk sound

  // The bots' pushing force at each difficulty (easy, normal, hard).
  static constexpr float kBotForce[3] = {45.0f, 50.0f, 55.0f};

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Press: pushes forward while held.
  void moveTank();
  // Release: stops dead and spins again.
  void stopTank();
  void DestroyTank();
  void sumoHitObjectPlay();
  engine::Routine TankMoveSound();
  // The start and score sound.
  virtual void scoreSumo();
  // The respawn in the ring for the next round.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<SumoController>& d) {
    d.field("GM", &SumoController::GM)
        .field("tankName", &SumoController::tankName)
        .field("thisPlayerColor", &SumoController::thisPlayerColor)
        .field("sumoActive", &SumoController::sumoActive)
        .field("rotateAvailable", &SumoController::rotateAvailable)
        .field("rotateDirection", &SumoController::rotateDirection)
        .field("m_Rigidbody", &SumoController::m_Rigidbody)
        .field("tankControlButton", &SumoController::tankControlButton)
        .field("deathParticleFX", &SumoController::deathParticleFX)
        .field("arrowIndicatorObj", &SumoController::arrowIndicatorObj)
        .field("shadowIndicatorObj", &SumoController::shadowIndicatorObj)
        .field("DummySumoObject", &SumoController::DummySumoObject)
        .field("lastCreatedDummySumo", &SumoController::lastCreatedDummySumo)
        .field("SumoStartPosition", &SumoController::SumoStartPosition)
        .field("SumoStartRotation", &SumoController::SumoStartRotation)
        .field("SumoForwardSpeed", &SumoController::SumoForwardSpeed)
        .field("SumoRotationSpeed", &SumoController::SumoRotationSpeed)
        .field("sumoGuyScale", &SumoController::sumoGuyScale)
        .field("st", &SumoController::st)
        .field("sumoHitSumo", &SumoController::sumoHitSumo)
        .field("sumoWalkSound", &SumoController::sumoWalkSound)
        .field("scoreSumoSound", &SumoController::scoreSumoSound)
        .field("hitHurtSound", &SumoController::hitHurtSound)
        .field("a", &SumoController::a)
        .method("moveTank", &SumoController::moveTank)
        .method("stopTank", &SumoController::stopTank)
        .method("DestroyTank", &SumoController::DestroyTank)
        .method("sumoHitObjectPlay", &SumoController::sumoHitObjectPlay)
        .method("TankMoveSound", &SumoController::TankMoveSound)
        .method("scoreSumo", &SumoController::scoreSumo)
        .method("resetSumoPlayer", &SumoController::resetSumoPlayer)
        .method("AI_", &SumoController::AI_);
  }
};

}  // namespace game
