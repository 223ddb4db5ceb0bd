/*
 * Plays the computer's side by pressing the same kick buttons a player uses. On each frame Update
 * finds the match and the ball, and passes each active bot set to BotDecide together with whether
 * one of its two watched players is near the ball. There are two sets: the first serves every
 * computer match, the second, whose names end in "_", only bot against bot. Kick-offs run apart
 * from this in startDelay and startDelay_, which press on a fixed schedule and then clear the
 * set's wait flag. resetVariables stops the routines, releases the buttons and restores the flags.
 */
#include "ballgame/player_ai.h"

#include "ballgame/ball_rules.h"
#include "ballgame/ball_table.h"
#include "ballgame/match_state.h"
#include "ballgame/player_button_controls.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Player_AI);

using ballgame::kBlue;
using ballgame::kRed;

// Fills a set at its first use and returns the same one afterwards; a non-null host marks it as
// filled. The set holds pointers to this component's flags and callbacks that capture it, so it is
// valid only as long as this component stays where it is. Callers pass 0 or 1.
const ballgame::BotSet& Player_AI::set(int s) {
  ballgame::BotSet& b = sets_[s == 0 ? 0 : 1];
  if (b.host) return b;
  b.host = this;
  b.canKick = s == 0 ? &canKick : &canKick_;
  b.canKick2 = s == 0 ? &canKick2 : &canKick2_;
  b.startWait = s == 0 ? &startWaitFlag : &startWaitFlag_;
  // The same ending that the second set's fields and routines carry, as in canKick_ and kickFunc_.
  b.suffix = s == 0 ? "" : "_";
  b.logNear = s == 1;
  b.side = [this, s] { return kickSide(s); };
  // Offline the hold waits for the outside switch (and a tournament flag of 0 or 1); online the
  // side alone decides.
  b.holdAllowed = [this] {
    // Preferences are read at each call, so a change of mode takes effect without refilling the
    // set. Offline with a tournament flag of 2 the hold is refused even while the outside switch
    // is on.
    const engine::Preferences& p = engine::prefs();
    const int tournament = p.getInt("isThisTournamentMatch");
    return p.getInt("isMultiplayer_") != 0 || (canJumpNow_ExternalFactor && (tournament == 0 || tournament == 1));
  };
  b.over = [this] { return m && m->macBittimi; };
  // The first set needs only cpuMode; the second needs _cpuvscpumode as well. The match is looked
  // up at each call because it may be absent.
  b.playing = [this, s] {
    BallMatchState* ms = m.get();
    return ms && ms->cpuMode && (s == 0 || ms->_cpuvscpumode);
  };
  b.press = [this](int side, bool hold) { press(side, hold); };
  return b;
}

// The kick flags start raised, so both sets may kick from the beginning. The wait flags are not
// touched here.
void Player_AI::Start() {
  canJumpNow_ExternalFactor = canKick = canKick2 = canKick_ = canKick2_ = true;
  p1 = engine::Find("BluePlayer2");
  p2 = engine::Find("BluePlayer1");
  p3 = engine::Find("RedPlayer2");
  p4 = engine::Find("RedPlayer1");
  m = engine::FindComponent<BallMatchState>("MainObj");
}

// Turns side and state into the name of a button action: red with hold true runs
// "twoplayersRed_onebuttonmodeKickHold". A side that is neither blue nor red, such as the -1 of
// kickSide, presses nothing and logs nothing.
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
  // A lost connection takes the bot's side away: with any status but "NetVerified" the result is
  // -1, and no button is pressed.
  if (online == 1 && p.getString("netStatus_") == "NetVerified") {
    const int side = p.getInt("currentSide");
    if (side == 0) return kBlue;
    if (side == 1) return kRed;
  }
  return -1;
}

