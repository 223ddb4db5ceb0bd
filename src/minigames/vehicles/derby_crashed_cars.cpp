/*
 * Answers the contacts of one wreck: OnCollisionEnter sorts them by the other object's name into a
 * push, a bounce, a sound or a score. Two flags, canThisCarApplyForce and canWallForce, gate the
 * forces, and each is reopened by its own timed routine. Sounds go through truck(), which looks up
 * the controller for thisColorCar afresh on each call.
 */
#include "minigames/vehicles/derby_crashed_cars.h"

#include "core/player_slots.h"
#include "core/match_port.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "minigames/character_layer.h"
#include "minigames/vehicle_layer.h"
#include "platform/rigidbody.h"

namespace game {

ENGINE_REGISTER_COMPONENT(derbyCrashedCars);

namespace {
constexpr float kPushLock = 0.5f;
constexpr float kWallLock = 1.0f;
}  // namespace

void derbyCrashedCars::FixedUpdate() { vehicle::SettleWhenStill(*this, settling_); }

// The bounce points away from the named wall along x or z, with no upward part: strength 2000 at
// "collider_Up" gives {0, 0, -2000}.
std::optional<engine::Vector3> derbyCrashedCars::WallForce(std::string_view wall, float strength) {
  if (wall == "collider_Left") return engine::Vector3{strength, 0.0f, 0.0f};
  if (wall == "collider_Right") return engine::Vector3{-strength, 0.0f, 0.0f};
  if (wall == "collider_Up") return engine::Vector3{0.0f, 0.0f, -strength};
  if (wall == "collider_Down") return engine::Vector3{0.0f, 0.0f, strength};
  return std::nullopt;
}

// Slots count from 0 here but from 1 in the logged name, so slot 0 is reported as
// MonsterTrucks_1C. Callers must accept nullptr.
MonsterTruckController* derbyCrashedCars::truck() const {
  const auto slot = SlotIndexOfColour(thisColorCar);
  if (!slot) return nullptr;
  MonsterTruckController* t = engine::need(GM, "GM").player<MonsterTruckController>(Family::MonsterTrucks, *slot);
  if (!t) engine::log().error(describe() + ": MonsterTrucks_" + std::to_string(*slot + 1) + "C is not set");
  return t;
}

void derbyCrashedCars::OnCollisionEnter(const engine::Collision& collision) {
  if (character::MultiplayerValue() != 0 || !collision.gameObject) return;
  const std::string& other = collision.name();
  auto* body = GetComponent<engine::Rigidbody>();
  // A missing body only drops the forces; sounds, locks and scoring still work.
  if (!body) vehicle::ReportOnce(*this, "body", describe() + ": a wreck without a rigid body is not pushed");
  // A result of 0 means no truck, so slots start at 1 here while ColourOfSlot counts from 0: slot
  // 3 becomes index 2. The colour is recorded even while the push is locked.
  if (const int slot = character::SlotOfName(other, "MonsterTrucks")) {
    lastHitColor = std::string(ColourOfSlot(slot - 1));
    if (canThisCarApplyForce) {
      StartCoroutine("canThisCarApplyForceNum");
      if (body) body->AddForce(collision.gameObject->transform()->forward() * parkingCarHitForceFactor);
      canThisCarApplyForce = false;
    }
  } else if (auto force = WallForce(other, static_cast<float>(kuvvetMiktari))) {
    // During the lock the contact makes no sound either.
    if (!canWallForce) return;
    sumoHitObjectPlayCollider();
    StartCoroutine("wallForceNum");
    if (body) body->AddForce(*force);
  } else if (other == "crashedCars") {
    sumoHitObjectPlayCollider();
  } else if (other == "Chainsaw" && !isCrashedCarDestroyedTotally && SlotIndexOfColour(thisColorCar)) {
    MatchPort& gm = engine::need(GM, "GM");
    gm.roundPoint(MatchRound::MonsterTrucks, thisColorCar);
    if (MonsterTruckController* t = truck()) t->sumoHitObjectPlayBlow();
    // Keeps a further Chainsaw contact from scoring this wreck again.
    isCrashedCarDestroyedTotally = true;
    fxSpawn(transform());
    engine::Destroy(gameObject());
    engine::log().info("Chainsawed!");
  }
}

void derbyCrashedCars::sumoHitObjectPlayCollider() {
  if (MonsterTruckController* t = truck()) t->sumoHitObjectPlayCollider();
}

void derbyCrashedCars::fxSpawn(engine::Transform* at) {
  engine::GameObject* fx = destroyFX.get();
  if (!fx || !at) {
    engine::log().error(describe() + ": no burst effect (destroyFX) to show");
    return;
  }
  // The clone is switched on explicitly, so the template itself may be kept inactive.
  if (engine::GameObject* clone = engine::Instantiate(*fx, at->position(), engine::Quaternion::Euler(-90.0f, -45.0f, 0.0f)))
    clone->SetActive(true);
}

engine::Routine derbyCrashedCars::canThisCarApplyForceNum() {
  canThisCarApplyForce = false;
  co_await engine::WaitForSeconds(kPushLock);
  canThisCarApplyForce = true;
}

engine::Routine derbyCrashedCars::wallForceNum() {
  canWallForce = false;
  co_await engine::WaitForSeconds(kWallLock);
  canWallForce = true;
}

}  // namespace game
