/*
 * Each frame Update refreshes the bot flag and the ball, then gives the shared BotDecide a single
 * near or not-near answer along with this component's BotSet. That set is a bundle of pointers and
 * callbacks, so the shared routines work on this component's own flags and kick through press(),
 * which turns a side and a hold into a kick handler name. At a kick-off startDelay plays timed
 * opening presses and lowers startWaitFlag at its end; resetVariables stops the running routines
 * and raises the flags again.
 */
#include "ballgame/player_ai2.h"

#include "ballgame/ball_rules.h"
#include "ballgame/ball_table.h"
#include "ballgame/match_state.h"
#include "ballgame/player_button_controls.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Player_AI2);

using ballgame::kBlue;
using ballgame::kRed;

void Player_AI2::Start() {
  canKick = canKick2 = true;
  p1 = engine::Find("BluePlayer1");
  p2 = engine::Find("BluePlayer2");
  m = engine::FindComponent<BallMatchState>("MainObj");
}

// A missing match core counts as a match still running. An "isMultiplayer_" value besides 0 and 1,
// or a "currentSide" of 2, falls through to -1, for which press() runs no handler.
int Player_AI2::kickSide() const {
  const engine::Preferences& p = engine::prefs();
  const int online = p.getInt("isMultiplayer_");
  if (online == 0) return kBlue;
  if (online == 1 && !(m && m->macBittimi)) {
    const int side = p.getInt("currentSide");
    if (side == 0) return kBlue;
    if (side == 1) return kRed;
  }
  return -1;
}

const ballgame::BotSet& Player_AI2::set() {
  ballgame::BotSet& b = set_;
  // A set host marks the set as built. The pointers and lambdas below refer to this very object,
  // so the set must not outlive or be copied to another component.
  if (b.host) return b;
  b.host = this;
  b.canKick = &canKick;
  b.canKick2 = &canKick2;
  b.startWait = &startWaitFlag;
  b.logNear = true;
  b.side = [this] { return kickSide(); };
  // Offline a tournament match holds only while it runs.
  b.holdAllowed = [this] {
    const engine::Preferences& p = engine::prefs();
    if (p.getInt("isMultiplayer_") != 0) return true;
    const int tournament = p.getInt("isThisTournamentMatch");
    // Tournament values besides 0 and 1 refuse the hold even in a running match.
    return tournament == 0 || (tournament == 1 && !(m && m->macBittimi));
  };
  b.over = [this] { return m && m->macBittimi; };
  b.playing = [this] { return m && m->cpuMode; };
  b.press = [this](int side, bool hold) { press(side, hold); };
  return b;
}

// Going through the named handlers keeps their gates in force: a hold can be swallowed after a
// goal, while a release has no gate.
void Player_AI2::press(int side, bool hold) {
  PlayerButtonControls* buttons = engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel");
  if (!buttons) {
    engine::log().error("Player_AI2: no kick buttons on \"ControlButtonsPanel\"");
    return;
  }
  if (side == kBlue) buttons->run(hold ? "twoplayersBlue_onebuttonmodeKickHold" : "twoplayersBlue_onebuttonmodeKickRelease");
  else if (side == kRed) buttons->run(hold ? "twoplayersRed_onebuttonmodeKickHold" : "twoplayersRed_onebuttonmodeKickRelease");
}

void Player_AI2::Update() {
  BallMatchState* ms = engine::FindComponent<BallMatchState>("MainObj");
  cpuFlag = ms && ms->cpuMode;
  engine::GameObject* top = engine::Find("Top");
  ballPoint = top ? top->transform() : nullptr;
  // Returning here before the ball check means a missing ball is reported only in bot mode, and
  // once per component.
  if (!cpuFlag) return;
  if (!top) {
    if (!warnedTop_) engine::log().error("Player_AI2: no ball \"Top\" to watch");
    warnedTop_ = true;
    return;
  }
  const engine::Vector3 b = top->transform()->position();
  auto near = [&](const engine::Ref<engine::GameObject>& o) {
    // A missing player counts as not near, so one remaining blue player is enough to drive the
    // bot.
    engine::GameObject* g = o.get();
    return g && ballgame::Near(g->transform()->position(), b);
  };
  ballgame::BotDecide(set(), near(p1) || near(p2));
}

// t is not used.
engine::Routine Player_AI2::startDelay(float) {
  engine::log().info(std::string("sira_Red ") + (m && m->sira_Red ? "true" : "false"));
  StopCoroutine("kickFunc");
  if (m && m->sira_Red) {
    co_await engine::WaitForSeconds(3);
  } else {
    // This branch takes 2.2 + 0.5 + 1.0 = 3.7 seconds plus the rest of a frame, against 3 seconds
    // in the other.
    co_await engine::WaitForSeconds(2.2);
    press(kBlue, true);
    co_await engine::WaitForEndOfFrame();
    press(kBlue, false);
    co_await engine::WaitForSeconds(0.5);
    press(kBlue, true);
    co_await engine::WaitForSeconds(1.0);
  }
  // The mode is read again because it may have changed during the waits; outside bot mode
  // startWaitFlag stays as it was.
  BallMatchState* ms = engine::FindComponent<BallMatchState>("MainObj");
  if (ms && ms->cpuMode) {
    StartCoroutine("firstkickFunc");
    co_await engine::WaitForSeconds(2.5);
    startWaitFlag = false;
  }
}

void Player_AI2::defence_FirstRedAttack() {
  engine::log().info("defence_FirstRedAttack");
  StartCoroutine("defence_FirstRedAttackNum");
}

void Player_AI2::resetVariables() {
  // The routines stop before the release, since a startDelay still waiting could otherwise press
  // blue again after it.
  for (const char* r : {"startDelay", "defence_FirstRedAttackNum", "AI_TurnNormalMode", "firstkickFunc"}) StopCoroutine(r);
  press(kBlue, false);
  startWaitFlag = canKick = canKick2 = true;
}

void Player_AI2::Describe(engine::Describer<Player_AI2>& d) {
  using A = Player_AI2;
  d.field("cpuFlag", &A::cpuFlag)
      .field("canKick", &A::canKick)
      .field("canKick2", &A::canKick2)
      .field("startWaitFlag", &A::startWaitFlag)
      .field("ballPoint", &A::ballPoint)
      .field("p1", &A::p1)
      .field("p2", &A::p2)
      .field("m", &A::m)
      .method("resetVariables", &A::resetVariables)
      .method("startDelay", &A::startDelay)
      .method("defence_FirstRedAttack", &A::defence_FirstRedAttack)
      .method("kickFunc", &A::kickFunc)
      .method("firstkickFunc", &A::firstkickFunc)
      .method("canKick2Changer", &A::canKick2Changer)
      .method("defence_FirstRedAttackNum", &A::defence_FirstRedAttackNum)
      .method("AI_TurnNormalMode", &A::AI_TurnNormalMode);
}

}  // namespace game
