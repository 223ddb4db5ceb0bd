// The vehicle layer: what the joystick-driven vehicles share on top of the per-player shape. Written
// once for MotoCross and MonsterTrucks/Derby, and meant for the racing cars (RacingController2) and
// the engine of the WreckedShip and Tractor players:
//
//   VehicleFields        the field block every vehicle controller derives from (the rider's or
//                        driver's fields under the game's names)
//   Track                one game's facts: its object prefix, shared sound source, model and wheel
//                        names, gate count, lap rule, game-over flag, point handler, bot forces and
//                        wait keys, crash volumes
//   DriveStep            the physics step: a human's stick, a bot's stored direction
//   EngineFrame          the engine loop's level, volume and pitch every frame, and the test key N
//   CrashSound           a random crash clip on the game's shared source, at most every 0.15 s
//   Checkpoint / Finish  the bounds-checked lap counter: gate k needs flag k-2; the finish needs
//                        every flag or scores at once, by the track's rule
//   BotCycle             one cycle of the bot routine "AI_": the difficulty wait, then the
//                        direction toward `nextCheckpointObj`
//   Blink                the lap blink "scoreAnimator" of the model's mesh renderers
//
// A member names its Track once and calls these from its callbacks:
//
//   void MotoCrossController::Update() { vehicle::EngineFrame(*this, kTrack); }
//
// or derives from VehicleRider<C>, which holds the operations the vehicles share.
//
// A scene list shorter than the gates need is never read past its end: the set-up logs it once
// and the gate that would read past it sets its flag but keeps its target.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match_port.h"
#include "core/slot_player.h"
#include "minigames/player_shape.h"
#include "minigames/character_layer.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"

namespace game {


// The fields of a vehicle controller, in the games' order, with their defaults.
class VehicleFields : public SlotPlayer {
 public:
  std::optional<bool> slotInPlay() const override { return sumoActive; }
  engine::Ref<engine::Animator> slotAnimator() const override { return a; }

  engine::Ref<MatchPort> GM;            // the scene's match controller
  std::string tankName;                      // the object's own name, "<Game>_1" .. "_4"
  bool sumoActive = true;                    // alive
  bool rotateAvailable = true;               // false after a press of the control
  bool rotateDirection = true;               // flipped at every press
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  float soccerPlayerForceFactor = 10.0f;     // push per unit of stick; a bot's is set by difficulty
  engine::Ref<engine::GameObject> Joystick;  // empty: never driven, bots included
  engine::Ref<engine::GameObject> tankControlButton;  // greyed out at death
  engine::Ref<engine::GameObject> deathParticleFX;    // shown at death
  engine::Ref<engine::GameObject> arrowIndicatorObj;  // hidden at death
  engine::Vector3 SumoStartPosition, SumoLastPosition;
  engine::Quaternion SumoStartRotation;
  engine::Ref<engine::AudioSource> st;       // the own source: the engine loop and own one-shots
  std::vector<engine::AudioClip> carCrashSounds;  // at least 4
  engine::AudioClip sumoWalkSound, scoreSumoSound, scoreSoccerWistleSound, scoreSoccerWistleEndSound,
      scoreGoalNetSound, hitHurtSound, coinSpending;
  engine::Ref<engine::Animator> a;           // "Speed_f", "Death_b"
  bool isStealDead = false;                  // while set the vehicle is not driven
  shape::BotDirections lastDirectionsFor_AI_Player_{};  // slots 2 .. 4
  engine::Ref<engine::GameObject> nextCheckpointObj;  // what to reach next; bots steer to it
  std::vector<bool> checkPoints;             // one flag per gate, in order
  float lastButtonClick = 0.0f;              // the last crash sound
  bool isStealGotMoney = false;
  engine::Ref<engine::GameObject> thisMoneyBag;
  // Entry k (from 0) is what to reach after gate k; entry 0 is "CheckPoint_1".
  std::vector<engine::Ref<engine::GameObject>> checkpointObjList;
  float lastButtonClick2 = 0.0f;             // the last walk sound
  float standardEngineSoundLevel = 0.1f;     // the engine's volume at idle
  float engineLevel = 0.0f;                  // 0 .. 0.5
  engine::Vector3 SumoRotationSpeed{0.0f, 75.0f, 0.0f};  // the shared control's spin (not used to drive)

