/*
 * Turns the ball's contacts into match events and forces, and moves its fake shadow each frame. A
 * trigger contact may become a goal, a collision a kick or a wall push. Both go through GM, and
 * without it they return at once, so the ball is then neither kicked nor pushed. A kick looks up
 * the touching player in GM by slot but takes its direction from the collision's transform.
 */
#include "minigames/chase/soccer_ball.h"

#include "core/match_port.h"
#include "minigames/chase/chase_carry.h"
#include "minigames/chase/soccer_controller.h"
#include "minigames/character_layer.h"
#include "platform/rigidbody.h"

namespace game {

ENGINE_REGISTER_COMPONENT(soccerBall);

namespace {

constexpr float kShadowHeight = 0.864f;
constexpr float kShadowSlide = 0.65f;
constexpr float kKickForce = 800.0f;
constexpr float kWallForce = 250.0f;

}  // namespace

void soccerBall::Update() {
  if (!_ballShadow) return;
  const engine::Vector3 p = transform()->position();
  // The shadow keeps one fixed height and slides toward lower x as the ball rises: with the ball
  // at height 2 it lies 1.3 units to that side.
  _ballShadow->transform()->setPosition({p.x - kShadowSlide * p.y, kShadowHeight, p.z});
}

void soccerBall::OnTriggerEnter(engine::Collider& other) {
  if (!GM) return;
  const std::string& name = other.gameObject()->name();
  const char* scorer = name == "redGoalTrigger" ? "Blue" : name == "blueGoalTrigger" ? "Red" : nullptr;
  if (scorer) GM->roundPoint(MatchRound::SoccerGoal, scorer);
}

bool soccerBall::IsLookingAtObject(engine::Transform* looker, engine::Vector3 targetPos, float FOVAngle) const {
  return looker && chase::IsLookingAtObject(*looker, targetPos, FOVAngle);
}

void soccerBall::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !GM) return;
  MatchPort& gm = *GM;
  const std::string& name = collision.name();
  auto* body = GetComponent<engine::Rigidbody>();
  if (const int slot = character::SlotOfName(name, "Soccer"); slot != 0) {
    gm.playBallHitSound();
    // Slots count from 1 but GM's players and the sticks from 0, so "Soccer_3" is looked up at
    // index 2.
    const SoccerController* player = gm.player<SoccerController>(Family::Soccer, slot - 1);
    if (!player) {
      chase::TellOnce(*this, "Soccer_C" + std::to_string(slot),
                      describe() + ": the match controller has no Soccer_" + std::to_string(slot) +
                          "C; that player never kicks");
      return;
    }
    const bool looks = IsLookingAtObject(player->transform(), transform()->position(), angle);
    const bool pressed = chase::StickPressed(slot - 1);
    // Slot 1 needs its stick held even when isAI is set; the other slots need it only when isAI is
    // false. Facing the ball is required of everyone.
    const bool kicks = slot == 1 ? pressed && looks : looks && (gm.isAI || pressed);
    if (kicks && body) body->AddForce(collision.transform->forward() * kKickForce);
    return;
  }
  if (name == "wallCollider_") {
    gm.playBallHitCollideSound();
    if (collision.contacts.empty() || !body) return;
    body->AddForce(transform()->InverseTransformPoint(collision.contacts.front().point) * kWallForce);
  }
}

}  // namespace game
