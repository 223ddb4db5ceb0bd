// ReflexController: the per-player controller of Reflex, on each player object "Reflex_1" to
// "Reflex_4". The match controller makes a good or a bad fish leap at random moments; a strike
// while the good fish is up scores one point, one while the bad fish is up costs two. Strikes
// spend five charges that come back one every 0.5 s, and a strike's animation locks the next one
// out for 0.2 s. The button's press is bound to `moveTank`, its release to `stopTank`; bots strike
// through `moveTank` too. The calls of the match controller are virtual so that its tests can
// stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/slot_player.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class ReflexController : public SlotPlayer {
  ENGINE_COMPONENT(ReflexController)
 public:
  std::optional<bool> slotInPlay() const override { return reflexActive; }
  using ShapeTraits = shape::ReflexLayer<ReflexController>;

  engine::Ref<GameController> GM;                       // the scene's match controller
  engine::PhysicMaterialPtr pm;                         // the box collider's grip while the button is up
  std::string tankName;                                 // "Reflex_1" .. "Reflex_4": the colour of a catch
  bool reflexActive = true;                             // the alive flag
  bool rotateAvailable = true;                          // the button is up (a strike never clears it)
  int currentAmmoCount = 5;                             // charges left, 0 to 5
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::GameObject> tankControlButton;
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> arrowIndicatorObj;
  engine::Ref<engine::GameObject> DummySumoObject;
  engine::Ref<engine::GameObject> lastCreatedDummySumo;
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;
  float tankAmmoReloadSpeed = 0.5f;                     // seconds per charge back
  engine::Vector3 sumoGuyScale = {2.5f, 2.5f, 2.5f};
  engine::Ref<engine::AudioSource> st;
  engine::AudioClip sumoHitSumo, scoreSumoSound, hitHurtSound;
  engine::Ref<engine::Animator> a;
  float lastHitSoundPlayed2 = 0.0f;                     // the last car contact sound
  bool canReflexPlayerAttack = true;                    // no strike animation running
  float reflexAttackFactor = 0.0f;                      // the strike pose ("Body_Vertical_f")
  float pushTimeFactor = 0.4f;                          // seconds after the last press to the stop

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  // A strike.
  void moveTank();
  // The release: the button is up again.
  void stopTank();
  // The start and score sound.
  virtual void scoreSumo();
  // The sound of a good catch.
  virtual void playScoreReflexPos();
  // The sound of a bad catch.
  virtual void playScoreReflexNeg();
  // Spends a charge and restarts the refill.
  void updateAmmoUI();
  engine::Routine tankAmmoReload();
  engine::Routine resetFailUI(std::string colour);
  engine::Routine checkSpammerFalse();
  engine::Routine attackReflexNum();
  engine::Routine winAnimation();
  void winAnimationPlay();
  void DestroyTank();
  void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<ReflexController>& d);
};

}  // namespace game
