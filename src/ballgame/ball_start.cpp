/*
 * Each physics step this code packs the ball's velocity, height limits and the four players' z
 * positions into a BallStep, and writes back the velocity that BallSpeedRules returns. Contacts
 * set the flags that the next step reads: topYereCarpti after the ground, ilkVurus after a player,
 * ballMinZSync after a leg kick. startFading puts the first two back for a new kick-off while the
 * body is kinematic, which suspends the speed rules. The rigid body is cached in Awake and the
 * other links in Start, so contact code tests those links before using them.
 */
#include "ballgame/ball_start.h"

#include <cmath>

#include "ballgame/ball_rules.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/ball_table.h"
#include "ballgame/fps_display.h"
#include "ballgame/match_state.h"
#include "ballgame/player_ai.h"
#include "ballgame/player_controller2.h"
#include "ballgame/power_ups.h"
#include "platform/physics.h"
#include "platform/renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ballStart);

namespace {
PlayerController2* Pc(const engine::Ref<engine::GameObject>& o) {
  engine::GameObject* g = o.get();
  return g ? g->GetComponent<PlayerController2>() : nullptr;
}
// A missing player yields z = 0, so the speed rules still get four numbers.
float Z(const engine::Ref<engine::GameObject>& o) {
  engine::GameObject* g = o.get();
  return g ? g->transform()->position().z : 0.0f;
}
}  // namespace

void ballStart::Awake() { r = GetComponent<engine::Rigidbody>(); }

void ballStart::Start() {
  m = engine::FindComponent<BallMatchState>("MainObj");
  p = engine::FindComponent<Player_AI>("PluginDeposu");
  u = GetComponent<powerUps_>();
  if (engine::Rigidbody* body = r.get()) body->setMaxAngularVelocity(25);
}

// The body turns kinematic before the routine starts, so FixedUpdate returns early until
// startFading releases it.
void ballStart::startFade() {
  if (engine::Rigidbody* body = r.get()) body->setIsKinematic(true);
  StartCoroutine("startFading");
}

void ballStart::stopFade() { StopCoroutine("startFading"); }

// The guard keeps one pause from overlapping another: while ballMinZSync is false a pause is
// already running and will set it back.
void ballStart::ballMinZSyncFunc() {
  if (ballMinZSync) StartCoroutine("ballMinZSyncNum");
}

// The flags and the heavier start mass are set before the first wait, so they apply for the whole
// blink. The steps fall at 0.16 s intervals: hidden at 0.16, shown at 0.32, and so on, shown last
// at 0.96; physics resumes at about 1.12 s.
engine::Routine ballStart::startFading() {
  topYereCarpti = false;
  ilkVurus = true;
  ilkCarpis = true;
  engine::Rigidbody& body = engine::need(r, "the ball's rigid body");
  body.setMass(ballStartMass);
  engine::MeshRenderer* mesh = GetComponent<engine::MeshRenderer>();
  for (int i = 0; i < 6; ++i) {
    co_await engine::WaitForSeconds(0.16);
    // Odd steps show the mesh. The count of six therefore ends on i = 5, visible; an odd count
    // would leave the ball hidden.
    if (mesh) mesh->setEnabled(i % 2 == 1);
  }
  co_await engine::WaitForSeconds(0.16);
  // The reference is read again because the body may have gone during the waits.
  if (engine::Rigidbody* again = r.get()) again->setIsKinematic(false);
}

// For 0.2 s FixedUpdate passes minZSync = false to the speed rules, then the flag returns to true.
engine::Routine ballStart::ballMinZSyncNum() {
  ballMinZSync = false;
  co_await engine::WaitForSeconds(0.2);
  ballMinZSync = true;
}

