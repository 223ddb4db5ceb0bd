// The catch-and-deliver core of Chicken and Basketball, on top of the carry layer: the players run
// into a loose object (a chicken "Chicken_", a ball "BasketballBalls_") to take it, carry one at a
// time, and deliver it by standing in a scoring volume "boatTrigger_<Colour>" (the point goes to
// the volume's colour). A delivery throws a template of that colour from the colour's release point
// and locks catching and delivering for 1 s. Humans hold their stick to catch and deliver (Blue
// even against bots); bots need no press. The same component sits on every loose object, told
// apart by `isThisChicken`.
//
// What differs between the two games is their CarryGame row (names, flags, point handler, throws,
// where the respawn returns) and three hooks of the member class: afterCatch(), afterThrow() and
// the force its bots use. A member derives from CarryChasePlayer<Self> and names its row as
// `static const chase::CarryGame& Game()`.
//
// The view test `IsLookingAtObject` of the chickens and the soccer ball is here too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_slots.h"
#include "core/match_port.h"
#include "minigames/carry_layer.h"
#include "minigames/character_fields.h"
#include "minigames/player_shape.h"
#include "minigames/character_layer.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

// ---- the fields both games' players hold ----

class CarryChaseFields : public CharacterFields {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  std::optional<bool> slotInPlay() const override { return sumoActive; }

  bool isThisChicken = false;         // the component sits on a loose object, not on a player
  bool isThisChickenGrabbed = false;  // on a loose object: a player has taken it
  std::string tankName;               // "<Game>_1" .. "<Game>_4"
  ObjectRef Joystick;                 // a player without one never moves, bots included
  float soccerPlayerForceFactor = 10.0f;
  bool sumoActive = true;
  bool isStealDead = false;  // inside the death with respawn
  bool rotateAvailable = true, rotateDirection = true;
  bool isStealGotMoney = false;  // carries
  ObjectRef thisMoneyBag;        // what the player shows while it carries
  ObjectRef blueScoreIndicator, redScoreIndicator, greenScoreIndicator, yellowScoreIndicator;
  bool isThisChickenCanGrabANewChicken = true;
  bool isThisChickenCanThrowChicken = true;
  ObjectRef chickenBluePrefabObj, chickenRedPrefabObj, chickenGreenPrefabObj, chickenYellowPrefabObj;
  ObjectList releasePoints;  // "chickenReleasePoints" / "releaseAnimatonPoint": Blue, Red, Green, Yellow
  ObjectRef blueScorePoint, redScorePoint, greenScorePoint, yellowScorePoint;  // bots' aim points
  ObjectRef thisPlayer_TargetChicken;
  shape::BotDirections lastDirectionsFor_AI_Player_{};  // slots 2 .. 4
  ObjectList looseObjects;  // "Chickens_" / "BasketballBalls_": gathered at set-up
  engine::Vector3 SumoStartPosition, SumoLastPosition;
  engine::Quaternion SumoStartRotation;
  engine::AudioClip sumoWalkSound, cashSound, coinSpending, scoreSoccerWistleSound, scoreSoccerWistleEndSound,
      scoreGoalNetSound;
  float lastButtonClick = 0.0f;   // the last bump sound
  float lastButtonClick2 = 0.0f;  // the last walk-sound turn
  float lastButtonClick3 = 0.0f;  // a bot's last walk sound
  float lastButtonClick4 = 0.0f;  // the last second bump sound

