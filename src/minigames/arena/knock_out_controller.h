// KnockOutController: the per-player controller of KnockOut, on each player object "KnockOut_1" to
// "KnockOut_4".
//
// The one-button control of Sumos (spin while up, push while held) in a ring crossed by rocks
// "Rock__": a rock that strikes a player is removed and throws the player back along its
// direction; the struck player spins for a moment and then pushes on by itself. Leaving the ring
// is out for the rest of the match (the body stays under physics, three times heavier). A
// released character slides on while it spins. The calls of the match controller are virtual so
// that its tests can stand in for a player.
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

class KnockOutController : public SlotPlayer {
  ENGINE_COMPONENT(KnockOutController)
 public:
  std::optional<bool> slotInPlay() const override { return sumoActive; }
  using ShapeTraits = shape::OnlineSumoLayer<KnockOutController>;

  engine::Ref<GameController> GM;                           // the scene's match controller
  std::string tankName;                                     // the object's name, "KnockOut_1" .. "KnockOut_4"
  bool sumoActive = true;                                   // the alive flag: in the ring
  bool rotateAvailable = true;                              // spinning (button up); false while pushing
  bool rotateDirection = true;                              // the spin's sense, flipped at each press
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::GameObject> tankControlButton;
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> arrowIndicatorObj;
  engine::Ref<engine::GameObject> shadowIndicatorObj;       // hidden with the marker at death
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
  float addKnockForceFactor = 350.0f;  // half a rock's knock-back force
  bool thisKnockOutPlayerCanHitRocks = true;
  bool thisKnockOutPlayerCanForceApply = true;
  bool canAiSetterWorks = true;  // no hit reaction is waiting

  // The bots' pushing force at each difficulty (easy, normal, hard).
  static constexpr float kBotForce[3] = {50.0f, 56.0f, 60.0f};
  static constexpr const char* kRockName = "Rock__";

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Press: pushes forward while held.
  void moveTank();
  // Release: spins again, sliding on.
  void stopTank();
  void DestroyTank();
  void sumoHitObjectPlay();
  engine::Routine TankMoveSound();
  // A struck player's reaction: released, a moment's spin, then a press.
  engine::Routine hitAiSetter();
  // The rock's throw-back force, from its forward direction.
  engine::Vector3 knockForce(engine::Vector3 rockForward) const;
  // The start and score sound.
  virtual void scoreSumo();
  // The respawn in the ring for the next round.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<KnockOutController>& d) {
    d.field("GM", &KnockOutController::GM)
        .field("tankName", &KnockOutController::tankName)
        .field("thisPlayerColor", &KnockOutController::thisPlayerColor)
        .field("sumoActive", &KnockOutController::sumoActive)
        .field("rotateAvailable", &KnockOutController::rotateAvailable)
        .field("rotateDirection", &KnockOutController::rotateDirection)
        .field("m_Rigidbody", &KnockOutController::m_Rigidbody)
        .field("tankControlButton", &KnockOutController::tankControlButton)
        .field("deathParticleFX", &KnockOutController::deathParticleFX)
        .field("arrowIndicatorObj", &KnockOutController::arrowIndicatorObj)
        .field("shadowIndicatorObj", &KnockOutController::shadowIndicatorObj)
        .field("DummySumoObject", &KnockOutController::DummySumoObject)
        .field("lastCreatedDummySumo", &KnockOutController::lastCreatedDummySumo)
        .field("SumoStartPosition", &KnockOutController::SumoStartPosition)
        .field("SumoStartRotation", &KnockOutController::SumoStartRotation)
        .field("SumoForwardSpeed", &KnockOutController::SumoForwardSpeed)
        .field("SumoRotationSpeed", &KnockOutController::SumoRotationSpeed)
        .field("sumoGuyScale", &KnockOutController::sumoGuyScale)
        .field("st", &KnockOutController::st)
        .field("sumoHitSumo", &KnockOutController::sumoHitSumo)
        .field("sumoWalkSound", &KnockOutController::sumoWalkSound)
        .field("scoreSumoSound", &KnockOutController::scoreSumoSound)
        .field("hitHurtSound", &KnockOutController::hitHurtSound)
        .field("a", &KnockOutController::a)
        .field("addKnockForceFactor", &KnockOutController::addKnockForceFactor)
        .field("thisKnockOutPlayerCanHitRocks", &KnockOutController::thisKnockOutPlayerCanHitRocks)
        .field("thisKnockOutPlayerCanForceApply", &KnockOutController::thisKnockOutPlayerCanForceApply)
        .method("moveTank", &KnockOutController::moveTank)
        .method("stopTank", &KnockOutController::stopTank)
        .method("DestroyTank", &KnockOutController::DestroyTank)
        .method("sumoHitObjectPlay", &KnockOutController::sumoHitObjectPlay)
        .method("TankMoveSound", &KnockOutController::TankMoveSound)
        .method("hitAiSetter", &KnockOutController::hitAiSetter)
        .method("scoreSumo", &KnockOutController::scoreSumo)
        .method("resetSumoPlayer", &KnockOutController::resetSumoPlayer)
        .method("AI_", &KnockOutController::AI_);
  }
};

}  // namespace game