void ballStart::FixedUpdate() {
  engine::Rigidbody* body = r.get();
  if (!body || body->isKinematic()) return;
  ballgame::BallStep s;
  s.v = body->velocity();
  s.z = transform()->position().z;
  // The order is blue goalkeeper, blue striker, red goalkeeper, red striker, the same as the rows
  // of Players().
  s.playersZ[0] = Z(blue1);
  s.playersZ[1] = Z(blue2);
  s.playersZ[2] = Z(red1);
  s.playersZ[3] = Z(red2);
  s.groundTouched = topYereCarpti;
  s.firstKickPending = ilkVurus;
  s.minZSync = ballMinZSync;
  s.maxY = maxBallYVelo;
  s.maxZ = maxBallZVelo;
  s.minZ = minBallZVelo;
  ballgame::BallStepResult out = ballgame::BallSpeedRules(s);
  ballCanMinZSync = out.withinPlayers;
  // The result is optional: when the rules give no answer for this step, cezaSahasiIcinde keeps
  // its last value.
  if (out.inPenaltyArea) cezaSahasiIcinde = *out.inPenaltyArea;
  // Velocity is written only when the rules changed it, so an ordinary step leaves the physics
  // result alone.
  if (!(out.v == s.v)) body->setVelocity(out.v);
}

void ballStart::Update() {
  engine::Vector3 pos = transform()->position();
  // The shadow slides away from the ball as it rises and stays at height 0.02. A ball at (3, 2, 5)
  // puts it at (1.7, 0.02, 3.7).
  if (engine::GameObject* shadow = _ballShadow.get())
    shadow->transform()->setPosition({pos.x - 0.65f * pos.y, 0.02f, pos.z - 0.65f * pos.y});
  if (pmat) {
    const float vy = r ? r->velocity().y : 0.0f;
    // Above 0.52 and not rising at 1 or faster, the ball gets the livelier 0.98: at height 2 with
    // vy = -3, for instance. At height 0.4, or rising at 4, it gets 0.86. Without a body vy counts
    // as 0 and height alone decides.
    pmat->bounciness = pos.y > 0.52f && vy < 1.0f ? 0.98f : 0.86f;
  }
}

// Both blocks compare positions multiplied by the side's attack sign, so one test of "further
// forward" serves blue and red. For red, a ball at z = -3 and a striker at -1 give 3 > 1: the ball
// is ahead of him.
void ballStart::critContacts(const std::string& tag, const std::string& name, engine::Vector3 colliderPos) {
  engine::Rigidbody& body = engine::need(r, "the ball's rigid body");
  const float ballZ = transform()->position().z;
  // Scales y and z and leaves x alone; k.x is not used. A falling ball is turned upward: with k.y
  // = 1.2 and k.z = 1.5, red's (1, -2, -4) becomes (1, 2.4, -6).
  auto boost = [&](engine::Vector3 k, float sign) {
    engine::Vector3 v = body.velocity();
    // A ball that is still along z or moving toward the side's own goal is not boosted, and false
    // tells the caller to leave the player's shoot state alone.
    if (sign * v.z <= 0) return false;
    body.setVelocity({v.x, v.y > 0 ? v.y * k.y : -(v.y * k.y), v.z * k.z});
    return true;
  };
  if (externalEffectsStriker) {
    for (int side : {ballgame::kBlue, ballgame::kRed}) {
      const ballgame::PlayerRow& striker = ballgame::PlayerOf(side, 2);
      const engine::Ref<engine::GameObject>& obj = side == ballgame::kBlue ? blue2 : red2;
      PlayerController2* pc = Pc(obj);
      if (tag != striker.tag || name == "Head_jnt" || !pc) continue;
      if (!(pc->shootForceEnableFlag && pc->isShootingNow) || pc->isStunnedKafaPunch) continue;
      // The ball must be in front of the striker, or a touch on his back would count as a shot.
      if (!(striker.attack * ballZ > striker.attack * Z(obj))) continue;
      if (boost(strikerCritShootVector, striker.attack)) pc->shootForceFuncChanger();
      // The random spin does not depend on the boost's result; it follows once the tests above
      // pass.
      body.AddTorque(random().range(-ballShowTorque, ballShowTorque), random().range(-ballShowTorque, ballShowTorque),
                     random().range(-ballShowTorque, ballShowTorque), engine::ForceMode::Force);
    }
  }
  if (externalEffectsGK) {
    for (int side : {ballgame::kBlue, ballgame::kRed}) {
      const ballgame::PlayerRow& keeper = ballgame::PlayerOf(side, 1);
      const engine::Ref<engine::GameObject>& gk = side == ballgame::kBlue ? blue1 : red1;
      const engine::Ref<engine::GameObject>& st = side == ballgame::kBlue ? blue2 : red2;
      if (tag != keeper.tag || !gk || !st) continue;
      const float s = keeper.attack;
      // The keeper test measures from the touched collider, not from the player object as the
      // striker test does.
      if (!(s * ballZ > s * colliderPos.z)) continue;
      // The keeper must stand behind his striker and within 5 units of him. Unlike the striker's
      // case, no shooting state is asked for.
      if (!(s * Z(gk) < s * Z(st))) continue;
      if (engine::Vector3::Distance(gk->transform()->position(), st->transform()->position()) > 5) continue;
      if (boost(gkCritShootVector, s))
        if (PlayerController2* pc = Pc(gk)) pc->shootForceFuncChanger();
    }
  }
}