 protected:
  // The block's fields; `releaseName` and `looseName` are the game's names of the two lists.
  template <class C>
  static void DescribeCarryChaseFields(engine::Describer<C>& d, const char* releaseName, const char* looseName) {
    DescribeCharacterFields(d);
    d.field("isThisChicken", &C::isThisChicken)
        .field("isThisChickenGrabbed", &C::isThisChickenGrabbed)
        .field("tankName", &C::tankName)
        .field("Joystick", &C::Joystick)
        .field("soccerPlayerForceFactor", &C::soccerPlayerForceFactor)
        .field("sumoActive", &C::sumoActive)
        .field("isStealDead", &C::isStealDead)
        .field("rotateAvailable", &C::rotateAvailable)
        .field("rotateDirection", &C::rotateDirection)
        .field("isStealGotMoney", &C::isStealGotMoney)
        .field("thisMoneyBag", &C::thisMoneyBag)
        .field("blueScoreIndicator", &C::blueScoreIndicator)
        .field("redScoreIndicator", &C::redScoreIndicator)
        .field("greenScoreIndicator", &C::greenScoreIndicator)
        .field("yellowScoreIndicator", &C::yellowScoreIndicator)
        .field("isThisChickenCanGrabANewChicken", &C::isThisChickenCanGrabANewChicken)
        .field("isThisChickenCanThrowChicken", &C::isThisChickenCanThrowChicken)
        .field("chickenBluePrefabObj", &C::chickenBluePrefabObj)
        .field("chickenRedPrefabObj", &C::chickenRedPrefabObj)
        .field("chickenGreenPrefabObj", &C::chickenGreenPrefabObj)
        .field("chickenYellowPrefabObj", &C::chickenYellowPrefabObj)
        .field(releaseName, &C::releasePoints)
        .field("blueScorePoint", &C::blueScorePoint)
        .field("redScorePoint", &C::redScorePoint)
        .field("greenScorePoint", &C::greenScorePoint)
        .field("yellowScorePoint", &C::yellowScorePoint)
        .field("thisPlayer_TargetChicken", &C::thisPlayer_TargetChicken)
        .elements("lastDirectionsFor_AI_Player_", "", &C::lastDirectionsFor_AI_Player_, 2)
        .field(looseName, &C::looseObjects)
        .field("SumoStartPosition", &C::SumoStartPosition)
        .field("SumoLastPosition", &C::SumoLastPosition)
        .field("SumoStartRotation", &C::SumoStartRotation)
        .field("sumoWalkSound", &C::sumoWalkSound)
        .field("cashSound", &C::cashSound)
        .field("coinSpending", &C::coinSpending)
        .field("scoreSoccerWistleSound", &C::scoreSoccerWistleSound)
        .field("scoreSoccerWistleEndSound", &C::scoreSoccerWistleEndSound)
        .field("scoreGoalNetSound", &C::scoreGoalNetSound)
        .field("lastButtonClick", &C::lastButtonClick)
        .field("lastButtonClick2", &C::lastButtonClick2)
        .field("lastButtonClick3", &C::lastButtonClick3)
        .field("lastButtonClick4", &C::lastButtonClick4);
  }
};

namespace chase {

inline constexpr std::string_view kBotRoutine = "AI_";
inline constexpr std::string_view kThrowLock = "isThisChickenCanThrowChickenNum";
inline constexpr std::string_view kGrabLock = "isThisChickenCanGrabANewChickenNum";
inline constexpr std::string_view kScoringPrefix = "boatTrigger_";
inline constexpr float kLockSeconds = 1.0f;
inline constexpr float kBumpVolume = 0.2f;
inline constexpr float kSecondBumpVolume = 0.35f;

// One game's facts.
struct CarryGame {
  std::string_view prefix;     // "Chicken": the players are "Chicken_1" .. "_4"
  std::string_view looseName;  // the name of a loose object a player takes
  Family family = Family::None;  // whose game-over flag ends the play
  MatchRound round = MatchRound::Racing;
  // The throw after a point, per scoring colour (Blue, Red, Green, Yellow).
  std::array<engine::Vector3, 4> throwForce{};
  engine::Vector3 releaseOffset;  // added to the release point
  float thrownLife = 0.0f;        // seconds before the thrown object goes; 0: it stays
  bool respawnAtLastPosition = false;  // the respawn returns to SumoLastPosition (else stays)
};

// ---- small pieces, shared with the soccer ball ----

// The view test: the unit vector from the looker to `targetPos` (zero within 0.00001) against the
// looker's forward; true when (1 - dot) x 90 <= min(FOVAngle, 359.9999) / 2. A view angle of 120
// passes for dot >= 1/3. A non-finite angle or position never passes.
bool IsLookingAtObject(const engine::Transform& looker, engine::Vector3 targetPos, float FOVAngle);
// The same for a looker at `from` facing `forward` (a unit vector).
bool IsLookingAtObject(engine::Vector3 from, engine::Vector3 forward, engine::Vector3 targetPos, float FOVAngle);

// The slot index 0..3 of a scoring volume "boatTrigger_<Colour>"; nullopt for any other name.
std::optional<int> ScoringColourOf(std::string_view triggerName);

// Logs `line` once for the component under `what`.
void TellOnce(const engine::Component& c, std::string_view what, const std::string& line);

// The stick of a slot index 0..3 is held ("joystick<Colour>_isPressed" 1).
bool StickPressed(int slotIndex);

// The bot wait W, one level at a time:
//
//   for (chase::LevelWait w(*this, gm, "0_5", "1_25"); auto s = w.next();) co_await engine::WaitForSeconds(*s);
//
// For the levels 0, 1 and 2 in turn, the difficulty read again at each (so after the previous
// wait), the wait of the level it reads (uniform between "const_Bot_RandomFactor_<low>" and
// "_<high>" times that level's delay factor), after writing that level's entry of `forces` to `*force`
// when both are given. With a difficulty that stays put this is one wait. A difficulty outside 0..2
// (logged once for the bot) gives the normal level's wait, so a cycle always waits.
class LevelWait {
 public:
  LevelWait(const engine::Component& bot, const MatchPort& gm, std::string_view low, std::string_view high,
            const std::array<float, 3>* forces = nullptr, float* force = nullptr)
      : bot_(bot), gm_(gm), low_(low), high_(high), forces_(forces), force_(force) {}
  std::optional<float> next();

