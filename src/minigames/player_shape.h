// The shape every per-player controller shares, written once.
//
// The per-player controller classes (TankController, SumoController, RunAwayController, ...) drive
// one player object each. Each derives from the match's port `SlotPlayer` through the field block
// of its shape (TankFields, CharacterFields, RingFields, OneButtonFields, VehicleFields), which
// keeps the fields under the game's names and describes them. What they share in behaviour lives
// here as function templates over the controller class, which read those fields by name:
//
//   GM, thisPlayerColor                      every member
//   rotateAvailable, rotateDirection,        the rotate-and-go control (and the walk sound's hold
//   m_Rigidbody                              test)
//   tankControlButton                        death (the dimmed button)
//   st, lastButtonClick3                     the walk sound
//   Joystick, soccerPlayerForceFactor        the joystick control
//   a                                        optional: where the class has an animator, the
//                                            controls set its float "Speed_f" (0 / 0.6)
//   lastDirectionsFor_AI_Player_             the bots' stored steering directions
//                                            (`BotDirections`, fields "..._2" .. "..._4")
//
// The few things that differ between families are told by the class's nested `ShapeTraits`,
// normally one of the layers below, with a member overridden where a class differs:
//
//   TankLayer<C>        alive flag `tankActive`, spin speed `TankRotationSpeed`, a dead player's
//                       button at alpha 0.07, every press (bots' too) ticks the tutorial, death
//                       first sends clickTutorialDead, no "isMultiplayer_" guard
//   CharacterLayer<C>   alive flag `sumoActive`, spin speed `SumoRotationSpeed`, dead button at
//                       0.35, only a human's press ticks the tutorial, no guard
//   OnlineCharacterLayer<C>
//                       CharacterLayer with the "isMultiplayer_" guard: while that key is not 0
//                       the press, release, physics steps, death and walk sound do nothing (a
//                       member with a reduced online branch runs it before calling in)
//   PushLayer<C>, ReflexLayer<C>, RunLayer<C>, VehicleLayer<C>   the party games' (see below)
//
// A rotate-and-go member, in its header and source:
//
//   class TankController : public TankPlayer<TankController> {
//     ENGINE_COMPONENT(TankController)
//    public:
//     using ShapeTraits = shape::TankLayer<TankController>;
//     // ... the fields, public, each listed in Describe ...
//     void FixedUpdate() override;
//     void moveTank();
//     void stopTank();
//     void DestroyTank();
//     engine::Routine TankMoveSound();
//     // Describe: .method("moveTank", ...).method("stopTank", ...).method("TankMoveSound", ...)
//   };
//
//   void TankController::FixedUpdate() {
//     shape::RotateAndGoStep(*this, [this](float dt) { shape::TankDrive(*this, dt); });
//   }
//   void TankController::moveTank() {
//     if (!shape::Press(*this)) return;  // dead: a press does nothing
//     fire();                            // the member's own press action
//   }
//   void TankController::stopTank() { shape::Release(*this); }
//   void TankController::DestroyTank() {
//     shape::DestroyOnce(*this, [this] { wreck(); });  // the member's death effects
//   }
//   engine::Routine TankController::TankMoveSound() {
//     return shape::WalkSoundTurn(*this, {tankWalkSound, 0.5f});
//   }
//
// A class that differs from its layer overrides just that:
//
//   struct ShapeTraits : shape::TankLayer<CombatController> {
//     static constexpr float deadButtonAlpha = 0.35f;
//     static constexpr bool botsTickTutorial = false;
//   };
//
// A missing scene reference (GM, the body, the button) is the scene's fault: using it throws the
// engine's MissingReferenceError, which the engine logs at the edge of the callback, and the rest
// of that handler is not run. Sounds play only while "effectToggleStatus" is 0.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "core/match_port.h"
#include "core/fx.h"
#include "minigames/touch_joystick.h"
#include "platform/rigidbody.h"

