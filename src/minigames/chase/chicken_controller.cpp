#include "minigames/chase/chicken_controller.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/match_port.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChickenController);

namespace {

constexpr std::string_view kFlight = "chickenAI_FollowPass";
constexpr std::string_view kIdle = "playChickenIdleSound";
constexpr std::string_view kEdgeLock = "isThisChickenCanHitNewTriggerNum";
constexpr std::string_view kLooseName = "Chicken_";
constexpr std::string_view kFenceName = "wallCollider_";
constexpr float kScareDistance = 22.0f;
constexpr float kScareView = 120.0f;
constexpr float kEdgeLockSeconds = 1.5f;
constexpr float kCatchVolume = 0.7f;
constexpr float kScoreVolume = 0.75f;
constexpr const char* kPoses[4] = {"Walk", "Run", "Eat", "Turn Head"};

// The four pose bools false but `pose`; only the ones that change are written. `last` is the pose
// written before: when the animator still shows it, the running chicken's step costs one look-up.
void SetPose(const engine::Ref<engine::Animator>& a, std::string_view pose, std::string_view& last) {
  if (!a) return;
  if (pose == last && a->GetBool(pose)) return;
  for (const char* p : kPoses) {
    const bool want = pose == p;
    if (a->GetBool(p) != want) a->SetBool(p, want);
  }
  last = pose;
}

bool IsEdgeName(std::string_view name) {
  return name == "wallC_Trigger_Top" || name == "wallC_Trigger_Down" || name == "wallC_Trigger_Right" ||
         name == "wallC_Trigger_Left";
}

}  // namespace

const chase::CarryGame& ChickenController::Game() {
  static const chase::CarryGame game{
      .prefix = "Chicken",
      .looseName = kLooseName,
      .family = Family::Chicken,
      .round = MatchRound::Chicken,
      .throwForce = {engine::Vector3{-2250.0f, 500.0f, -2250.0f}, engine::Vector3{2250.0f, 500.0f, 2250.0f},
                     engine::Vector3{2500.0f, 500.0f, 2250.0f}, engine::Vector3{2250.0f, 500.0f, 2250.0f}},
      .releaseOffset = {0.0f, 2.0f, 0.0f},
      .thrownLife = 0.0f,
      .respawnAtLastPosition = true,
  };
  return game;
}

// ---- set-up and callbacks ----

void ChickenController::Start() {
  if (isThisChicken) {
    // A random heading: a turn about the vertical of -90 to +90 degrees.
    const float y = random().range(-1.0f, 1.0f);
    const float n = std::sqrt(y * y + 1.0f);
    transform()->setRotation(engine::Quaternion(0.0f, y / n, 0.0f, 1.0f / n));
    lastDirectionsOfLastPlayer = {};
    lastDirectionsFor_AI_Player_ = {};
    if (isThisChicken_IdleSound) StartCoroutine(kIdle);
    return;
  }
  lastDirectionsOfLastPlayer = {};
  StartPlayer("Chickens_");
}

void ChickenController::Update() {
  if (isThisChicken) {
    scareCheck();
    return;
  }
  chase::MarkerFrame(*this);
}

void ChickenController::FixedUpdate() {
  if (isThisChicken) runStep();
  else PlayerFixedUpdate();
}

void ChickenController::OnCollisionEnter(const engine::Collision& collision) {
  if (!isThisChicken) {
    PlayerCollision(collision);
    return;
  }
  // The fence bump: ten sound, the rest are silent.
  if (!collision.gameObject || collision.name() != kFenceName || chickenWallHitCount <= 0) return;
  sumoHitObjectPlay2();
  --chickenWallHitCount;
}

void ChickenController::OnTriggerStay(engine::Collider& other) {
  // A caught chicken goes at the end of the frame: a later step of that frame pushes it no more.
  if (isThisChicken) {
    if (!isThisChickenGrabbed) edgePush(other.gameObject()->name());
  } else {
    PlayerTriggerStay(other);
  }
}