  // The block's fields in a member's table.
  template <class C>
  static void DescribeVehicleFields(engine::Describer<C>& d) {
    d.field("GM", &VehicleFields::GM)
        .field("tankName", &VehicleFields::tankName)
        .field("thisPlayerColor", &VehicleFields::thisPlayerColor)
        .field("sumoActive", &VehicleFields::sumoActive)
        .field("rotateAvailable", &VehicleFields::rotateAvailable)
        .field("rotateDirection", &VehicleFields::rotateDirection)
        .field("m_Rigidbody", &VehicleFields::m_Rigidbody)
        .field("soccerPlayerForceFactor", &VehicleFields::soccerPlayerForceFactor)
        .field("Joystick", &VehicleFields::Joystick)
        .field("tankControlButton", &VehicleFields::tankControlButton)
        .field("deathParticleFX", &VehicleFields::deathParticleFX)
        .field("arrowIndicatorObj", &VehicleFields::arrowIndicatorObj)
        .field("SumoStartPosition", &VehicleFields::SumoStartPosition)
        .field("SumoLastPosition", &VehicleFields::SumoLastPosition)
        .field("SumoStartRotation", &VehicleFields::SumoStartRotation)
        .field("st", &VehicleFields::st)
        .field("carCrashSounds", &VehicleFields::carCrashSounds)
        .field("sumoWalkSound", &VehicleFields::sumoWalkSound)
        .field("scoreSumoSound", &VehicleFields::scoreSumoSound)
        .field("scoreSoccerWistleSound", &VehicleFields::scoreSoccerWistleSound)
        .field("scoreSoccerWistleEndSound", &VehicleFields::scoreSoccerWistleEndSound)
        .field("scoreGoalNetSound", &VehicleFields::scoreGoalNetSound)
        .field("hitHurtSound", &VehicleFields::hitHurtSound)
        .field("coinSpending", &VehicleFields::coinSpending)
        .field("a", &VehicleFields::a)
        .field("isStealDead", &VehicleFields::isStealDead)
        .elements("lastDirectionsFor_AI_Player_", "", &VehicleFields::lastDirectionsFor_AI_Player_, 2)
        .field("nextCheckpointObj", &VehicleFields::nextCheckpointObj)
        .field("checkPoints", &VehicleFields::checkPoints)
        .field("lastButtonClick", &VehicleFields::lastButtonClick)
        .field("isStealGotMoney", &VehicleFields::isStealGotMoney)
        .field("thisMoneyBag", &VehicleFields::thisMoneyBag)
        .field("checkpointObjList", &VehicleFields::checkpointObjList)
        .field("lastButtonClick2", &VehicleFields::lastButtonClick2)
        .field("standardEngineSoundLevel", &VehicleFields::standardEngineSoundLevel)
        .field("engineLevel", &VehicleFields::engineLevel)
        .field("SumoRotationSpeed", &VehicleFields::SumoRotationSpeed);
  }
};

namespace vehicle {

inline constexpr std::string_view kBotRoutine = "AI_";
inline constexpr std::string_view kBlinkRoutine = "scoreAnimator";
inline constexpr std::string_view kFinishLineName = "FinishLine";
inline constexpr std::string_view kCheckpointPrefix = "CheckPoint_";
inline constexpr std::string_view kObstacleName = "collider_";
inline constexpr float kCrashGap = 0.15f;           // seconds between two crash sounds
inline constexpr float kEngineRate = 0.5f;          // engine level per second, up or down
inline constexpr float kEngineTop = 0.5f;           // the engine level's top
inline constexpr float kBotMovingThreshold = 0.01f;  // a bot direction part beyond this drives
inline constexpr float kBlinkStep = 0.125f;         // seconds per blink step (six steps)
inline constexpr float kStartVolume = 0.25f;        // `scoreSumo` on the shared source

// What happens at the finish line.
enum class LapRule {
  EveryFlag,  // only with every flag set: the lap scores, the blink runs, the flags clear
  AtOnce,     // whatever the flags: the point scores; flags stay, no blink
};

struct Track {
  std::string_view prefix;         // "MotoCross": the vehicles are "MotoCross_1" .. "_4"
  std::string_view soundSource;    // the shared source of the start and crash sounds
  std::string_view model;          // the child the blink acts on
  std::string_view wheelParticle;  // parts of the model the blink leaves alone
  int checkpoints = 0;             // gates "CheckPoint_1" .. "CheckPoint_<n>"
  LapRule lapRule = LapRule::EveryFlag;
  Family family = Family::None;                         // whose game-over flag ends the driving
  MatchRound round = MatchRound::Racing;  // the point handler, with the colour
  std::array<float, 3> botForces{};                     // the bots' force factor: easy, normal, hard
  std::string_view botWaitLow, botWaitHigh;             // "const_Bot_RandomFactor_<...>" bounds
  float vehicleCrashVolume = 0.1f;                      // against another vehicle
  float obstacleCrashVolume = 0.075f;                   // against an obstacle
};

// Logs `line` once for the component and `what` (a faulty scene asks again every frame).
void ReportOnce(const engine::Component& c, std::string_view what, const std::string& line);

// Entry `i` of a scene list, or nullptr (logged once for the component) past its end.
engine::GameObject* ListEntry(const engine::Component& c, const std::vector<engine::Ref<engine::GameObject>>& list,
                              int i, std::string_view listName);

// The slot 1..4 of a vehicle from its object name; 0 (logged once) for another name.
int SlotOf(const engine::Component& c, const Track& t);

// ---- the engine sound ----

// Whether the engine rises this frame. Slot 1 follows "joystickBlue_isPressed" in every match; a
// human's other slot its own "_isPressed"; a bot its stored direction, driving while either part
// is beyond 0.01 either way.
bool EngineRising(int slot, bool botsPlay, engine::Vector2 botDirection);
// The level after `dt` seconds, rising or falling at 0.5 a second, held within 0 .. 0.5.
float NextEngineLevel(float level, bool rising, float dt);
// The engine loop's volume and pitch at a level.
inline float EngineVolume(float standardLevel, float level) { return standardLevel + level / 10.0f; }
float EnginePitch(float level);

// One frame of the engine: before GO and after the match silent (the level held), otherwise the
// level follows the stick; the pitch follows the level in both cases. Then the test key N plays
// the start sound (`scoreSumo` of the member).
template <class C>
void EngineFrame(C& c, const Track& t) {
  MatchPort& gm = engine::need(c.GM, "GM");
  engine::AudioSource* source = c.st.get();
  if (!source) ReportOnce(c, "st", c.describe() + ": no engine source (st); the engine is not heard");
  if (!gm.GAMESTARTED_ || gm.over(t.family)) {
    if (source) source->setVolume(0.0f);
  } else {
    const int slot = SlotOf(c, t);
    engine::Vector2 botDirection;
    if (engine::Vector2* stored = shape::BotDirectionAt(c.lastDirectionsFor_AI_Player_, slot - 1))
      botDirection = *stored;
    c.engineLevel = NextEngineLevel(c.engineLevel, EngineRising(slot, gm.isAI, botDirection),
                                    engine::time().deltaTime());
    if (source) source->setVolume(EngineVolume(c.standardEngineSoundLevel, c.engineLevel));
  }
  if (source) source->setPitch(EnginePitch(c.engineLevel));
  if (engine::input().getKeyDown(engine::Key::N)) c.scoreSumo();
}

// ---- driving ----

// One physics step. A human's vehicle (two to four humans, or slot 1) follows its stick, also
// before GO with several humans; a bot's follows its stored direction from GO on. Nothing while
// online, without a joystick or while `isStealDead` is set. The alive flag is not tested: a dead
// vehicle's body still turns to the stick.
template <class C>
void DriveStep(C& c, const Track& t) {
  // All three bots arm their walk sound on Red's key.
  shape::StickOrBotStep(c, c.lastDirectionsFor_AI_Player_, SlotOf(c, t) - 1, t.family, shape::BotWalkKey::Red);
}

// The crash-out `deadSteal`: once, while `isStealDead` is clear, the flag is set and the routine
// "deadStealNum" (return CrashOutTurn from it) is started by name.
template <class C>
void CrashOut(C& c) {
  if (c.isStealDead) return;
  c.isStealDead = true;
  c.StartCoroutine("deadStealNum");
}

// The crash-out routine: a carried load is lost (its coin sound), the vehicle is out
// (`DestroyTank`), the load's marker `thisMoneyBag` goes; `seconds` (3) later `resetSumoPlayer`
// and the flag clears.
template <class C>
engine::Routine CrashOutTurn(C& c, double seconds = 3.0) {
  if (c.isStealGotMoney) shape::PlaySound(c.st, c.coinSpending, 2.0f);
  c.DestroyTank();
  c.isStealGotMoney = false;
  character::SetActive(c.thisMoneyBag, false);
  co_await engine::WaitForSeconds(seconds);
  c.resetSumoPlayer();
  c.isStealDead = false;
}

// The release: a living vehicle stops dead; offline its walk sound stops too.
template <class C>
void Release(C& c) {
  if (!shape::Alive(c)) return;
  const int online = character::MultiplayerValue();
  if (online != 0 && online != 1) return;
  character::StopDead(c);
  if (online == 0) c.StopCoroutine(shape::kWalkSoundRoutine);
}

// One turn of the walk sound "TankMoveSound": it plays only online (value 1), while alive and
// holding, at most every 0.1 s; offline it waits a frame and ends (the engine is the running sound).
template <class C>
engine::Routine WalkSoundTurn(C& c) {
  return character::OnlineWalkSoundTurn(c);
}

// ---- sounds ----

// The game's shared source ("MotoCross_SoundSource" ...); nullptr (logged once) when absent.
engine::AudioSource* SharedSource(const engine::Component& c, const Track& t);

// The start sound on the shared source.
template <class C>
void StartSound(C& c, const Track& t) {
  if (!SoundEffectsOn()) return;
  if (engine::AudioSource* s = SharedSource(c, t)) s->PlayOneShot(c.scoreSumoSound, kStartVolume);
}

// A crash: one of the crash clips 0 to 3 drawn at random, on the shared source at `volume`, when
// sound effects are on and 0.15 s have passed since `lastButtonClick`, which is then stamped.
template <class C>
void CrashSound(C& c, const Track& t, float volume) {
  if (!SoundEffectsOn()) return;
  const float now = static_cast<float>(engine::time().time());
  if (now - c.lastButtonClick < kCrashGap) return;
  const int i = c.random().range(0, 4);
  engine::AudioSource* source = SharedSource(c, t);
  if (static_cast<std::size_t>(i) >= c.carCrashSounds.size()) {
    ReportOnce(c, "carCrashSounds",
               c.describe() + ": carCrashSounds holds " + std::to_string(c.carCrashSounds.size()) +
                   " clips, not 4; a crash drawn past them is silent");
  } else if (source) {
    source->PlayOneShot(c.carCrashSounds[static_cast<std::size_t>(i)], volume);
  }
  c.lastButtonClick = now;
}

// ---- the lap counter ----

// The gate number k of "CheckPoint_<k>" for k in 1..`count`; nullopt for any other name.
std::optional<int> CheckpointNumber(std::string_view name, int count);

// What a gate or the finish line did.
enum class LapEvent { None, Flag, Lap };

// Flag index `i`, or false past the end.
inline bool FlagSet(const std::vector<bool>& flags, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
}
inline bool AllFlagsSet(const std::vector<bool>& flags) {
  for (bool f : flags)
    if (!f) return false;
  return true;
}

// Gate k: gate 1 always, gate k > 1 only with flag k-2 set. The gate sets flag k-1 and the target
// becomes entry k of `checkpointObjList`. A flag or an entry past its list's end is not touched
// (logged once); a missing entry keeps the target.
template <class C>
LapEvent Checkpoint(C& c, int k) {
  if (k > 1 && !FlagSet(c.checkPoints, k - 2)) return LapEvent::None;
  const int flag = k - 1;
  if (flag < 0 || static_cast<std::size_t>(flag) >= c.checkPoints.size()) {
    ReportOnce(c, "checkPoints/gate", c.describe() + ": checkPoints holds " + std::to_string(c.checkPoints.size()) +
                                          " flags, too few for gate " + std::to_string(k));
    return LapEvent::None;
  }
  c.checkPoints[static_cast<std::size_t>(flag)] = true;
  if (engine::GameObject* next = ListEntry(c, c.checkpointObjList, k, "checkpointObjList")) c.nextCheckpointObj = next;
  return LapEvent::Flag;
}

// Every flag cleared and the target back at entry 0.
template <class C>
void ResetLap(C& c) {
  c.checkPoints.assign(c.checkPoints.size(), false);
  c.nextCheckpointObj = ListEntry(c, c.checkpointObjList, 0, "checkpointObjList");
}

// The finish line, by the track's rule; a scored lap reports the colour to the point handler.
template <class C>
LapEvent Finish(C& c, const Track& t) {
  if (t.lapRule == LapRule::EveryFlag && !AllFlagsSet(c.checkPoints)) return LapEvent::None;
  engine::log().info("FinishLine");
  c.scoreSumo();
  if (t.lapRule == LapRule::EveryFlag) {
    c.StopCoroutine(kBlinkRoutine);
    c.StartCoroutine(kBlinkRoutine);
  }
  MatchPort& gm = engine::need(c.GM, "GM");
  gm.roundPoint(t.round, c.thisPlayerColor);
  if (t.lapRule == LapRule::EveryFlag) ResetLap(c);
  return LapEvent::Lap;
}

// A trigger entered: a gate of the track or the finish line.
template <class C>
LapEvent OnLapTrigger(C& c, const Track& t, std::string_view name) {
  if (shape::Blocked(c)) return LapEvent::None;
  if (auto k = CheckpointNumber(name, t.checkpoints)) return Checkpoint(c, *k);
  if (name == kFinishLineName) return Finish(c, t);
  return LapEvent::None;
}

// The set-up before the first frame: the first target, the bots' directions cleared, the start
// pose; with `gates`, a scene list too short for the track's gates is logged once.
template <class C>
void SetUp(C& c, const Track& t, engine::GameObject* firstTarget, bool gates = true) {
  c.nextCheckpointObj = firstTarget;
  c.lastDirectionsFor_AI_Player_ = {};
  c.SumoStartPosition = c.SumoLastPosition = c.transform()->position();
  c.SumoStartRotation = c.transform()->rotation();
  if (!gates) return;
  if (c.checkPoints.size() != static_cast<std::size_t>(t.checkpoints))
    ReportOnce(c, "checkPoints", c.describe() + ": checkPoints holds " + std::to_string(c.checkPoints.size()) +
                                     " flags for " + std::to_string(t.checkpoints) + " gates");
  if (c.checkpointObjList.size() < static_cast<std::size_t>(t.checkpoints + 1))
    ReportOnce(c, "checkpointObjList", c.describe() + ": checkpointObjList holds " +
                                           std::to_string(c.checkpointObjList.size()) + " targets, " +
                                           std::to_string(t.checkpoints + 1) + " needed");
}

// ---- the bot ----

// The bot's difficulty, logged once for the bot when outside 0..2 (such a bot refreshes its
// direction every frame and keeps its force), and the timing keys, logged once when absent
// (their waits are then 0: a fresh direction every frame).
int CheckedBotDifficulty(const engine::Component& bot, const Track& t);

// One cycle of "AI_" (return it from the member's routine): while the guard holds (alive, bots
// playing, a bot slot, GO, the match on), the difficulty wait with its force, then the stored
// direction toward the target (kept while the target is absent); then a frame, and again by name.
template <class C>
engine::Routine BotCycle(C& c, const Track& t) {
  MatchPort& gm = engine::need(c.GM, "GM");
  const int slot = character::SlotOfName(c.tankName, t.prefix);
  if (!shape::Alive(c) || !gm.isAI || slot < 2 || !gm.GAMESTARTED_ || gm.over(t.family)) {
    co_await engine::NextFrame();
    c.StartCoroutine(kBotRoutine);
    co_return;
  }
  // The difficulty is read again for each level; between two levels without a wait nothing can
  // change it, so it is read after each wait.
  int difficulty = CheckedBotDifficulty(c, t);
  for (int level = 0; level < 3; ++level) {
    if (difficulty != level) continue;
    c.soccerPlayerForceFactor = t.botForces[static_cast<std::size_t>(level)];
    co_await engine::WaitForSeconds(shape::BotOpeningWait(c, gm, level, t.botWaitLow, t.botWaitHigh));
    difficulty = shape::BotDifficulty();
  }
  if (engine::GameObject* target = c.nextCheckpointObj.get())
    shape::StoreBotDirection(c.lastDirectionsFor_AI_Player_, slot - 1,
                             shape::AimDirection(c.transform()->position(), target->transform()->position()), c);
  co_await engine::NextFrame();
  c.StartCoroutine(kBotRoutine);
}

// ---- the lap blink ----

// The mesh renderers the blink switches: the model's own and those of every part beneath it not
// named `wheelParticle`. Parts without a renderer are left out.
std::vector<engine::Ref<engine::MeshRenderer>> BlinkParts(engine::Transform* model, std::string_view wheelParticle);

// The blink (return it from the member's "scoreAnimator"): six steps 0.125 s apart, off, on, off,
// on, off, on; the model ends visible.
template <class C>
engine::Routine Blink(C& c, const Track& t) {
  engine::Transform* model = c.transform()->Find(t.model);
  if (!model) {
    ReportOnce(c, "model", c.describe() + ": no child \"" + std::string(t.model) + "\" to blink");
    co_return;
  }
  const auto parts = BlinkParts(model, t.wheelParticle);
  for (int step = 0; step < 6; ++step) {
    const bool on = step % 2 == 1;
    for (const auto& r : parts)
      if (engine::MeshRenderer* m = r.get()) m->setEnabled(on);
    co_await engine::WaitForSeconds(kBlinkStep);
  }
}

// ---- the wreck ----

// A crash breaks the vehicle's model apart. A loose copy of the child `model` of `vehicle` is
// left where the model is (the vehicle's rotation, `scale` on every axis), and each of its named
// `parts` is detached from the copy; the copy and every part fall on their own (a body that stops
// being kinematic, a solid box), each goes to sleep once it has all but stopped (a push or a
// contact wakes it), and they are removed after `seconds`. A part's rotation tween stops. A
// model kept light while it rides (no body, its box switched off) gets both at the crash. The
// vehicle's own model is then lifted 5000 out of sight until the vehicle puts it back. Returns
// the copy; nullptr (logged once for `c`) without the model, and a part the copy lacks is logged
// and skipped.
struct WreckLayout {
  std::string_view model;
  std::array<std::string_view, 4> parts{};  // "" entries are no parts
  float scale = 1.0f;
  float seconds = 3.0f;
};
inline constexpr float kWreckLift = 5000.0f;

// The body of the caller's own object, once it has all but stopped (below 0.5 m/s, and 0.5 rad/s
// turning, for ten fixed steps in a row), goes to sleep at once, rather than resting awake for the
// physics' own two seconds; a push or a contact wakes it again. Called once a fixed step; the
// body is looked up once (and again while there is none) and kept in `body`.
struct Settling {
  engine::Ref<engine::Rigidbody> body;
  int slowSteps = 0;  // fixed steps in a row below the settling speed
};
void SettleWhenStill(const engine::Component& owner, Settling& settling);
engine::GameObject* BreakApart(const engine::Component& c, engine::Transform& vehicle, const WreckLayout& layout);

}  // namespace vehicle

// The operations every vehicle controller C shares, over its track `C::kTrack`: the sounds, the
// press and release, the physics step, leaving the arena, the bot, the walk sound and the blink.
// The calls of the match controller are virtual so that its tests can stand in for a player.
template <class C>
class VehicleRider : public VehicleFields {
 public:
  void FixedUpdate() override { vehicle::DriveStep(self(), C::kTrack); }
  void OnTriggerExit(engine::Collider& other) override { character::OnRingExit(self(), other); }

