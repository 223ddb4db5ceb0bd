/*
 * Keeps a chain of short routines going, each of which waits, throws at most one rock and starts
 * its successor by name. Before play starts the chain turns without throwing; it ends once the
 * match is over or when there is no match controller. throwOne does not look at the match state,
 * so a direct call throws at once.
 */
#include "minigames/arena/knock_out_rocks.h"

#include <cmath>

#include "core/timed_removal.h"
#include "core/match_port.h"
#include "platform/rigidbody.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KnockOutRocks);

void KnockOutRocks::Start() { StartCoroutine("throwRocks"); }

engine::Routine KnockOutRocks::throwRocks() {
  engine::Random& r = random();
  co_await engine::WaitForSeconds(r.range(minGap, maxGap));
  if (!GM) {
    engine::log().error(describe() + ": no match controller; no more rocks");
    co_return;
  }
  if (GM->over(Family::KnockOut)) co_return;
  if (GM->GAMESTARTED_) throwOne();
  StartCoroutine("throwRocks");
}

engine::GameObject* KnockOutRocks::throwOne() {
  if (!rockTemplate) {
    engine::log().error(describe() + ": no rock template to throw");
    return nullptr;
  }
  engine::Random& r = random();
  const float angle = r.range(0.0f, 6.2831853f);
  const engine::Vector3 from =
      center + engine::Vector3{std::cos(angle) * launchRadius, height, std::sin(angle) * launchRadius};
  const engine::Vector2 off = r.insideUnitCircle() * aimSpread;
  const engine::Vector3 to = center + engine::Vector3{off.x, height, off.y};
  engine::Vector3 dir{to.x - from.x, 0.0f, to.z - from.z};
  const float length = std::hypot(dir.x, dir.z);
  // With the default radius 20 and spread 6 the two points stay at least 14 apart. Other settings
  // can make them meet, and the fixed direction then avoids a division by zero.
  dir = length > 1e-4f ? dir * (1.0f / length) : engine::Vector3{0.0f, 0.0f, 1.0f};
  const engine::Quaternion facing = engine::Quaternion::LookRotation(dir, engine::Vector3::up());

  engine::GameObject& original = *rockTemplate;
  const bool wasActive = original.activeSelf();
  // The template is active while it is cloned so that the rock starts active, and then gets its
  // former state back.
  original.SetActive(true);
  engine::GameObject* rock = engine::Instantiate(original, from, facing);
  original.SetActive(wasActive);
  if (!rock) return nullptr;
  // KnockOutController compares against this exact name to tell a rock from any other contact.
  rock->setName("Rock__");
  if (auto* body = rock->GetComponent<engine::Rigidbody>()) {
    body->setPosition(from);
    body->setRotation(facing);
    body->setVelocity(dir * r.range(minSpeed, maxSpeed));
  }
  if (lifetime > 0.0f) {
    auto* removal = rock->GetComponent<RemoveAfterSeconds>();
    if (!removal) removal = rock->AddComponent<RemoveAfterSeconds>();
    removal->seconds = lifetime;
  }
  return rock;
}

}  // namespace game
