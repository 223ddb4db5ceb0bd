/*
 * Trigger entries start goal and out sequences on BallMatchState, which owns the gates that decide
 * whether they count. Solid contacts feed the mission counters instead, using the lastHit that
 * ballStart writes on the same ball. Both paths tolerate missing links by doing nothing.
 */
#include "ballgame/goal_script.h"

#include "ballgame/ball_start.h"
#include "ballgame/fps_display.h"
#include "ballgame/match_state.h"
#include "ballgame/player_ai.h"
#include "ballgame/power_ups.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(goalScript);

void goalScript::Start() {
  u = GetComponent<powerUps_>();
  bs = GetComponent<ballStart>();
  m = engine::FindComponent<BallMatchState>("MainObj");
}

namespace {
// The strong shake of the match camera (FPSDisplay.ShakeCam's parameters).
void ShakeMainCamera() {
  if (auto* cam = engine::FindComponent<FPSDisplay>("Main Camera")) cam->ShakeCam();
}
}  // namespace

void goalScript::OnTriggerEnter(engine::Collider& other) {
  BallMatchState* ms = m.get();
  ballStart* ball = bs.get();
  if (!ms || !ball) return;
  const std::string& tag = other.gameObject()->tag();
  // A goal also requires that the game has not ended; an out does not, so with gameEndFlag set and
  // the other gates open an out sequence can still start.
  const bool goalOpen = ms->canGoal && !ms->gameEndFlag && ms->canAutTrig && ball->goalEnable;
  const bool outOpen = ms->canAutTrig && ms->canGoal && ball->goalEnable;
  // Both goals share these steps and differ only in the sequence name. The bot's jump block runs
  // on this component, the other routines on the match state.
  auto goal = [&](const char* sequence) {
    ms->StartCoroutine(sequence);
    ShakeMainCamera();
    StartCoroutine("externalFactorChanger");
    ms->StartCoroutine("goalFlagChanger");
  };
  if (tag == "redGoalTrigger" && goalOpen) goal("blueGoal_InFunction");
  else if (tag == "blueGoalTrigger" && goalOpen) goal("redGoal_InFunction");
  else if (tag == "redAutTrigger" && outOpen) {
    ms->StartCoroutine("redAut_InFunction");
    ms->StartCoroutine("autFlagChanger");
  } else if (tag == "blueAutTrigger" && outOpen) {
    ms->StartCoroutine("blueAut_InFunction");
    ms->StartCoroutine("autFlagChanger");
  }
}

// The mission counters come from the ball's contacts with the objects of those names.
void goalScript::OnCollisionEnter(const engine::Collision& collision) {
  if (engine::GameObject* o = collision.gameObject.get()) missionContact(o->name());
}

// The ground and the box are recognised by object name here, whereas ballStart looks for the
// "Ground" tag.
void goalScript::missionContact(const std::string& name) {
  powerUps_* pu = u.get();
  if (pu && pu->lastHit == "blue" && name == "redkalebox") {
    sayac += 1;
    engine::log().info("redkalebox hit after a blue touch");
    engine::log().info("sayac " + std::to_string(sayac));
    // Setting lastHit to red makes one blue touch count once: a second bounce off the box adds
    // nothing until blue touches the ball again.
    pu->lastHit = "red";
  }
  if (name == "Zemin") {
    yereDegdimi = true;
    // A ground contact ends the run of consecutive blue touches that ballStart counts.
    if (ballStart* b = bs.get()) b->sektirmeSayac = 0;
  }
}

// The bot's jump permission is withdrawn for 1.55 s after a goal. The bot is looked up again after
// the wait because it may no longer exist.
engine::Routine goalScript::externalFactorChanger() {
  Player_AI* bot = engine::FindComponent<Player_AI>("PluginDeposu");
  if (bot) bot->canJumpNow_ExternalFactor = false;
  co_await engine::WaitForSeconds(1.55);
  if (Player_AI* again = engine::FindComponent<Player_AI>("PluginDeposu")) again->canJumpNow_ExternalFactor = true;
}

void goalScript::Describe(engine::Describer<goalScript>& d) {
  d.field("u", &goalScript::u)
      .field("bs", &goalScript::bs)
      .field("sayac", &goalScript::sayac)
      .field("yereDegdimi", &goalScript::yereDegdimi)
      .method("externalFactorChanger", &goalScript::externalFactorChanger);
}

}  // namespace game
