// The character layer: what the players drawn as a character (the "SumoGuy" model) share on top of
// the per-player shape, in the ring games, the one-button games, the steal family, the chase and
// ball games and the vehicles' riders: the character model cloned from its template
// at creation and at each respawn, the press that also clicks and starts the walk sound, the
// release that stops the character dead, the contact sound, the death effects and the respawn at
// the start pose.
//
// A member's fields, read by name: GM, tankName, thisPlayerColor, the alive flag of its ShapeTraits,
// rotateAvailable, rotateDirection, m_Rigidbody, tankControlButton, deathParticleFX,
// arrowIndicatorObj, DummySumoObject, lastCreatedDummySumo, SumoStartPosition, SumoStartRotation,
// sumoGuyScale, st, sumoHitSumo, sumoWalkSound, scoreSumoSound, hitHurtSound, a, lastButtonClick,
// lastButtonClick2; optionally shadowIndicatorObj (hidden with the marker at death, shown again at
// respawn).
#pragma once

#include <string>
#include <string_view>

#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game::character {

inline constexpr std::string_view kModelName = "SumoGuy";
inline constexpr std::string_view kRingName = "ColSphere";
inline constexpr std::string_view kStopFlagName = "SumoAIStopFlag";
inline constexpr std::string_view kDeathParameter = "Death_b";
inline constexpr std::string_view kWalkVolumeKey = "globalSound_playerWalkSoundPlayFactor";
inline constexpr std::string_view kHitVolumeKey = "globalSound_sumoHitObjectPlayFactor";
inline constexpr float kContactSoundGap = 0.15f;  // seconds between two contact sounds
inline constexpr float kSumosHitVolume = 0.35f;

// The integer "isMultiplayer_" (0 in the party game's matches).
int MultiplayerValue();

// The slot 1..4 of an object name "<prefix>_<n>" (exactly; "Sumo_1_Multiplayer" is not one); 0 otherwise.
int SlotOfName(std::string_view name, std::string_view prefix);
// A bot slot's object: "<prefix>_2" to "<prefix>_4".
bool IsBotSlotName(std::string_view name, std::string_view prefix);
// The contact sound's partner names: "<prefix>_1".."_4", or, online (value 1), "Sumo_<n>_Multiplayer".
bool IsContactPartner(std::string_view other, std::string_view prefix, int multiplayer);

// The bots' push force for a difficulty (easy, normal, hard) from a table; `current` otherwise.
float ForceForDifficulty(int difficulty, const float (&table)[3], float current);

// Creation and respawn: a fresh clone "SumoGuy" of the template under the player's object, at
// the model scale with identity local pose; the template is left inactive. nullptr (logged)
// without a template.
engine::GameObject* CloneModel(engine::GameObject* player, engine::GameObject* dummy, engine::Vector3 scale);

// Box collider of an object on or off (nothing without one).
void SetBoxCollider(engine::GameObject* o, bool on);
// A scene object on or off (nothing when absent).
void SetActive(const engine::Ref<engine::GameObject>& o, bool on);

template <class C>
void CreateModel(C& c) {
  if (c.lastCreatedDummySumo) engine::Destroy(c.lastCreatedDummySumo.get());
  engine::GameObject* model = CloneModel(c.gameObject(), c.DummySumoObject.get(), c.sumoGuyScale);
  c.lastCreatedDummySumo = model;
  c.a = model ? model->template GetComponent<engine::Animator>() : nullptr;
}

// The creation step: the start pose, then the model.
template <class C>
void Create(C& c) {
  c.SumoStartPosition = c.transform()->position();
  c.SumoStartRotation = c.transform()->rotation();
  CreateModel(c);
}

// The press: the shape's press, then the click of the player's colour and the walk sound.
template <class C>
bool Press(C& c) {
  if (!shape::Press(c)) return false;
  c.GM->playGameClick2(c.thisPlayerColor);
  c.StartCoroutine(shape::kWalkSoundRoutine);
  return true;
}