// The order of the steps matters. The head-hit step needs the previous contact's tag and the
// kick-off step needs ilkCarpis still set, so both are overwritten at the very end.
void ballStart::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  const std::string tag = other->tag();
  const std::string name = other->name();
  const ballgame::PlayerRow* touched = ballgame::PlayerByTag(tag);
  // 1. Team touch.
  if (touched) {
    // goalScript reads lastHit to decide whether a hit on the red goal box counts for blue.
    if (powerUps_* pu = u.get()) pu->lastHit = ballgame::SideText(touched->side);
    if (touched->side == ballgame::kBlue) sektirmeSayac += 1;
    else sektirmeSayac = 0;
    bool legKick = false;
    // Both rows of the touched side are searched, since only the collider's name is compared here.
    // A right-leg contact pauses the minimum z speed for 0.2 s.
    for (const ballgame::PlayerRow& row : ballgame::Players())
      if (row.side == touched->side && (name == row.rightUpper || name == row.rightLower)) legKick = true;
    if (legKick && ballMinZSync) StartCoroutine("ballMinZSyncNum");
  }
  // 2. Ground.
  if (tag == "Ground") {
    if (effectControllerBall* fx = ballgame::EffectSourceBall()) fx->PlayTopYereCarpma();
    // Only the first ground contact after a reset swaps the start mass for the play mass, by
    // default 1.55 for 1.25.
    if (!topYereCarpti) {
      if (engine::Rigidbody* body = r.get()) body->setMass(ballGamePlayMass);
      topYereCarpti = true;
    }
  }
  // 3, 4. Crit contacts.
  if (touched) critContacts(tag, name, other->transform()->position());
  // 5. Any player.
  if (touched) {
    ilkVurus = false;
    if (effectControllerBall* fx = ballgame::EffectSourceBall()) fx->BallKickSound();
  }
  // 6. Top bar.
  if (tag == "kaleDirekUst") {
    if (effectControllerBall* fx = ballgame::EffectSourceBall()) {
      fx->PlayTopDirek();
      fx->PlayTopDirek();
    }
    if (engine::GameObject* cam = engine::Find("Main Camera"))
      if (auto* fps = cam->GetComponent<FPSDisplay>()) fps->ShakeCamDirek();
  }
  // 7. Head-hit stun.
  if (name == "Head_jnt" && !ilkCarpis && touched && r) {
    // The stored tag is that of the contact just before this one, whatever was hit. A bounce on
    // the ground in between gives no row, so the head hit does not stun.
    const ballgame::PlayerRow* last = ballgame::PlayerByTag(balllastHitTagName);
    // Rows live in one static table, so comparing pointers compares players. The limit is strict:
    // at the default 7, a z speed of exactly 7 does nothing. A team-mate's ball stuns as well.
    if (std::fabs(r->velocity().z) > kafaPunchForce && last && last != touched)
      if (auto* pc = engine::FindComponent<PlayerController2>(touched->name)) pc->yikilFunc();
  }
  // 8. Kick-off hand-off to the bot.
  if (ilkCarpis && touched && m && p) {
    // The hand-off happens only when the side whose turn it is touches first. The pending delay
    // routine is stopped before the hand-off is called. Names ending in an underscore belong to
    // the second bot set, used for blue.
    if (touched->side == ballgame::kRed && m->sira_Red) {
      p->StopCoroutine("startDelay");
      p->defence_FirstRedAttack();
      engine::log().info("kırmızı ilk carpıs yaptı");
    } else if (touched->side == ballgame::kBlue && !m->sira_Red) {
      p->StopCoroutine("startDelay_");
      p->defence_FirstRedAttack_();
      engine::log().info("mavi ilk carpıs yaptı");
    }
  }
  // 9, 10.
  if (name != "awwwwwww") ilkCarpis = false;
  balllastHitTagName = tag;
}

