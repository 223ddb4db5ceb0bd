/*
 * CheckOnGorund sits on a limb and reports to the PlayerController2 of the player that the limb's
 * tag identifies. Ground contacts set that player's per-limb flags, and contacts with a kicking
 * leg are checked for a punch by an opponent or a team-mate. shooterScript is independent of it:
 * it pushes what touches it, then stays inactive for a cool-down.
 */
#include "ballgame/limb_sensors.h"

#include "ballgame/ball_sounds.h"
#include "ballgame/ball_table.h"
#include "ballgame/match_state.h"
#include "ballgame/player_controller2.h"
#include "ballgame/ui_steps.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CheckOnGorund);
ENGINE_REGISTER_COMPONENT(shooterScript);

namespace {
}  // namespace

void CheckOnGorund::Start() {
  m = engine::FindComponent<BallMatchState>("MainObj");
  // The limb's tag leads to the table row, the row's name to the player object, and that object to
  // its components. With an unknown tag pc is not set here, yet ground() requires it.
  if (const ballgame::PlayerRow* row = ballgame::PlayerByTag(gameObject()->tag())) {
    thisParent = engine::Find(row->name);
    if (engine::GameObject* parent = thisParent.get()) {
      pc = parent->GetComponent<PlayerController2>();
      r = parent->GetComponent<engine::Rigidbody>();
    }
  }
  blue1 = engine::Find("BluePlayer1");
  blue2 = engine::Find("BluePlayer2");
  red1 = engine::Find("RedPlayer1");
  red2 = engine::Find("RedPlayer2");
}

// Exactly one flag is written, chosen by the first matching kind in the order leg, arm, spine,
// head. A side name other than "Left" counts as right.
void CheckOnGorund::ground(bool on) {
  PlayerController2& p = engine::need(pc, "the player of limb " + gameObject()->name());
  if (isThisLeg) (thisLegName == "Left" ? p.leftLegOnGround : p.rightLegOnGround) = on;
  else if (isThisArm) (thisArmName == "Left" ? p.leftArmOnGround : p.rightArmOnGround) = on;
  else if (isThisSpine) p.spineOnGround = on;
  else if (isThisHead) p.headOnGround = on;
}

void CheckOnGorund::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  if (other->CompareTag("Ground")) {
    ground(true);
    if (isThisLeg) {
      PlayerController2& p = engine::need(pc, "the player of limb " + gameObject()->name());
      p.balanceFlagFuncChanger();
      // The flag is cleared on use, so the landing sound plays once even when the second leg lands
      // right after the first.
      if (p.isOnGroundCertainlyFlag) {
        p.isOnGroundCertainlyFlag = false;
        p.isOnGroundCertainly = true;
        if (effectController* fx = ballgame::EffectSource()) fx->playJumpDown();
      }
    }
  }
  const ballgame::PlayerRow* me = ballgame::PlayerByTag(gameObject()->tag());
  PlayerController2* touched = pc.get();
  BallMatchState* ms = m.get();
  // This return comes after the ground handling, so a limb still reports the ground when the match
  // state is missing.
  if (!me || !touched || !ms) return;
  const std::string& name = other->name();
  // Kick by an opponent: the striker's leg is tested first.
  const ballgame::PlayerRow& striker = ballgame::PlayerOf(1 - me->side, 2);
  // Sides are 1 and 0, so 1 - side is the opponent: for a blue limb 1 - 1 = 0, red.
  const ballgame::PlayerRow& keeper = ballgame::PlayerOf(1 - me->side, 1);
  const ballgame::PlayerRow* kicker = name == striker.kickLeg ? &striker : name == keeper.kickLeg ? &keeper : nullptr;
  if (kicker) {
    auto* kpc = engine::FindComponent<PlayerController2>(kicker->name);
    // Touching a kicking leg is not enough: its owner must be shooting, and both the touched
    // player's gate and the match's gate must be open. The two calls at the end of the block act
    // on those gates' owners.
    if (kpc && kpc->isShootingNow && touched->kickSoundEnableFlag && ms->kickFlagEnable) {
      if (effectController* fx = ballgame::EffectSource()) fx->playPunch();
      if (engine::GameObject* smoke = ms->hitSmokeObj.get()) {
        // The smoke appears at the first contact point, or at the limb itself if the collision
        // carries no points.
        engine::Vector3 at = collision.contacts.empty() ? transform()->position() : collision.contacts[0].point;
        ballgame::PlayEffect(*smoke, at);
      }
      touched->shootSoundFuncChanger();
      ms->kickFlagFuncChanger();
    }
  }
  // Kick by the team-mate, from behind in the direction the side attacks.
  if (touched->FriendlyFireTekme) {
    // The mate field is an index into the table: "BluePlayer1" holds 1, which is "BluePlayer2".
    const ballgame::PlayerRow& mate = ballgame::Players()[static_cast<std::size_t>(me->mate)];
    if (name == mate.kickLeg) {
      auto* mpc = engine::FindComponent<PlayerController2>(mate.name);
      engine::GameObject* mateObj = engine::Find(mate.name);
      engine::GameObject* meObj = thisParent.get();
      // The touched player must be further forward than the kicker. For red, a player at z = -4
      // and a mate at -1 give 4 > 1, so the kick came from behind and counts.
      if (mpc && mateObj && meObj && mpc->isShootingNow && touched->kickFriendSoundEnableFlag &&
          ms->kickFriendFlagEnable &&
          me->attack * meObj->transform()->position().z > me->attack * mateObj->transform()->position().z) {
        if (effectController* fx = ballgame::EffectSource()) fx->playPunch();
        touched->shootFriendSoundFuncChanger();
        ms->kickFriendFlagFuncChanger();
      }
    }
  }
}