void ChickenController::OnTriggerExit(engine::Collider& other) {
  if (!isThisChicken) {
    PlayerTriggerExit(other);
    return;
  }
  if (!IsEdgeName(other.gameObject()->name())) return;
  isThisChickenOnEdge = false;
  lastDirectionsOfLastWall = {};
}

// ---- sounds ----

void ChickenController::scoreSumo() { shape::PlaySound(st, scoreSumoSound, kScoreVolume); }

void ChickenController::afterCatch() { shape::PlaySound(st, cashSound, kCatchVolume); }

// ---- the chicken role ----

bool ChickenController::IsLookingAtObject(engine::Transform* looker, engine::Vector3 targetPos, float FOVAngle) const {
  return looker && chase::IsLookingAtObject(*looker, targetPos, FOVAngle);
}

engine::GameObject* ChickenController::chaser() const {
  if (engine::GameObject* o = lastChasedPlayerObj.get()) return o;
  if (ChickenController* first = GM ? GM->player<ChickenController>(Family::Chicken, 0) : nullptr)
    return first->gameObject();
  return nullptr;
}

std::string ChickenController::isDirRightorLeft_X(engine::GameObject* chicken, engine::GameObject* lastChased) const {
  engine::GameObject* other = lastChased ? lastChased : chaser();
  if (!chicken || !other) return "Left";
  return chicken->transform()->position().x > other->transform()->position().x ? "Right" : "Left";
}

std::string ChickenController::isDirRightorLeft_Z(engine::GameObject* chicken, engine::GameObject* lastChased) const {
  engine::GameObject* other = lastChased ? lastChased : chaser();
  if (!chicken || !other) return "Down";
  return chicken->transform()->position().z > other->transform()->position().z ? "Up" : "Down";
}

namespace {

// The players who may scare a chicken this frame, by the player count: with one human Blue while
// its stick is held and the three bots always; with two to four humans each while its own stick
// is held. Their poses are read once a frame for all the chickens; which players they are is
// checked again only when one of them scares a chicken (the one place a player is used).
struct Candidates {
  engine::ObjectId gm{};  // by id: a later scene's controller may stand at the same address
  std::uint64_t frame = ~std::uint64_t{0};
  int count = 0;
  struct Candidate {
    const ChickenController* player = nullptr;
    int slotIndex = 0;
    engine::Vector3 position, forward;
  } list[4];
};

Candidates& CandidateCache() {
  static Candidates c;
  return c;
}

void ReadCandidates(const MatchPort& gm, Candidates& c) {
  c.gm = gm.id();
  c.frame = engine::time().frameCount();
  c.count = 0;
  const int players = gm.playerCount;
  if (players < 1 || players > 4) {
    chase::TellOnce(gm, "playerCount",
                    "chickens: player count " + std::to_string(players) + " is not 1 to 4; no player scares them");
    return;
  }
  const int slots = players == 1 ? 4 : players;
  for (int i = 0; i < slots; ++i) {
    if ((players > 1 || i == 0) && !chase::StickPressed(i)) continue;
    const ChickenController* player = gm.player<ChickenController>(Family::Chicken, i);
    if (!player) {
      chase::TellOnce(gm, "candidate" + std::to_string(i),
                      "chickens: the match controller has no Chicken_" + std::to_string(i + 1) +
                          "C; that player scares no chicken");
      continue;
    }
    const engine::Transform* t = player->transform();
    c.list[c.count++] = {player, i, t->position(), t->forward()};
  }
}

// This frame's candidates of `gm`, read at the first call of the frame.
const Candidates& CandidatesNow(const MatchPort& gm) {
  Candidates& c = CandidateCache();
  if (c.gm != gm.id() || c.frame != engine::time().frameCount()) ReadCandidates(gm, c);
  return c;
}

// Whether the cached players are still the controller's (never a pointer of an unloaded scene);
// when not, the candidates are read again.
bool CandidatesStillHeld(const MatchPort& gm) {
  Candidates& c = CandidateCache();
  for (int k = 0; k < c.count; ++k)
    if (gm.player<ChickenController>(Family::Chicken, c.list[k].slotIndex) != c.list[k].player) {
      ReadCandidates(gm, c);
      return false;
    }
  return true;
}

}  // namespace