void ballStart::Describe(engine::Describer<ballStart>& d) {
  using B = ballStart;
  // The routine names registered here are the strings passed to StartCoroutine and StopCoroutine,
  // so a rename has to change both.
  d.field("balllastHitTagName", &B::balllastHitTagName)
      .field("ilkVurus", &B::ilkVurus)
      .field("ilkCarpis", &B::ilkCarpis)
      .field("topYereCarpti", &B::topYereCarpti)
      .field("cezaSahasiIcinde", &B::cezaSahasiIcinde)
      .field("maxBallYVelo", &B::maxBallYVelo)
      .field("minBallYVelo", &B::minBallYVelo)
      .field("maxBallZVelo", &B::maxBallZVelo)
      .field("minBallZVelo", &B::minBallZVelo)
      .field("kafaPunchForce", &B::kafaPunchForce)
      .field("ballShowTorque", &B::ballShowTorque)
      .field("externalEffectsStriker", &B::externalEffectsStriker)
      .field("externalEffectsGK", &B::externalEffectsGK)
      .field("goalEnable", &B::goalEnable)
      .field("ballStartMass", &B::ballStartMass)
      .field("ballGamePlayMass", &B::ballGamePlayMass)
      .field("sektirmeSayac", &B::sektirmeSayac)
      .field("r", &B::r)
      .field("m", &B::m)
      .field("p", &B::p)
      .field("u", &B::u)
      .field("forceVector", &B::forceVector)
      .field("externalShootVectorUp", &B::externalShootVectorUp)
      .field("externalShootVectorDown", &B::externalShootVectorDown)
      .field("gkCritShootVector", &B::gkCritShootVector)
      .field("strikerCritShootVector", &B::strikerCritShootVector)
      .field("ballMinYForceDist", &B::ballMinYForceDist)
      .field("_ballShadow", &B::_ballShadow)
      .field("blue1", &B::blue1)
      .field("blue2", &B::blue2)
      .field("red1", &B::red1)
      .field("red2", &B::red2)
      .field("pmat", &B::pmat)
      .field("ballMinZSync", &B::ballMinZSync)
      .field("ballCanMinZSync", &B::ballCanMinZSync)
      .field("ballCanMinYSync", &B::ballCanMinYSync)
      .method("startFade", &B::startFade)
      .method("stopFade", &B::stopFade)
      .method("ballMinZSyncFunc", &B::ballMinZSyncFunc)
      .method("startFading", &B::startFading)
      .method("ballMinZSyncNum", &B::ballMinZSyncNum);
}

}  // namespace game