// Leaving one ground object clears the leg's flag even if the leg still rests on another; this
// sets it again while contact lasts. Arms, spine and head get no such refresh.
void CheckOnGorund::OnCollisionStay(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (other && isThisLeg && other->CompareTag("Ground")) ground(true);
}

void CheckOnGorund::OnCollisionExit(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (other && other->CompareTag("Ground")) ground(false);
}

void CheckOnGorund::Describe(engine::Describer<CheckOnGorund>& d) {
  d.field("thisParent", &CheckOnGorund::thisParent)
      .field("r", &CheckOnGorund::r)
      .field("pc", &CheckOnGorund::pc)
      .field("m", &CheckOnGorund::m)
      .field("isThisLeg", &CheckOnGorund::isThisLeg)
      .field("thisLegName", &CheckOnGorund::thisLegName)
      .field("isThisArm", &CheckOnGorund::isThisArm)
      .field("thisArmName", &CheckOnGorund::thisArmName)
      .field("isThisSpine", &CheckOnGorund::isThisSpine)
      .field("isThisHead", &CheckOnGorund::isThisHead)
      .field("blue1", &CheckOnGorund::blue1)
      .field("blue2", &CheckOnGorund::blue2)
      .field("red1", &CheckOnGorund::red1)
      .field("red2", &CheckOnGorund::red2);
}

void shooterScript::OnCollisionEnter(const engine::Collision& collision) {
  // wontWork switches the pusher off regardless of the cool-down, while isActive is false only
  // between a contact and the end of coolDown.
  if (wontWork || !isActive) return;
  engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  const int layer = other->layer();
  // Objects on layers 24 to 27 receive no push but still use up the pusher, so it is inactive for
  // one cool-down.
  if (layer >= 24 && layer <= 27) {
    isActive = false;
    StartCoroutine("coolDown");
    return;
  }
  auto* body = other->GetComponent<engine::Rigidbody>();
  if (other->name() == "soccerBall_" && body) {
    // The ball is pushed along z with a fixed 250; grabbable objects are pushed along x with the
    // adjustable shootForce. rightSide makes either push negative.
    body->AddForce(0, 0, rightSide ? -250.0f : 250.0f, engine::ForceMode::Force);
  } else if (other->CompareTag("CanBeGrabbed") && body) {
    body->AddForce(rightSide ? -shootForce : shootForce, 0, 0, engine::ForceMode::Force);
  } else {
    // Other objects leave the pusher active, as no cool-down is started for them.
    return;
  }
  // Cleared before the routine starts, so further contacts during the wait are ignored and do not
  // start a second cool-down.
  isActive = false;
  StartCoroutine("coolDown");
}

engine::Routine shooterScript::coolDown() {
  co_await engine::WaitForSeconds(jumpCooldown);
  isActive = true;
}

void shooterScript::Describe(engine::Describer<shooterScript>& d) {
  d.field("shootForce", &shooterScript::shootForce)
      .field("jumpCooldown", &shooterScript::jumpCooldown)
      .field("isActive", &shooterScript::isActive)
      .field("rightSide", &shooterScript::rightSide)
      .field("wontWork", &shooterScript::wontWork)
      .method("coolDown", &shooterScript::coolDown);
}

}  // namespace game