// cpuFlag is refreshed before the early return, so it also falls when the match disappears. If the
// ball is not found in this frame, the last known transform is used.
void Player_AI::Update() {
  BallMatchState* ms = engine::FindComponent<BallMatchState>("MainObj");
  cpuFlag = ms && ms->cpuMode;
  if (engine::GameObject* ball = engine::Find("SoccerBall")) ballPoint = ball->transform();
  if (!cpuFlag || !ballPoint) return;
  const engine::Vector3 b = ballPoint->position();
  // A player that was not found counts as not near, so a set can work with one of its two players.
  auto near = [&](const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g && ballgame::Near(g->transform()->position(), b);
  };
  // A raised cpuFlag means that the match exists, so it needs no second null check. Which players
  // are watched is fixed for each set, whatever side its presses go to.
  ballgame::BotDecide(set(0), near(p1) || near(p2));
  if (ms->_cpuvscpumode) ballgame::BotDecide(set(1), near(p3) || near(p4));
}

// The first set's kick-off presses at a red kick-off run when red is the bot's side: always
// offline, online when the player plays blue ("currentSide" 1).
engine::Routine Player_AI::startDelay(float) {
  co_await engine::WaitForEndOfFrame();
  // Stops a kick left over from play before the kick-off presses begin, so that the two do not
  // mix.
  StopCoroutine("kickFunc");
  BallMatchState* ms = m.get();
  if (ms && ms->sira_Red) {
    engine::log().info("first kick HERE 2");
    co_await engine::WaitForSeconds(2.2);
    const engine::Preferences& p = engine::prefs();
    // Any multiplayer value other than 1 counts as offline here. Online with "currentSide" 0 the
    // bot is blue and leaves a red kick-off alone.
    const bool botIsRed = p.getInt("isMultiplayer_") != 1 || p.getInt("currentSide") == 1;
    if (botIsRed) {
      // A short tap of one frame, then half a second later a second press held for a second. With
      // the waits before and after, the wait flag falls after about 2.2 + 0.5 + 1.0 + 2.5 = 6.2
      // seconds; after a kick-off that is not red it is 3 + 2.5 = 5.5.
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
  // Asked again because the match may have ended or changed its mode during the waits.
  if (m && m->cpuMode) {
    StartCoroutine("firstkickFunc");
    co_await engine::WaitForSeconds(2.5);
    startWaitFlag = false;
  }
}

// The second set plays blue in bot-against-bot matches, also in its kick-off presses.
engine::Routine Player_AI::startDelay_(float) {
  StopCoroutine("kickFunc_");
  BallMatchState* ms = m.get();
  if (!ms) co_return;
  // Read before the waits, since the match may change the turn while the presses run.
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
    // After a red kick-off the blue bot waits three seconds more. The wait flag then falls after
    // about 2.2 + 0.5 + 1.0 + 3 + 1.5 = 8.2 seconds instead of 5.2.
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
  // Started by name; resetVariables stops it by the same name.
  StartCoroutine("defence_FirstRedAttackNum");
}

void Player_AI::defence_FirstRedAttack_() {
  engine::log().info("defence_FirstRedAttack_");
  StartCoroutine("defence_FirstRedAttackNum_");
}

void Player_AI::resetVariables() {
  // Stopping comes before the releases below: a routine still running could press again
  // afterwards. kickFunc and kickFunc_ are not in this list; startDelay and startDelay_ stop them
  // at the next kick-off.
  for (const char* r : {"startDelay", "defence_FirstRedAttackNum", "AI_TurnNormalMode", "firstkickFunc", "startDelay_",
                        "defence_FirstRedAttackNum_", "AI_TurnNormalMode_", "firstkickFunc_"})
    StopCoroutine(r);
  // Both sides are released because a routine may have been stopped between its hold and its
  // release, which would leave the button down.
  press(kBlue, false);
  press(kBlue, false);
  press(kRed, false);
  press(kRed, false);
  // The raised wait flags last until the kick-off routines clear them. canJumpNow_ExternalFactor
  // keeps its value, as it is switched from outside.
  canKick2_ = startWaitFlag_ = canKick = canKick2 = startWaitFlag = canKick_ = true;
}

// The routine names here match the strings given to StartCoroutine and StopCoroutine, so renaming
// a routine means changing both.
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