 private:
  const engine::Component& bot_;
  const MatchPort& gm_;
  std::string_view low_, high_;
  const std::array<float, 3>* forces_;
  float* force_;
  int level_ = 0;
  bool waited_ = false;
};

// ---- the core, over a member C ----

template <class C>
int SlotOf(const C& c) {
  return character::SlotOfName(c.tankName, C::Game().prefix);
}

// A player's press for catching and delivering: slot 1 holds the Blue stick; the others are bots
// of a one-human match or hold their own stick.
template <class C>
bool CatchPressed(const C& c) {
  const int slot = SlotOf(c);
  if (slot == 1) return StickPressed(0);
  if (slot < 1) return false;
  return c.GM->isAI || StickPressed(slot - 1);
}

// The carry marker of the player's own slot, shown exactly while it carries.
template <class C>
void MarkerFrame(C& c) {
  static constexpr carry::Markers<C> kMarkers = {&C::blueScoreIndicator, &C::redScoreIndicator,
                                                 &C::greenScoreIndicator, &C::yellowScoreIndicator};
  const int slot = SlotOf(c);
  if (slot > 0) carry::ShowSlotMarker(c, kMarkers, slot - 1);
}

// The physics step of a player (`shape::StickOrBotStep`). With several humans each reads its own
// stick (also before GO); with one human nothing moves before GO, then slot 1 reads the Blue stick
// and the bots steer by their stored direction, pressed, each arming its walk sound on its own
// colour's key. After the match everyone stands.
template <class C>
void SteerFrame(C& c) {
  shape::StickOrBotStep(c, c.lastDirectionsFor_AI_Player_, SlotOf(c) - 1, C::Game().family, shape::BotWalkKey::Own);
}

// A collision of a player: the bump sound against another player, the catch of a loose object.
// A loose object already taken in this step (its grab flag set) is not taken again.
template <class C>
void CatchContact(C& c, const engine::Collision& collision) {
  if (!collision.gameObject) return;
  if (shape::Blocked(c)) {
    // Online only the bump with another online player sounds.
    if (character::IsContactPartner(collision.name(), C::Game().prefix, character::MultiplayerValue()))
      character::ContactSound(c, kBumpVolume);
    return;
  }
  const std::string& name = collision.name();
  if (character::SlotOfName(name, C::Game().prefix) != 0) {
    character::ContactSound(c, kBumpVolume);
    return;
  }
  if (name != C::Game().looseName || !c.isThisChickenCanGrabANewChicken) return;
  if (c.isStealGotMoney || !CatchPressed(c)) return;
  engine::GameObject* loose = collision.gameObject.get();
  C* looseComponent = loose->template GetComponent<C>();
  if (looseComponent && looseComponent->isThisChickenGrabbed) return;
  if (looseComponent) looseComponent->isThisChickenGrabbed = true;
  carry::Start(c);
  engine::Destroy(loose);
  c.afterCatch();
}

// The throw after a point in the colour of slot index `i`: the colour's template cloned at its
// release point (plus the game's offset), its drag off, the game's force once; then the 1 s locks.
template <class C>
void Throw(C& c, int i) {
  static constexpr engine::Ref<engine::GameObject> CarryChaseFields::*kTemplates[4] = {
      &CarryChaseFields::chickenBluePrefabObj, &CarryChaseFields::chickenRedPrefabObj,
      &CarryChaseFields::chickenGreenPrefabObj, &CarryChaseFields::chickenYellowPrefabObj};
  const CarryGame& g = C::Game();
  engine::GameObject* tmpl = (c.*kTemplates[i]).get();
  engine::GameObject* point =
      static_cast<std::size_t>(i) < c.releasePoints.size() ? c.releasePoints[static_cast<std::size_t>(i)].get() : nullptr;
  if (!tmpl || !point) {
    TellOnce(c, "throw", c.describe() + ": no " + (tmpl ? "release point" : "template") + " for " +
                             std::string(ColourOfSlot(i)) + "; the point scores without its throw");
  } else if (engine::GameObject* clone = engine::Instantiate(*tmpl, point->transform()->position() + g.releaseOffset,
                                                             engine::Quaternion::identity())) {
    clone->SetActive(true);
    if (auto* body = clone->template GetComponent<engine::Rigidbody>()) {
      body->setDrag(0.0f);
      body->setAngularDrag(0.0f);
      body->AddForce(c.throwForce(i));
    }
    if (g.thrownLife > 0.0f) engine::Destroy(clone, g.thrownLife);
  }
  c.isThisChickenCanThrowChicken = false;
  c.StartCoroutine(kThrowLock);
  c.isThisChickenCanGrabANewChicken = false;
  c.StartCoroutine(kGrabLock);
  c.afterThrow();
}

// `releaseChicken(colour)`: the throw of that colour; any other string does nothing.
template <class C>
void ReleaseByColour(C& c, std::string_view colour) {
  if (auto i = SlotIndexOfColour(colour)) Throw(c, *i);
}

// Every physics step inside a trigger: standing in a scoring volume with a load and the press
// delivers it for the volume's colour.
template <class C>
void DeliverStep(C& c, std::string_view triggerName) {
  // The player stands in the arena volume every step, and mostly without a load: the tests that
  // read no preference come first.
  if (!c.isStealGotMoney || !c.isThisChickenCanThrowChicken || !c.sumoActive || c.isStealDead) return;
  const std::optional<int> colour = ScoringColourOf(triggerName);
  if (!colour || shape::Blocked(c) || !CatchPressed(c)) return;
  MatchPort& gm = engine::need(c.GM, "GM");
  gm.roundPoint(C::Game().round, std::string(ColourOfSlot(*colour)));
  Throw(c, *colour);
  carry::End(c);
}

// A 1 s lock: the flag down, back up 1 s later.
template <class C>
engine::Routine Lock(C& c, bool CarryChaseFields::*flag) {
  c.*flag = false;
  co_await engine::WaitForSeconds(kLockSeconds);
  c.*flag = true;
}

// The respawn after the death with respawn: the player back in play (at its last position or
// where it stands), the button back with two to four humans, and a bot's routine restarted: the
// running one is stopped first, so one routine runs.
template <class C>
void Respawn(C& c) {
  const engine::Vector3 at = C::Game().respawnAtLastPosition ? c.SumoLastPosition : c.transform()->position();
  if (!character::Respawn(c, C::Game().prefix, at, character::ButtonBack::TwoToFourPlayers)) return;
  if (c.GM->isAI && SlotOf(c) >= 2) {
    c.StopCoroutine(kBotRoutine);
    c.StartCoroutine(kBotRoutine);
  }
}

// `Find_UngrabbedChicken()`: a bot of a one-human match takes the first loose object of its list
// that still exists and is not taken as its target.
template <class C>
bool FindUngrabbed(C& c) {
  if (!c.GM->isAI || character::SlotOfName(c.gameObject()->name(), C::Game().prefix) < 2) return false;
  for (const auto& entry : c.looseObjects) {
    engine::GameObject* o = entry.get();
    if (!o) continue;
    const C* loose = o->template GetComponent<C>();
    if (loose && loose->isThisChickenGrabbed) continue;
    c.thisPlayer_TargetChicken = o;
    return true;
  }
  return false;
}

// The aim point of a bot's own scoring volume.
template <class C>
engine::GameObject* OwnScorePoint(C& c) {
  switch (SlotOf(c)) {
    case 2: return c.redScorePoint.get();
    case 3: return c.greenScorePoint.get();
    case 4: return c.yellowScorePoint.get();
    default: return nullptr;
  }
}

// The bot's direction toward `target`, stored and mirrored into its colour's keys.
template <class C>
void AimAt(C& c, engine::GameObject* target) {
  if (!target) return;
  shape::StoreBotDirection(c.lastDirectionsFor_AI_Player_, SlotOf(c) - 1,
                           shape::AimDirection(c.transform()->position(), target->transform()->position()), c);
}

// The bot gate: alive, bots playing, a bot slot, GO, the match on.
template <class C>
bool BotActs(C& c) {
  const MatchPort& gm = *c.GM;
  return c.sumoActive && gm.isAI && SlotOf(c) >= 2 && gm.GAMESTARTED_ && !gm.over(C::Game().family);
}

}  // namespace chase

