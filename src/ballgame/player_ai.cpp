#include "ballgame/player_ai.h"

#include "ballgame/ball_rules.h"
#include "ballgame/ball_table.h"
#include "ballgame/main_script.h"
#include "ballgame/player_button_controls.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Player_AI);

using ballgame::kBlue;
using ballgame::kRed;

Player_AI::SetFlags Player_AI::set(int s) {
  if (s == 0) return {&canKick, &canKick2, &startWaitFlag, ""};
  return {&canKick_, &canKick2_, &startWaitFlag_, "_"};
}

std::string Player_AI::name(const char* base, int s) const { return std::string(base) + (s == 0 ? "" : "_"); }

void Player_AI::Start() {
  canJumpNow_ExternalFactor = canKick = canKick2 = canKick_ = canKick2_ = true;
  p1 = engine::Find("BluePlayer2");
  p2 = engine::Find("BluePlayer1");
  p3 = engine::Find("RedPlayer2");
  p4 = engine::Find("RedPlayer1");
  m = engine::FindComponent<MainScript>("MainObj");
}

void Player_AI::press(int side, bool hold) {
  PlayerButtonControls* buttons = engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel");
  if (!buttons) {
    engine::log().error("Player_AI: no kick buttons on \"ControlButtonsPanel\"");
    return;
  }
  if (side == kBlue) buttons->run(hold ? "twoplayersBlue_onebuttonmodeKickHold" : "twoplayersBlue_onebuttonmodeKickRelease");
  else if (side == kRed) buttons->run(hold ? "twoplayersRed_onebuttonmodeKickHold" : "twoplayersRed_onebuttonmodeKickRelease");
}

// The first set presses the bot's side: offline red; online and verified blue when the player
// plays red ("currentSide" 0) and red for 1; otherwise none. The second set, which plays only in
// bot-against-bot matches, presses blue.
int Player_AI::kickSide(int s) const {
  if (s == 1) return kBlue;
  const engine::Preferences& p = engine::prefs();
  const int online = p.getInt("isMultiplayer_");
  if (online == 0) return kRed;
  if (online == 1 && p.getString("netStatus_") == "NetVerified") {
    const int side = p.getInt("currentSide");
    if (side == 0) return kBlue;
    if (side == 1) return kRed;
  }
  return -1;
}

void Player_AI::Update() {
  MainScript* ms = engine::FindComponent<MainScript>("MainObj");
  cpuFlag = ms && ms->cpuMode;
  if (engine::GameObject* ball = engine::Find("SoccerBall")) ballPoint = ball->transform();
  if (!cpuFlag || !ballPoint) return;
  const engine::Vector3 b = ballPoint->position();
  auto near = [&](const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g && ballgame::Near(g->transform()->position(), b);
  };
  decide(0, near(p1) || near(p2));
  if (ms->_cpuvscpumode) decide(1, near(p3) || near(p4));
}

void Player_AI::decide(int s, bool near) {
  SetFlags f = set(s);
  if (near && *f.canKick2 && !*f.startWait) {
    if (s == 1) engine::log().info("yakin");
    StartCoroutine(name("canKick2Changer", s));
    *f.canKick2 = false;
    StopCoroutine(name("kickFunc", s));
    *f.canKick = true;
    StartCoroutine(name("kickFunc", s));
  } else if (*f.canKick && !*f.startWait) {
    StartCoroutine(name("kickFunc", s));
  }
}

engine::Routine Player_AI::kick(int s) {
  SetFlags f = set(s);
  *f.canKick = false;
  const engine::Preferences& p = engine::prefs();
  const int side = kickSide(s);
  const int tournament = p.getInt("isThisTournamentMatch");
  const bool offline = p.getInt("isMultiplayer_") == 0;
  if (side >= 0 && (!offline || (canJumpNow_ExternalFactor && (tournament == 0 || tournament == 1)))) press(side, true);
  co_await engine::WaitForSeconds(random().range(0.1f, 0.4f));
  if (side >= 0) press(side, false);
  if (m && m->macBittimi) {
    press(kRed, false);
    press(kBlue, false);
  }
  co_await engine::WaitForSeconds(random().range(1.0f, 2.5f));
  *set(s).canKick = true;
}

engine::Routine Player_AI::firstKick(int s) {
  const int side = kickSide(s);
  if (side >= 0) press(side, true);
  co_await engine::WaitForSeconds(random().range(0.1f, 0.4f));
  if (side >= 0) press(side, false);
}

engine::Routine Player_AI::nearTimer(int s) {
  co_await engine::WaitForSeconds(random().range(0.4f, 1.0f));
  *set(s).canKick2 = true;
}