// Both velocities of the body to zero (nothing without a body).
template <class C>
void StopDead(C& c) {
  if (!c.m_Rigidbody) return;
  c.m_Rigidbody->setVelocity({});
  c.m_Rigidbody->setAngularVelocity({});
}

// The release: spinning again and, with `stopDead`, the character stopped where it is. Online
// (value exactly 1) a living player still spins again and stops, without the walk sound.
template <class C>
void Release(C& c, bool stopDead) {
  const int online = MultiplayerValue();
  if (online != 0) {
    if (online == 1 && shape::Alive(c)) {
      c.rotateAvailable = true;
      StopDead(c);
    }
    return;
  }
  if (!shape::Release(c)) return;
  if (stopDead) StopDead(c);
}

// The contact sound, at most once every 0.15 s of scaled time.
template <class C>
void ContactSound(C& c, float volume) {
  const float now = static_cast<float>(engine::time().time());
  if (!SoundEffectsOn() || now - c.lastButtonClick < kContactSoundGap) return;
  shape::PlaySound(c.st, c.sumoHitSumo, volume);
  c.lastButtonClick = now;
}

// The contact test: a collision with another player of the family plays the contact sound.
template <class C>
void OnContact(C& c, const engine::Collision& collision, std::string_view prefix, float volume) {
  if (!collision.gameObject) return;
  if (IsContactPartner(collision.name(), prefix, MultiplayerValue())) ContactSound(c, volume);
}

// What becomes of a dead player's body: it stays where it died (kinematic), it stays under
// physics with its mass tripled, or (the trucks, which come back) the body and the character are
// left as they are, with no death pose.
enum class DeadBody { Kinematic, TripleMass, Unchanged };

// The death effects (inside shape::DestroyOnce): "Death_b", the own box collider off, the body
// as `body` says, the hurt sound twice, the death effect shown, the markers hidden.
template <class C>
void DeathEffects(C& c, DeadBody body) {
  shape::SetSpeed(c, 0.0f);
  if (body != DeadBody::Unchanged) fx::SetBool(c.a, kDeathParameter, true);
  SetBoxCollider(c.gameObject(), false);
  if (c.m_Rigidbody && body != DeadBody::Unchanged) {
    if (body == DeadBody::Kinematic) c.m_Rigidbody->setIsKinematic(true);
    else c.m_Rigidbody->setMass(c.m_Rigidbody->mass() * 3.0f);
  }
  if (SoundEffectsOn()) {
    shape::PlaySound(c.st, c.hitHurtSound);
    shape::PlaySound(c.st, c.hitHurtSound);
  }
  SetActive(c.deathParticleFX, true);
  SetActive(c.arrowIndicatorObj, false);
  if constexpr (requires { c.shadowIndicatorObj; }) SetActive(c.shadowIndicatorObj, false);
}

// Death, once: false (nothing done) while dead or online.
template <class C>
bool Destroy(C& c, DeadBody body = DeadBody::Kinematic) {
  if (MultiplayerValue() != 0) return false;
  return shape::DestroyOnce(c, [&c, body] { DeathEffects(c, body); });
}

// The ring test: leaving "ColSphere" kills, and the tutorial hears of it (also when already dead).
template <class C>
void OnRingExit(C& c, engine::Collider& other) {
  if (MultiplayerValue() != 0 || other.gameObject()->name() != kRingName) return;
  c.DestroyTank();
  c.GM->clickTutorialDead(c.thisPlayerColor);
}

// Who gets the button back at a respawn.
enum class ButtonBack {
  SumoRule,        // the one human's (SumoObjects[0]) in a one-player match, every player's with 2-4
  Always,          // the player's own button, whoever plays it
  TwoToFourPlayers,  // the player's own button, only when two to four humans play
  Keep               // nobody's: a dead player's button stays dimmed
};