// The operations both games' players share, over the member C.
template <class C>
class CarryChasePlayer : public CarryChaseFields {
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<C>;

  void Awake() override {}
  // The press and release of the control (bindable).
  void moveTank() { character::Press(self()); }
  void stopTank() { character::Release(self(), true); }
  void sumoHitObjectPlay() { character::ContactSound(self(), chase::kBumpVolume); }
  void sumoHitObjectPlay2() {
    const float now = static_cast<float>(engine::time().time());
    if (!SoundEffectsOn() || now - lastButtonClick4 < character::kContactSoundGap) return;
    shape::PlaySound(st, sumoHitSumo, chase::kSecondBumpVolume);
    lastButtonClick4 = now;
  }
  void scoreSoccerWistle() { shape::PlaySound(st, scoreSoccerWistleSound); }
  void scoreSoccerWistleEnd() { shape::PlaySound(st, scoreSoccerWistleEndSound); }
  void scoreGoalNet() { shape::PlaySound(st, scoreGoalNetSound, 2.5f); }
  void releaseChicken(std::string chickenColor) { chase::ReleaseByColour(self(), chickenColor); }
  // Death on leaving the arena: final for the match.
  void DestroyTank() {
    if (character::Destroy(self())) SumoLastPosition = transform()->position();
  }
  // Death with respawn (bindable): the load is lost and the player is back 3 s later.
  void deadSteal() { carry::DieAndRespawn(self()); }
  engine::Routine deadStealNum() { return carry::DeathRoutine(self()); }
  void resetSumoPlayer() { chase::Respawn(self()); }
  bool Find_UngrabbedChicken() { return chase::FindUngrabbed(self()); }
  engine::Routine isThisChickenCanThrowChickenNum() {
    return chase::Lock(self(), &CarryChaseFields::isThisChickenCanThrowChicken);
  }
  engine::Routine isThisChickenCanGrabANewChickenNum() {
    return chase::Lock(self(), &CarryChaseFields::isThisChickenCanGrabANewChicken);
  }
  // The footstep loop; online ("isMultiplayer_" 1) at full volume while holding.
  engine::Routine TankMoveSound() {
    return character::MultiplayerValue() == 1 ? character::OnlineWalkSoundTurn(self()) : character::WalkSoundTurn(self(), false);
  }
  engine::Routine sendDataToRealPositions() { co_await engine::NextFrame(); }