namespace game::shape {

inline constexpr std::string_view kWalkSoundRoutine = "TankMoveSound";
inline constexpr std::string_view kSpeedParameter = "Speed_f";
inline constexpr float kMovingSpeed = 0.6f;      // "Speed_f" while acting or pushing
inline constexpr float kBotWalkSoundGap = 0.25f;  // a bot's walk sound at most this often
inline constexpr float kWalkTurnGap = 0.1f;       // character layer: a walk turn this soon after the last ends

// ---- the family traits ----

template <class C>
struct TankLayer {
  static bool& alive(C& c) { return c.tankActive; }
  static engine::Vector3 spinSpeed(const C& c) { return c.TankRotationSpeed; }
  static constexpr float deadButtonAlpha = 0.07f;
  static constexpr bool online = false;              // the "isMultiplayer_" guard
  static constexpr bool botsTickTutorial = true;     // a bot's press also ticks the tutorial
  static constexpr bool tutorialDeadAtDeath = true;  // DestroyOnce sends clickTutorialDead first
};

template <class C>
struct CharacterLayer {
  static bool& alive(C& c) { return c.sumoActive; }
  static engine::Vector3 spinSpeed(const C& c) { return c.SumoRotationSpeed; }
  static constexpr float deadButtonAlpha = 0.35f;
  static constexpr bool online = false;
  static constexpr bool botsTickTutorial = false;
  static constexpr bool tutorialDeadAtDeath = false;
};

template <class C>
struct OnlineCharacterLayer : CharacterLayer<C> {
  static constexpr bool online = true;
};

// The one-button party games (PushCars, PullTheRope, PumpUp, JumpUp): alive flag `sumoActive`,
// dead button at 0.35, the "isMultiplayer_" guard, and every press (bots' too) ticks the tutorial.
template <class C>
struct PushLayer : OnlineCharacterLayer<C> {
  static constexpr bool botsTickTutorial = true;
};

// Reflex: as the push layer, with the alive flag `reflexActive`.
template <class C>
struct ReflexLayer : PushLayer<C> {
  static bool& alive(C& c) { return c.reflexActive; }
};

// Run: alive flag `runActive`, dead button at 0.07, the guard, only a human's flip ticks the
// tutorial.
template <class C>
struct RunLayer : OnlineCharacterLayer<C> {
  static bool& alive(C& c) { return c.runActive; }
  static constexpr float deadButtonAlpha = 0.07f;
};

// The joystick vehicles (MotoCross, MonsterTrucks, Derby): alive flag `sumoActive`, dead control
// at 0.35, the guard, only a human's press ticks the tutorial.
template <class C>
struct VehicleLayer : OnlineCharacterLayer<C> {};

// What every use of the shape needs of a controller class.
template <class C>
concept Player = std::derived_from<C, engine::Component> && requires(C& c) {
  typename C::ShapeTraits;
  { C::ShapeTraits::alive(c) } -> std::same_as<bool&>;
  c.GM;
  c.thisPlayerColor;
};
template <class C>
concept RotateAndGoPlayer = Player<C> && requires(C& c) {
  { C::ShapeTraits::spinSpeed(c) } -> std::convertible_to<engine::Vector3>;
  c.rotateAvailable;
  c.rotateDirection;
  c.m_Rigidbody;
};
template <class C>
concept JoystickPlayer = Player<C> && requires(C& c) {
  c.Joystick;
  c.soccerPlayerForceFactor;
  c.m_Rigidbody;
};

// ---- small queries ----

// True while the integer "isMultiplayer_" is not 0 (online play).
bool MultiplayerOn();

template <Player C>
bool& Alive(C& c) {
  return C::ShapeTraits::alive(c);
}

// An online member while "isMultiplayer_" is not 0: its ordinary behaviour is skipped.
template <Player C>
bool Blocked(const C&) {
  return C::ShapeTraits::online && MultiplayerOn();
}

// A bot of a one-player match: GameController's `isAI` and a colour other than "Blue".
template <Player C>
bool PlaysAsBot(const C& c) {
  return c.GM->isAI && c.thisPlayerColor != kBlue;
}

// Sets "Speed_f" on the class's animator `a`; nothing for classes without one.
template <Player C>
void SetSpeed(C& c, float value) {
  if constexpr (requires { c.a; }) {
    fx::SetFloat(c.a, kSpeedParameter, value);
  } else {
    (void)c;
    (void)value;
  }
}

// Plays a one-shot on `source` when sound effects are on (the start signals, hits...).
void PlaySound(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip, float volume = 1.0f);

// ---- the rotate-and-go control ----

// The press (`moveTank`): false, and nothing done, while dead (or blocked online). Otherwise the
// tutorial tick when GameController's tutorial is open (by the class's rule), then the player
// stops spinning to act and the spin direction flips. The member's press action follows.
template <RotateAndGoPlayer C>
bool Press(C& c) {
  if (Blocked(c) || !Alive(c)) return false;
  MatchPort& gm = *c.GM;
  if (gm.isTutorialOpen && (C::ShapeTraits::botsTickTutorial || !PlaysAsBot(c))) gm.clickTutorialDone(c.thisPlayerColor);
  c.rotateAvailable = false;
  c.rotateDirection = !c.rotateDirection;
  return true;
}

// The release (`stopTank`): false while dead (or blocked). Otherwise the player spins again and
// every running walk sound of the controller is stopped by name.
template <RotateAndGoPlayer C>
bool Release(C& c) {
  if (Blocked(c) || !Alive(c)) return false;
  c.rotateAvailable = true;
  c.StopCoroutine(kWalkSoundRoutine);
  return true;
}

// SpinTurn(angles) is Quaternion::Euler(angles), kept for the few angles the players of a match
// turn by every step (their spin speed times the fixed step), so the sines are not worked out again.
engine::Quaternion SpinTurn(engine::Vector3 angles);

// The spin of one physics step of `dt` scaled seconds: the body turns, by its kinematic rotation,
// to its rotation × R (R: the spin speed × dt degrees about x, y and z), or × the inverse of R
// when `rotateDirection` is false; "Speed_f" 0.
template <RotateAndGoPlayer C>
void Spin(C& c, float dt) {
  engine::Rigidbody& body = engine::need(c.m_Rigidbody, "m_Rigidbody");
  const engine::Quaternion r = SpinTurn(C::ShapeTraits::spinSpeed(c) * dt);
  body.MoveRotation(body.rotation() * (c.rotateDirection ? r : engine::Quaternion::Inverse(r)));
  SetSpeed(c, 0.0f);
}

// One physics step of the control (call it from FixedUpdate), while alive and not blocked:
// spinning while the button is up, `act(dt)` (the member's act step) while it is held. It does
// not wait for the start of play.
template <RotateAndGoPlayer C, class Act>
void RotateAndGoStep(C& c, Act&& act) {
  if (Blocked(c) || !Alive(c)) return;
  const float dt = engine::time().deltaTime();
  if (c.rotateAvailable) Spin(c, dt);
  else act(dt);
}

// The tank layer's act step: the body moves, by its kinematic move, to the position
// − forward × `TankForwardSpeed` × dt (a tank's front is its −z); "Speed_f" 0.6.
template <RotateAndGoPlayer C>
void TankDrive(C& c, float dt) {
  engine::Rigidbody& body = engine::need(c.m_Rigidbody, "m_Rigidbody");
  const engine::Transform& t = *c.transform();
  body.MovePosition(t.position() - t.forward() * (c.TankForwardSpeed * dt));
  SetSpeed(c, kMovingSpeed);
}

// The character layer's act step: the force forward × `SumoForwardSpeed` on the body for this step;
// "Speed_f" 0.6.
template <RotateAndGoPlayer C>
void SumoPush(C& c) {
  engine::need(c.m_Rigidbody, "m_Rigidbody").AddForce(c.transform()->forward() * c.SumoForwardSpeed);
  SetSpeed(c, kMovingSpeed);
}

// The tank layer's late step: while alive the object stands at height 0, turned about y only.
template <Player C>
void KeepFlat(C& c) {
  if (!Alive(c)) return;
  engine::Transform& t = *c.transform();
  const engine::Vector3 p = t.position();
  t.setPosition({p.x, 0.0f, p.z});
  t.setRotation(engine::Quaternion::Euler(0.0f, t.eulerAngles().y, 0.0f));
}

// The tank layer's start step: `m_Rigidbody` becomes the object's own body and 1 is written
// under the game's control-mode key ("Tanks_JoystickController"...).
template <RotateAndGoPlayer C>
void StartTankLayer(C& c, std::string_view controlModeKey) {
  c.m_Rigidbody = c.template GetComponent<engine::Rigidbody>();
  if (!c.m_Rigidbody) engine::log().error(c.describe() + " has no rigid body of its own");
  engine::prefs().setInt(controlModeKey, 1);
}

// Binds a player's button to its controller: press to `moveTank`, release to `stopTank` (a
// PressTrigger on the button, added when missing). Logs, and binds nothing, without a button or
// controller, or when the controller's class lacks the two methods.
engine::PressTrigger* BindPressAndRelease(engine::GameObject* button, engine::Component* controller);
// The same with methods of the caller's choice; an empty name binds nothing to that edge (Run
// binds its press to `moveTank_2` and nothing to the release).
engine::PressTrigger* BindButton(engine::GameObject* button, engine::Component* controller, std::string_view press,
                                 std::string_view release);

// ---- steering by a direction ----
//
// A controller steered by a direction (x, z) in the ground plane: humans by their stick, bots,
// zombies and board bots by the direction their routine aims (stored per slot and mirrored into
// the slot's colour keys, which the bots themselves never read back).

// The steering step of one physics step: the body turns, by its kinematic rotation, to look along
// (x, 0, z) (a zero direction gives the identity rotation, facing +z) and the force
// (x, 0, z) × `force` is added.
void SteerStep(engine::Rigidbody& body, engine::Vector2 direction, float force);

// The aim from `from` to `to`: the x and z of their offset divided by its full 3D length, so a goal
// above or below gives a shorter direction; (0, 0) when the length is at most 0.00001.
engine::Vector2 AimDirection(engine::Vector3 from, engine::Vector3 to);

// The direction store of the bot slots 2 to 4 (index 0 is slot 2), described as the fields
// "lastDirectionsFor_AI_Player_2" .. "_4" (`.elements("lastDirectionsFor_AI_Player_", "", store, 2)`).
using BotDirections = std::array<engine::Vector2, 3>;
// The stored direction of a bot slot index 1..3; nullptr for another slot.
engine::Vector2* BotDirectionAt(BotDirections& store, int slotIndex);
// The same, logged once for the owner when the slot index is no bot slot.
engine::Vector2* BotDirectionOf(BotDirections& store, int slotIndex, const engine::Component& owner);
// Stores `direction` for the bot slot index 1..3 and mirrors it into that colour's "_X" and "_Y"
// keys (a non-finite part written as 0); false (logged) for another slot.
bool StoreBotDirection(BotDirections& store, int slotIndex, engine::Vector2 direction, const engine::Component& owner);

// The joystick players' steering step along (x, z): `SteerStep` with `soccerPlayerForceFactor`,
// then "Speed_f" becomes 0.6.
template <JoystickPlayer C>
void Steer(C& c, float x, float z) {
  SteerStep(engine::need(c.m_Rigidbody, "m_Rigidbody"), {x, z}, c.soccerPlayerForceFactor);
  SetSpeed(c, kMovingSpeed);
}

// ---- the joystick control ----

namespace detail {
// The joystick keys of the player's colour, from its object name "<Game>_1".."_4"; nullptr, and
// logged once for the object, for any other name.
const JoystickKeys* KeysOfPlayer(const engine::Component& c);
}  // namespace detail

// One physics step of the joystick control (call it while the member's own gate holds). Nothing
// while blocked online or while `Joystick` is not set. Reads the keys of the player's colour: with
// "_isPressed" 1 and `gameOver` false the body turns, by its kinematic rotation, to face (X, 0, Y),
// the force (X, 0, Y) × `soccerPlayerForceFactor` is added, "Speed_f" becomes 0.6, and an armed
// "_walkSoundBool" starts the walk sound by name and is written 0. Otherwise "Speed_f" 0 and every
// walk sound is stopped by name. Returns whether it pushed.
template <JoystickPlayer C>
bool JoystickStep(C& c, bool gameOver) {
  if (Blocked(c) || !c.Joystick) return false;
  const JoystickKeys* keys = detail::KeysOfPlayer(c);
  if (!keys) return false;
  engine::Preferences& p = engine::prefs();
  if (p.getInt(keys->isPressed) == 1 && !gameOver) {
    Steer(c, FiniteOr0(p.getFloat(keys->x)), FiniteOr0(p.getFloat(keys->y)));
    if (p.getInt(keys->walkSoundBool) == 1) {
      c.StartCoroutine(kWalkSoundRoutine);
      p.setInt(keys->walkSoundBool, 0);
    }
    return true;
  }
  SetSpeed(c, 0.0f);
  c.StopCoroutine(kWalkSoundRoutine);
  return false;
}

// ---- a stick or a bot's stored direction ----

// Whose "_walkSoundBool" a bot's step arms its walk sound on: its own colour's, or Red's for
// every bot (the vehicles).
enum class BotWalkKey : unsigned char { Own, Red };

// The bot part of a physics step, from GO on with one human: slot index 0 follows its stick; a
// bot of slot index 1..3 steers by its stored direction (a non-finite part read as 0) and starts
// its walk sound by name when its walk key is armed (writing it 0); after the match (`over`) a bot
// stands and its walk sound stops. Another slot index does not move (logged once).
template <JoystickPlayer C>
void BotSteerStep(C& c, BotDirections& store, int slotIndex, bool over, BotWalkKey walkKey) {
  if (slotIndex == 0) {
    JoystickStep(c, over);
    return;
  }
  const engine::Vector2* d = BotDirectionOf(store, slotIndex, c);
  if (!d) return;
  if (over) {
    SetSpeed(c, 0.0f);
    c.StopCoroutine(kWalkSoundRoutine);
    return;
  }
  Steer(c, FiniteOr0(d->x), FiniteOr0(d->y));
  const JoystickKeys* keys = JoystickKeysOfSlot(walkKey == BotWalkKey::Red ? 1 : slotIndex);
  engine::Preferences& p = engine::prefs();
  if (keys && p.getInt(keys->walkSoundBool) == 1) {
    c.StartCoroutine(kWalkSoundRoutine);
    p.setInt(keys->walkSoundBool, 0);
  }
}

// One physics step of a player steered by its stick or, as a bot, by its stored direction (the
// vehicles and the ball chasers). Nothing while blocked online, without a joystick or while
// `isStealDead` is set. With several humans each follows its own stick, also before GO; with one
// human nothing moves before GO, then `BotSteerStep`. `family` owns the game-over flag that ends it.
template <JoystickPlayer C>
void StickOrBotStep(C& c, BotDirections& store, int slotIndex, Family family, BotWalkKey walkKey) {
  if (Blocked(c) || !c.Joystick || c.isStealDead) return;
  MatchPort& gm = engine::need(c.GM, "GM");
  if (!gm.isAI) {
    JoystickStep(c, gm.over(family));
    return;
  }
  if (!gm.GAMESTARTED_) return;
  BotSteerStep(c, store, slotIndex, gm.over(family), walkKey);
}

// ---- death ----

// A dead player's button: its box colliders off (taps no longer land), its widget white at `alpha`.
void DimButton(engine::GameObject* button, float alpha);
// Back for a respawn: colliders on, widget white at full alpha.
void RestoreButton(engine::GameObject* button);

// `DestroyTank`, once: false, and nothing done, while dead (or blocked). Otherwise, in order: the
// tank layer's clickTutorialDead, the alive flag false, `effects()` (the member's death effects,
// `deathParticleFX` among them), the button dimmed (`tankControlButton`, the class's alpha), then
// GameController's failIndicatorPlayer and ShakeCam.
template <Player C, class Effects>
bool DestroyOnce(C& c, Effects&& effects) {
  if (Blocked(c) || !Alive(c)) return false;
  if constexpr (C::ShapeTraits::tutorialDeadAtDeath) c.GM->clickTutorialDead(c.thisPlayerColor);
  Alive(c) = false;
  effects();
  DimButton(c.tankControlButton.get(), C::ShapeTraits::deadButtonAlpha);
  c.GM->failIndicatorPlayer(c.thisPlayerColor);
  c.GM->ShakeCam();
  return true;
}

// ---- the bot frame ----
//
// One cycle of a bot routine "AI_":
//   if (shape::BotMayAct(*this)) {
//     for (int level = 0; level < 3; ++level)          // the key is read again for each level
//       if (shape::BotDifficulty() == level) {
//         tuneFor(level);
//         co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, level, "0_5", "1_25"));
//       }
//     ... the member's presses and releases ...
//   } else {
//     co_await engine::WaitForSeconds(shape::IdleBotWait(*this));
//   }
//   StartCoroutine("AI_");

// "currentSelectedBots_Status": 0 easy, 1 normal, 2 hard (other values are passed on as read).
int BotDifficulty();
// The float "const_Bot_RandomFactor_<suffix>" ("0_5" reads 0.5 as the menu writes it; an absent
// key reads 0).
float BotRandomFactor(std::string_view suffix);
// GameController's delay factor of a difficulty (easy, normal, hard); nullopt for other values.
std::optional<float> BotDelayFactor(const MatchPort& gc, int difficulty);
// A bot's opening wait: uniform in [the two keys' values] × the difficulty's delay factor, drawn
// from the bot's random source; 0 (logged) for a difficulty outside 0..2.
float BotOpeningWait(const engine::Component& bot, const MatchPort& gc, int difficulty,
                     std::string_view lowSuffix, std::string_view highSuffix);
// The difficulty wait: BotOpeningWait at the difficulty "currentSelectedBots_Status" holds now.
float DifficultyWait(const engine::Component& bot, const MatchPort& gc, std::string_view lowSuffix,
                     std::string_view highSuffix);
// The wait of a cycle that does not act: uniform in [0.1, 0.4] s.
float IdleBotWait(const engine::Component& bot);

// A cycle acts while the player is alive and the play has started.
template <Player C>
bool BotMayAct(C& c) {
  return Alive(c) && c.GM->GAMESTARTED_;
}

// ---- the walk sound ----

// How one member plays its walk clip.
struct WalkSound {
  engine::AudioClip clip;
  float volume = 1.0f;
  int humanPlays = 1;       // one-shots started together for a human
  int botPlays = 1;         // ... and for a bot of a one-player match
  bool needsHold = true;    // plays only while the button is held (`rotateAvailable` false)
  float* lastTurn = nullptr;  // character layer: &lastButtonClick2 (a turn within 0.1 s of it ends
                              // at once; each turn stamps it after starting the next)
  float botVolume = -1.0f;    // a bot's volume; below 0 the same as a human's
};

// A bot's walk sound plays when at least 0.25 s of scaled time have passed since
// `lastButtonClick3`, which is then stamped; a human's always plays.
template <Player C>
bool WalkSoundDue(C& c) {
  if (!PlaysAsBot(c)) return true;
  const float now = static_cast<float>(engine::time().time());
  if (now - c.lastButtonClick3 < kBotWalkSoundGap) return false;
  c.lastButtonClick3 = now;
  return true;
}

// One turn of the timed routine "TankMoveSound" (return it from the member's routine method):
// while the player is alive (and holding, and past the turn gap), the clip plays on `st` when
// sound effects are on (a bot's by WalkSoundDue), then after the clip's length in scaled time a
// new turn is started by name; otherwise it waits a frame and ends. A release stops the chain.
template <Player C>
engine::Routine WalkSoundTurn(C& c, WalkSound w) {
  if (Blocked(c)) co_return;
  const float now = static_cast<float>(engine::time().time());
  bool due = Alive(c) && (!w.lastTurn || now - *w.lastTurn >= kWalkTurnGap);
  if constexpr (requires { c.rotateAvailable; }) due = due && (!w.needsHold || !c.rotateAvailable);
  if (!due) {
    co_await engine::NextFrame();
    co_return;
  }
  if (SoundEffectsOn() && WalkSoundDue(c)) {
    const bool bot = PlaysAsBot(c);
    const int plays = bot ? w.botPlays : w.humanPlays;
    const float volume = bot && w.botVolume >= 0.0f ? w.botVolume : w.volume;
    for (int i = 0; i < plays; ++i) fx::PlayOneShot(c.st, w.clip, volume);
  }
  const float length = w.clip.length;
  co_await engine::WaitForSeconds(std::isfinite(length) && length > 0 ? length : 0.0f);
  c.StartCoroutine(kWalkSoundRoutine);
  if (w.lastTurn) *w.lastTurn = static_cast<float>(engine::time().time());
  co_await engine::NextFrame();
}

}  // namespace game::shape