// What the respawn does with the character model.
enum class Model { Rebuild, Keep };

// The respawn: a fresh model (or the one it has, by `model`), markers back, the body back in play at `position` and the start
// rotation, the button back by `buttons`, the fail indicator cleared, alive and spinning. Returns
// false (nothing done) online.
template <class C>
bool Respawn(C& c, std::string_view prefix, engine::Vector3 position, ButtonBack buttons = ButtonBack::SumoRule,
             Model model = Model::Rebuild) {
  if (MultiplayerValue() != 0) return false;
  if (model == Model::Rebuild) CreateModel(c);
  SetActive(c.deathParticleFX, false);
  SetActive(c.arrowIndicatorObj, true);
  if constexpr (requires { c.shadowIndicatorObj; }) SetActive(c.shadowIndicatorObj, true);
  SetBoxCollider(c.gameObject(), true);
  if (c.m_Rigidbody) {
    c.m_Rigidbody->setIsKinematic(false);
    StopDead(c);
    c.m_Rigidbody->setPosition(position);
    c.m_Rigidbody->setRotation(c.SumoStartRotation);
  }
  c.transform()->setPosition(position);
  c.transform()->setRotation(c.SumoStartRotation);
  MatchPort& gm = *c.GM;
  const bool twoToFour = gm.playerCount >= 2 && gm.playerCount <= 4;
  switch (buttons) {
    case ButtonBack::SumoRule: {
      int slot = 0;
      if constexpr (requires { c.tankName; }) slot = SlotOfName(c.tankName, prefix);
      if (gm.playerCount == 1 && slot == 1) {
        if (engine::GameObject* button = gm.soloButton()) shape::RestoreButton(button);
        else engine::log().error(c.describe() + ": no button at SumoObjects[0] to give back");
      } else if (twoToFour) {
        shape::RestoreButton(c.tankControlButton.get());
      }
      break;
    }
    case ButtonBack::Always: shape::RestoreButton(c.tankControlButton.get()); break;
    case ButtonBack::TwoToFourPlayers:
      if (twoToFour) shape::RestoreButton(c.tankControlButton.get());
      break;
    case ButtonBack::Keep: break;
  }
  gm.resetFailIndicatorPlayer(c.thisPlayerColor);
  shape::Alive(c) = true;
  c.rotateAvailable = true;
  return true;
}

// One turn of the walk sound, at the volume the menu gives the players' steps.
template <class C>
engine::Routine WalkSoundTurn(C& c, bool needsHold) {
  shape::WalkSound w;
  w.clip = c.sumoWalkSound;
  w.volume = engine::prefs().getFloat(kWalkVolumeKey);
  w.needsHold = needsHold;
  w.lastTurn = &c.lastButtonClick2;
  return shape::WalkSoundTurn(c, w);
}

// One turn of the footstep loop "TankMoveSound" in the online mode ("isMultiplayer_" 1):
// `sumoWalkSound` once at full volume while alive and holding (`rotateAvailable` false), at most
// every 0.1 s and with sound effects on, then after the clip's length a new turn by name;
// otherwise a frame and the end.
template <class C>
engine::Routine OnlineWalkSoundTurn(C& c) {
  const float now = static_cast<float>(engine::time().time());
  if (MultiplayerValue() != 1 || now - c.lastButtonClick2 < shape::kWalkTurnGap || !shape::Alive(c) ||
      c.rotateAvailable || !SoundEffectsOn()) {
    co_await engine::NextFrame();
    co_return;
  }
  fx::PlayOneShot(c.st, c.sumoWalkSound, 1.0f);
  const float length = c.sumoWalkSound.length;
  co_await engine::WaitForSeconds(std::isfinite(length) && length > 0 ? length : 0.0f);
  c.StartCoroutine(shape::kWalkSoundRoutine);
  c.lastButtonClick2 = static_cast<float>(engine::time().time());
  co_await engine::NextFrame();
}

}  // namespace game::character