 protected:
  // The player's set-up before the first frame: its list of loose objects, its start pose and
  // its character model.
  void StartPlayer(std::string_view looseTag) {
    looseObjects.clear();
    for (engine::GameObject* o : engine::FindGameObjectsWithTag(looseTag)) looseObjects.emplace_back(o);
    lastDirectionsFor_AI_Player_ = {};
    character::Create(self());
    SumoLastPosition = SumoStartPosition;
  }
  // The player's callbacks.
  void PlayerFixedUpdate() { chase::SteerFrame(self()); }
  void PlayerCollision(const engine::Collision& collision) { chase::CatchContact(self(), collision); }
  void PlayerTriggerStay(engine::Collider& other) { chase::DeliverStep(self(), other.gameObject()->name()); }
  void PlayerTriggerExit(engine::Collider& other) { character::OnRingExit(self(), other); }

  // The shared operations in C's table.
  static void DescribeCarryChase(engine::Describer<C>& d, const char* releaseName, const char* looseName) {
    DescribeCarryChaseFields(d, releaseName, looseName);
    d.method("moveTank", &C::moveTank)
        .method("stopTank", &C::stopTank)
        .method("sumoHitObjectPlay", &C::sumoHitObjectPlay)
        .method("sumoHitObjectPlay2", &C::sumoHitObjectPlay2)
        .method("scoreSoccerWistle", &C::scoreSoccerWistle)
        .method("scoreSoccerWistleEnd", &C::scoreSoccerWistleEnd)
        .method("scoreGoalNet", &C::scoreGoalNet)
        .method("releaseChicken", &C::releaseChicken)
        .method("DestroyTank", &C::DestroyTank)
        .method("deadSteal", &C::deadSteal)
        .method("deadStealNum", &C::deadStealNum)
        .method("resetSumoPlayer", &C::resetSumoPlayer)
        .method("Find_UngrabbedChicken", &C::Find_UngrabbedChicken)
        .method("isThisChickenCanThrowChickenNum", &C::isThisChickenCanThrowChickenNum)
        .method("isThisChickenCanGrabANewChickenNum", &C::isThisChickenCanGrabANewChickenNum)
        .method("TankMoveSound", &C::TankMoveSound)
        .method("sendDataToRealPositions", &C::sendDataToRealPositions);
  }

 private:
  C& self() { return static_cast<C&>(*this); }
};

}  // namespace game