// The first set's kick-off presses at a red kick-off run when red is the bot's side: always
// offline, online when the player plays blue ("currentSide" 1).
engine::Routine Player_AI::startDelay(float) {
  co_await engine::WaitForEndOfFrame();
  StopCoroutine("kickFunc");
  MainScript* ms = m.get();
  if (ms && ms->sira_Red) {
    engine::log().info("first kick HERE 2");
    co_await engine::WaitForSeconds(2.2);
    const engine::Preferences& p = engine::prefs();
    const bool botIsRed = p.getInt("isMultiplayer_") != 1 || p.getInt("currentSide") == 1;
    if (botIsRed) {
      press(kRed, true);
      co_await engine::WaitForEndOfFrame();
      press(kRed, false);
      co_await engine::WaitForSeconds(0.5);
      press(kRed, true);
      co_await engine::WaitForSeconds(1.0);
    }
  } else {
    co_await engine::WaitForSeconds(3);
    engine::log().info("first kick HERE 1");
  }
  if (m && m->cpuMode) {
    StartCoroutine("firstkickFunc");
    co_await engine::WaitForSeconds(2.5);
    startWaitFlag = false;
  }
}

// The second set plays blue in bot-against-bot matches, also in its kick-off presses.
engine::Routine Player_AI::startDelay_(float) {
  StopCoroutine("kickFunc_");
  MainScript* ms = m.get();
  if (!ms) co_return;
  const bool redKickOff = ms->sira_Red;
  if (ms->_cpuvscpumode) {
    const int side = kickSide(1);
    co_await engine::WaitForSeconds(2.2);
    press(side, true);
    co_await engine::WaitForEndOfFrame();
    press(side, false);
    co_await engine::WaitForSeconds(0.5);
    press(side, true);
    co_await engine::WaitForSeconds(1.0);
    press(side, false);
    if (redKickOff) co_await engine::WaitForSeconds(3);
  }
  if (m && m->cpuMode && m->_cpuvscpumode) {
    StartCoroutine("firstkickFunc_");
    co_await engine::WaitForSeconds(1.5);
    startWaitFlag_ = false;
  }
}

void Player_AI::defence_FirstRedAttack() {
  engine::log().info("defence_FirstRedAttack");
  StartCoroutine("defence_FirstRedAttackNum");
}

void Player_AI::defence_FirstRedAttack_() {
  engine::log().info("defence_FirstRedAttack_");
  StartCoroutine("defence_FirstRedAttackNum_");
}

engine::Routine Player_AI::handOff(int s) {
  engine::log().info(name("defence_FirstRedAttackNum", s));
  co_await engine::WaitForSeconds(random().range(0.32f, 0.42f));
  StartCoroutine(name("AI_TurnNormalMode", s));
}

engine::Routine Player_AI::turnNormal(int s) {
  MainScript* ms = m.get();
  if (!ms || !ms->cpuMode || (s == 1 && !ms->_cpuvscpumode)) co_return;
  StartCoroutine(name("firstkickFunc", s));
  co_await engine::WaitForSeconds(2.5);
  *set(s).startWait = false;
}

void Player_AI::resetVariables() {
  for (const char* r : {"startDelay", "defence_FirstRedAttackNum", "AI_TurnNormalMode", "firstkickFunc", "startDelay_",
                        "defence_FirstRedAttackNum_", "AI_TurnNormalMode_", "firstkickFunc_"})
    StopCoroutine(r);
  press(kBlue, false);
  press(kBlue, false);
  press(kRed, false);
  press(kRed, false);
  canKick2_ = startWaitFlag_ = canKick = canKick2 = startWaitFlag = canKick_ = true;
}

void Player_AI::Describe(engine::Describer<Player_AI>& d) {
  using A = Player_AI;
  d.field("cpuFlag", &A::cpuFlag)
      .field("canKick", &A::canKick)
      .field("canKick2", &A::canKick2)
      .field("startWaitFlag", &A::startWaitFlag)
      .field("canKick_", &A::canKick_)
      .field("canKick2_", &A::canKick2_)
      .field("startWaitFlag_", &A::startWaitFlag_)
      .field("canJumpNow_ExternalFactor", &A::canJumpNow_ExternalFactor)
      .field("ballPoint", &A::ballPoint)
      .field("p1", &A::p1)
      .field("p2", &A::p2)
      .field("p3", &A::p3)
      .field("p4", &A::p4)
      .field("m", &A::m)
      .method("resetVariables", &A::resetVariables)
      .method("startDelay", &A::startDelay)
      .method("startDelay_", &A::startDelay_)
      .method("defence_FirstRedAttack", &A::defence_FirstRedAttack)
      .method("defence_FirstRedAttack_", &A::defence_FirstRedAttack_)
      .method("kickFunc", &A::kickFunc)
      .method("kickFunc_", &A::kickFunc_)
      .method("firstkickFunc", &A::firstkickFunc)
      .method("firstkickFunc_", &A::firstkickFunc_)
      .method("canKick2Changer", &A::canKick2Changer)
      .method("canKick2Changer_", &A::canKick2Changer_)
      .method("defence_FirstRedAttackNum", &A::defence_FirstRedAttackNum)
      .method("defence_FirstRedAttackNum_", &A::defence_FirstRedAttackNum_)
      .method("AI_TurnNormalMode", &A::AI_TurnNormalMode)
      .method("AI_TurnNormalMode_", &A::AI_TurnNormalMode_);
}

}  // namespace game