void ChickenController::scareCheck() {
  if (!chickenAvailableForNextRoamTarget || isThisChickenGrabbed) return;
  const MatchPort* gm = GM.get();
  if (!gm || !gameObject()->activeInHierarchy()) return;
  const engine::Vector3 here = transform()->position();
  const Candidates* candidates = &CandidatesNow(*gm);
  for (int k = 0; k < candidates->count; ++k) {
    const Candidates::Candidate& c = candidates->list[k];
    if (engine::Vector3::Distance(here, c.position) >= kScareDistance) continue;
    if (!chase::IsLookingAtObject(c.position, c.forward, here, kScareView)) continue;
    if (!CandidatesStillHeld(*gm)) {
      // A player went during this frame: the test again over the players there are now.
      k = -1;
      continue;
    }
    lastChasedPlayerObj = c.player->gameObject();
    const JoystickKeys* keys = JoystickKeysOfSlot(c.slotIndex);
    engine::Preferences& p = engine::prefs();
    float x = FiniteOr0(p.getFloat(keys->x));
    float y;
    if (random().range(0, 2) == 1) {
      x += random().range(-0.1f, 0.1f);
      y = FiniteOr0(p.getFloat(keys->y)) + random().range(-0.1f, 0.1f);
    } else {
      y = FiniteOr0(p.getFloat(keys->y));
    }
    lastDirectionsOfLastPlayer = {x, y};
    chickenAvailableForNextRoamTarget = false;
    StopCoroutine(kFlight);
    StartCoroutine(kFlight);
  }
}

engine::Routine ChickenController::chickenAI_FollowPass() {
  chickenAvailableForNextRoamTarget = false;
  co_await engine::WaitForSeconds(random().range(0.1f, 0.25f));
  chickenAvailableForNextRoamTarget = true;
  co_await engine::WaitForSeconds(random().range(0.9f, 2.5f));
  lastDirectionsOfLastPlayer = {};
  SetPose(a, "Turn Head", pose_);
}

void ChickenController::runStep() {
  // A calm chicken off the edges does nothing: that is most of them, so the tests of its own
  // fields come first.
  if (!isThisChickenOnEdge && chickenAvailableForNextRoamTarget) return;
  const MatchPort* gm = GM.get();
  if (!gm || !gm->GAMESTARTED_) return;
  engine::Vector2 d;
  if (isThisChickenOnEdge) d = lastDirectionsOfLastWall;
  else if (!gm->over(Family::Chicken)) d = lastDirectionsOfLastPlayer;
  else return;
  if (gameObject()->name() != kLooseName || shape::MultiplayerOn()) return;
  if (!m_Rigidbody) {
    chase::TellOnce(*this, "body", describe() + ": a chicken without a rigid body (m_Rigidbody) stands still");
    return;
  }
  // A zero direction pushes nothing and keeps the chicken's facing.
  if (d.x != 0.0f || d.y != 0.0f) shape::SteerStep(*m_Rigidbody, d, soccerPlayerForceFactor);
  SetPose(a, std::abs(d.x) < 0.5f ? "Walk" : "Run", pose_);
}

