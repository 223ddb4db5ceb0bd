// The field blocks of the players drawn as a character (the "SumoGuy" model): what every such
// per-player controller holds, declared once. A named controller derives from the block of its
// shape and describes the block's fields with the block's helper, then its own.
//
// CharacterFields: every character player (the ring games, Reflex, Run, the push games).
// RingFields: the ring games (Sumos, KnockOut, RunAway): spin, push, the ring's start pose.
// OneButtonFields: the one-button stage games (Reflex, the push games): the grip while the button
// is up and the idle stop.
#pragma once

#include <optional>
#include <string>

#include "core/match_port.h"
#include "core/slot_player.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class CharacterFields : public SlotPlayer {
 public:
  engine::Ref<MatchPort> GM;  // the scene's match controller
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::GameObject> tankControlButton;     // the on-screen button
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> arrowIndicatorObj;
  engine::Ref<engine::GameObject> DummySumoObject;       // the character template, kept inactive
  engine::Ref<engine::GameObject> lastCreatedDummySumo;  // the current model "SumoGuy"
  engine::Vector3 sumoGuyScale = {2.5f, 2.5f, 2.5f};
  engine::Ref<engine::AudioSource> st;
  engine::AudioClip sumoHitSumo, scoreSumoSound, hitHurtSound;
  engine::Ref<engine::Animator> a;  // the current model's animator

  engine::Ref<engine::Animator> slotAnimator() const override { return a; }

 protected:
  template <class C>
  static void DescribeCharacterFields(engine::Describer<C>& d) {
    d.field("GM", &C::GM)
        .field("thisPlayerColor", &C::thisPlayerColor)
        .field("m_Rigidbody", &C::m_Rigidbody)
        .field("tankControlButton", &C::tankControlButton)
        .field("deathParticleFX", &C::deathParticleFX)
        .field("arrowIndicatorObj", &C::arrowIndicatorObj)
        .field("DummySumoObject", &C::DummySumoObject)
        .field("lastCreatedDummySumo", &C::lastCreatedDummySumo)
        .field("sumoGuyScale", &C::sumoGuyScale)
        .field("st", &C::st)
        .field("sumoHitSumo", &C::sumoHitSumo)
        .field("scoreSumoSound", &C::scoreSumoSound)
        .field("hitHurtSound", &C::hitHurtSound)
        .field("a", &C::a);
  }
};

class RingFields : public CharacterFields {
 public:
  std::optional<bool> slotInPlay() const override { return sumoActive; }
  bool slotSetting(SlotSetting setting, float value) override {
    switch (setting) {
      case SlotSetting::ForwardSpeed: SumoForwardSpeed = value; return true;
      case SlotSetting::SpinSpeed: SumoRotationSpeed = {0.0f, value, 0.0f}; return true;
      case SlotSetting::ReloadDivisor: return false;
    }
    return false;
  }

  std::string tankName;        // the object's name, "<Game>_1" .. "<Game>_4"
  bool sumoActive = true;      // the alive flag: in the ring
  bool rotateAvailable = true; // spinning (button up); false while pushing
  bool rotateDirection = true; // the spin's sense, flipped at each press
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;
  float SumoForwardSpeed = 10.0f;                           // pushing force
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};  // spin speed, degrees per second
  engine::AudioClip sumoWalkSound;
  float lastButtonClick = 0.0f;   // the last contact sound
  float lastButtonClick2 = 0.0f;  // the last turn of the walk sound
  float lastButtonClick3 = 0.0f;  // a bot's last walk sound

 protected:
  // The block's fields and the calls every ring player answers by name.
  template <class C>
  static void DescribeRingFields(engine::Describer<C>& d) {
    DescribeCharacterFields(d);
    d.field("tankName", &C::tankName)
        .field("sumoActive", &C::sumoActive)
        .field("rotateAvailable", &C::rotateAvailable)
        .field("rotateDirection", &C::rotateDirection)
        .field("SumoStartPosition", &C::SumoStartPosition)
        .field("SumoStartRotation", &C::SumoStartRotation)
        .field("SumoForwardSpeed", &C::SumoForwardSpeed)
        .field("SumoRotationSpeed", &C::SumoRotationSpeed)
        .field("sumoWalkSound", &C::sumoWalkSound)
        .method("moveTank", &C::moveTank)
        .method("stopTank", &C::stopTank)
        .method("DestroyTank", &C::DestroyTank)
        .method("sumoHitObjectPlay", &C::sumoHitObjectPlay)
        .method("TankMoveSound", &C::TankMoveSound)
        .method("scoreSumo", &C::scoreSumo)
        .method("resetSumoPlayer", &C::resetSumoPlayer)
        .method("AI_", &C::AI_);
  }
};

class OneButtonFields : public CharacterFields {
 public:
  engine::PhysicMaterialPtr pm;  // the box collider's grip while the button is up
  bool rotateAvailable = true;   // the button is up
  engine::Vector3 SumoStartPosition;
  engine::Quaternion SumoStartRotation;
  float reflexAttackFactor = 0.0f;   // the strike or pumping pose, 0 at rest
  float lastHitSoundPlayed2 = 0.0f;  // the last car contact sound
  float pushTimeFactor = 0.4f;       // seconds after the last press to the stop

 protected:
  template <class C>
  static void DescribeOneButtonFields(engine::Describer<C>& d) {
    DescribeCharacterFields(d);
    d.field("pm", &C::pm)
        .field("rotateAvailable", &C::rotateAvailable)
        .field("SumoStartPosition", &C::SumoStartPosition)
        .field("SumoStartRotation", &C::SumoStartRotation)
        .field("reflexAttackFactor", &C::reflexAttackFactor)
        .field("lastHitSoundPlayed2", &C::lastHitSoundPlayed2)
        .field("pushTimeFactor", &C::pushTimeFactor);
  }
};

}  // namespace game