  // The start and score sound, on the shared source.
  virtual void scoreSumo() { vehicle::StartSound(self(), C::kTrack); }
  // The point sound on the vehicle's own source.
  virtual void playScoreRacing() { shape::PlaySound(st, scoreSumoSound); }
  void sumoHitObjectPlay() { vehicle::CrashSound(self(), C::kTrack, C::kTrack.vehicleCrashVolume); }
  void sumoHitObjectPlayCollider() { vehicle::CrashSound(self(), C::kTrack, C::kTrack.obstacleCrashVolume); }
  void scoreSoccerWistle() { shape::PlaySound(st, scoreSoccerWistleSound); }
  void scoreSoccerWistleEnd() { shape::PlaySound(st, scoreSoccerWistleEndSound); }
  void scoreGoalNet() { shape::PlaySound(st, scoreGoalNetSound, 2.5f); }
  // Press and release of the control.
  void moveTank() { character::Press(self()); }
  void stopTank() { vehicle::Release(self()); }
  // Every flag of the lap set.
  bool isAllCheckPointsTaken() const { return vehicle::AllFlagsSet(checkPoints); }
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_() { return vehicle::BotCycle(self(), C::kTrack); }
  engine::Routine TankMoveSound() { return vehicle::WalkSoundTurn(self()); }
  engine::Routine scoreAnimator() { return vehicle::Blink(self(), C::kTrack); }
  engine::Routine sendDataToRealPositions() { co_await engine::NextFrame(); }

  // The block's fields and these operations in C's table.
  static void DescribeRider(engine::Describer<C>& d) {
    DescribeVehicleFields(d);
    d.method("scoreSumo", &VehicleRider::scoreSumo)
        .method("playScoreRacing", &VehicleRider::playScoreRacing)
        .method("sumoHitObjectPlay", &VehicleRider::sumoHitObjectPlay)
        .method("sumoHitObjectPlayCollider", &VehicleRider::sumoHitObjectPlayCollider)
        .method("scoreSoccerWistle", &VehicleRider::scoreSoccerWistle)
        .method("scoreSoccerWistleEnd", &VehicleRider::scoreSoccerWistleEnd)
        .method("scoreGoalNet", &VehicleRider::scoreGoalNet)
        .method("moveTank", &VehicleRider::moveTank)
        .method("stopTank", &VehicleRider::stopTank)
        .method("AI_", &VehicleRider::AI_)
        .method("TankMoveSound", &VehicleRider::TankMoveSound)
        .method("scoreAnimator", &VehicleRider::scoreAnimator)
        .method("sendDataToRealPositions", &VehicleRider::sendDataToRealPositions);
  }

 private:
  C& self() { return static_cast<C&>(*this); }
};

}  // namespace game