void ChickenController::edgePush(std::string_view name) {
  struct Edge {
    std::string_view name;
    engine::Vector2 first, second;  // "Right"/"Up" and "Left"/"Down"
    bool byX;
  };
  static constexpr Edge kEdges[4] = {
      {"wallC_Trigger_Top", {0.9f, -0.55f}, {-0.9f, -0.55f}, true},
      {"wallC_Trigger_Down", {0.9f, 0.55f}, {-0.9f, 0.55f}, true},
      {"wallC_Trigger_Right", {-0.55f, 0.9f}, {-0.55f, -0.9f}, false},
      {"wallC_Trigger_Left", {0.55f, 0.9f}, {0.55f, -0.9f}, false},
  };
  for (const Edge& e : kEdges) {
    if (!isThisChickenCanHitNewTrigger || name != e.name) continue;
    if (e.name == kEdges[0].name && chickenAvailableForNextRoamTarget) {
      // Calm at the top edge: along the projection onto the yard's centre vector.
      const engine::Vector3 p = transform()->position();
      const engine::Vector3 m = middleVector;
      const float mm = m.x * m.x + m.y * m.y + m.z * m.z;
      engine::Vector3 proj{};
      if (mm >= FLT_MIN) proj = m * ((p.x * m.x + p.y * m.y + p.z * m.z) / mm);
      lastDirectionsOfLastWall = {std::clamp(FiniteOr0(proj.x), -1.0f, 1.0f),
                                  std::clamp(FiniteOr0(proj.z), -1.0f, 1.0f)};
    } else {
      engine::GameObject* other = lastChasedPlayerObj.get();
      const bool first = e.byX ? isDirRightorLeft_X(gameObject(), other) == "Right"
                               : isDirRightorLeft_Z(gameObject(), other) == "Up";
      lastDirectionsOfLastWall = first ? e.first : e.second;
    }
    isThisChickenOnEdge = true;
    StartCoroutine(kEdgeLock);
  }
}

engine::Routine ChickenController::isThisChickenCanHitNewTriggerNum() {
  isThisChickenCanHitNewTrigger = false;
  co_await engine::WaitForSeconds(kEdgeLockSeconds);
  isThisChickenCanHitNewTrigger = true;
}

engine::Routine ChickenController::playChickenIdleSound() {
  if (chickenAvailableForNextRoamTarget) {
    SetPose(a, random().range(0, 2) == 1 ? "Turn Head" : "Eat", pose_);
    co_await engine::WaitForSeconds(random().range(1.0f, 4.0f));
    if (random().range(0, 10) == 0 && SoundEffectsOn()) fx::PlayOneShot(st, chickenIdleSound, 1.0f);
  }
  co_await engine::WaitForSeconds(random().range(5.0f, 12.0f));
  // Caught in this frame, it goes at the end of it: no new pass then.
  if (isThisChicken && isThisChicken_IdleSound && !isThisChickenGrabbed) StartCoroutine(kIdle);
}

// ---- the bots ----

engine::Routine ChickenController::AI_() {
  MatchPort& gm = engine::need(GM, "GM");
  if (chase::BotActs(*this)) {
    for (chase::LevelWait w(*this, gm, "0_5", "1_25"); auto wait = w.next();)
      co_await engine::WaitForSeconds(*wait);
    engine::GameObject* target = nullptr;
    if (isStealGotMoney) {
      for (chase::LevelWait w(*this, gm, "0_5", "1_25"); auto wait = w.next();)
        co_await engine::WaitForSeconds(*wait);
      target = chase::OwnScorePoint(*this);
    } else if (thisPlayer_TargetChicken) {
      target = thisPlayer_TargetChicken.get();
    } else {
      for (chase::LevelWait w(*this, gm, "0_5", "1"); auto wait = w.next();)
        co_await engine::WaitForSeconds(*wait);
      if (Find_UngrabbedChicken()) target = thisPlayer_TargetChicken.get();
    }
    chase::AimAt(*this, target);
    for (chase::LevelWait w(*this, gm, "0_5", "1_25"); auto wait = w.next();)
      co_await engine::WaitForSeconds(*wait);
  }
  for (chase::LevelWait w(*this, gm, "0_5", "1"); auto wait = w.next();)
    co_await engine::WaitForSeconds(*wait);
  StartCoroutine(chase::kBotRoutine);
}

}  // namespace game
