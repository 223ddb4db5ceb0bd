// MainScript: the goal and out sequences, the restarts and ball resets, and the match end per kind.
// Each sequence is written once with the side as its parameter.
#include "ballgame/ads_manager.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/ball_start.h"
#include "ballgame/ball_table.h"
#include "ballgame/main_script.h"
#include "ballgame/player_ai.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/power_ups.h"
#include "ballgame/ui_steps.h"
#include "platform/rigidbody.h"
#include "platform/tween_widget.h"

namespace game {

using ballgame::kBlue;
using ballgame::kRed;

namespace {
crowdControl* Crowd() { return engine::FindComponent<crowdControl>("PluginDeposu"); }
Player_AI* Bot() { return engine::FindComponent<Player_AI>("PluginDeposu"); }
adsManager* Ads() { return engine::FindComponent<adsManager>("PluginDeposu"); }
PlayerButtonControls* Buttons() { return engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel"); }
// Picks the member by side; goalSequence sets 0.085 when the goal falls and 0.6 once it has been
// dealt with.
void SetCrowdSpeed(int side, float speed) {
  if (crowdControl* c = Crowd()) (side == kBlue ? c->blueCrowdSpeed : c->redCrowdSpeed) = speed;
}
}  // namespace

// For a goal, the side is the one that scored, and the other side restarts. For an out, the side
// passed is the one that gets the ball.
engine::Routine MainScript::redGoal_InFunction() { return goalSequence(kRed); }
engine::Routine MainScript::blueGoal_InFunction() { return goalSequence(kBlue); }
engine::Routine MainScript::redAut_InFunction() { return outSequence(kRed); }
engine::Routine MainScript::blueAut_InFunction() { return outSequence(kBlue); }

// Moves a scoring run up by at most one step per goal. From a fresh state, red's first goal only
// sets lastGoalTeamName, the second sets consecutive2GoalsTeam, the third consecutive3GoalsTeam,
// and so on up to five.
void MainScript::streak(const std::string& side) {
  if (lastGoalTeamName == side && consecutive2GoalsTeam != side) consecutive2GoalsTeam = side;
  else if (consecutive2GoalsTeam == side && consecutive3GoalsTeam != side) consecutive3GoalsTeam = side;
  else if (consecutive3GoalsTeam == side && consecutive4GoalsTeam != side) consecutive4GoalsTeam = side;
  else if (consecutive4GoalsTeam == side && consecutive5GoalsTeam != side) consecutive5GoalsTeam = side;
  // Written last, because the first test above needs the previous scorer.
  lastGoalTeamName = side;
}

// Books the goal at once, shows it for 3.2 seconds, waits another 0.5 and only then starts the
// next round or ends the match.
engine::Routine MainScript::goalSequence(int side) {
  const bool blue = side == kBlue;
  const std::string sideText = ballgame::SideText(side);
  engine::Preferences& p = engine::prefs();
  const bool offline = p.getInt("isMultiplayer_") == 0;
  SetCrowdSpeed(side, 0.085f);
  goalWidgetEnable = true;
  if (replayMode && offline) {
    if (engine::GameObject* panel = replayPanel.get()) panel->SetActive(true);
    ballgame::Slide(engine::Find("replayButton"), {0, -250, 0}, 0.6f, easeCurveIn);
  }
  // A reference to the member, not a copy, so the threshold tests after the waits see the score as
  // it is by then.
  int& score = blue ? blueTeamScore : redTeamScore;
  // Worked out before the score is raised: at 4 with a threshold of 5, 4 + 1 == 5 makes this the
  // winning goal.
  const bool wins = score + 1 == goalThreshold;
  if (!endlessMode) {
    if (effectControllerBall* bfx = ballgame::EffectSourceBall())
      for (int i = 0; i < 5; ++i) bfx->PlayBasket();
    if (wins) {
      if (effectController* fx = ballgame::EffectSource()) fx->PlaymacSonu();
      // Set as soon as the goal falls, while gameEndFlag follows only after both waits.
      macBittimi = true;
    }
  } else if (!wins) {
    if (effectControllerBall* bfx = ballgame::EffectSourceBall())
      for (int i = 0; i < 5; ++i) bfx->PlayBasket();
  }
  score += 1;
  if (!blue) p.setInt("redTeamTotalScore", p.getInt("redTeamTotalScore") + 1);
  // An own goal is one whose last touch came from the other side, so ownRedTeamScore counts goals
  // credited to blue that red touched last. Without the power-up component the text is empty and
  // neither counter moves.
  const std::string lastHit = u ? u->lastHit : std::string();
  if (blue && lastHit == "red") ownRedTeamScore += 1;
  if (!blue && lastHit == "blue") ownBlueTeamScore += 1;
  streak(sideText);
  p.setInt(blue ? "blueScorePref" : "redScorePref", score);
  showScore(blue ? blueScoreStatusLabel : redScoreStatusLabel, score);
  // Blocks pausing during the goal display; resuming from a pause would otherwise put the full
  // time scale back too early.
  backButtonOutFunction();
  // Offline only: a _timeScale of 1 runs at 0.75 until the line after the waits restores it.
  if (offline) engine::time().setTimeScale(_timeScale * 0.75f);
  if (engine::GameObject* panel = GoalPanelObj.get()) panel->SetActive(true);
  ballgame::SetSprite("goalSprite", blue ? "blueGoal" : "redGoal");
  ballgame::Fade("GoalPanel", 1, 0.1f);
  ballgame::ScaleTo("goalSprite", {0.8481383f, 1.914153f, 0.7117156f}, 0.2f);
  co_await engine::WaitForSeconds(3.2);

  ballgame::ScaleTo("goalSprite", {0, 0, 0}, 0.2f);
  ballgame::Fade("GoalPanel", 0, 0.1f);
  if (GoalPanelObj) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(GoalPanelObj));
  if (replayMode && p.getInt("isMultiplayer_") == 0) {
    if (engine::GameObject* panel = replayPanel.get()) panel->SetActive(true);
    // The button leaves to the right at 1200 or to the left at -1200, and the flag flips each
    // time, so the exit side alternates from goal to goal.
    ballgame::Slide(engine::Find("replayButton"), {replayButtonOnRight ? 1200.0f : -1200.0f, -250, 0},
                    blue ? 0.85f : 0.6f, easeCurveOut);
    replayButtonOnRight = !replayButtonOnRight;
  }
  co_await engine::WaitForSeconds(0.5);

  backButtonInFunction();
  engine::time().setTimeScale(_timeScale);
  if (endlessMode) {
    if (score < goalThreshold) {
      // The ad routine starts when the scoring side reaches a multiple of seven below the
      // threshold: 7, 14 and so on. The next round starts either way.
      if (score % 7 == 0) StartCoroutine("gameAndAdsinComingEndless");
      nextRoundFor(blue ? kRed : kBlue);
    } else {
      StartCoroutine("gameAndAdsinComing");
      gameEndFlag = true;
      // Endless mode goes straight to the panel and skips matchEnd, so no gold or XP is given and
      // no match counter changes here.
      winsPanel(side);
    }
  } else if (score < goalThreshold) {
    sira_Red = blue;
    // The side that conceded restarts; topResetFor later sets sira_Red to the same value.
    nextRoundFor(blue ? kRed : kBlue);
  } else {
    StartCoroutine("gameAndAdsinComing");
    gameEndFlag = true;
    matchEnd(side);
  }
  goalWidgetEnable = false;
  engine::log().info(blue ? "blue goal" : "red goal");
  SetCrowdSpeed(side, 0.6f);
}

// Sends the result to the right ending. Online it goes to MultiEnds_InFunction with 1 for blue and
// 0 for red. Offline exactly one of the three match kinds must apply; if both flags are 1 nothing
// is done.
void MainScript::matchEnd(int winner) {
  engine::Preferences& p = engine::prefs();
  const int online = p.getInt("isMultiplayer_");
  if (online == 1) {
    MultiEnds_InFunction(winner == kBlue ? 1 : 0);
    return;
  }
  if (online != 0) return;
  const int tournament = p.getInt("isThisTournamentMatch"), mission = p.getInt("isThisMissionMode");
  const bool ordinary = tournament == 0 && mission == 0;
  const bool inTournament = tournament == 1 && mission == 0;
  const bool inMission = tournament == 0 && mission == 1;
  if (!ordinary && !inTournament && !inMission) return;
  if (winner == kBlue) {
    if (ordinary) blueWins_InFunction();
    if (inTournament) redWinsTournament_InFunction();
    if (ordinary || inTournament) p.setInt("blueTeamTotalMatchCounter", p.getInt("blueTeamTotalMatchCounter") + 1);
  } else {
    if (ordinary) redWins_InFunction();
    if (inTournament) blueWinsTournament_InFunction();
  }
  if (powerUps_* pu = u.get()) pu->stoppowerUpSpawn();
  // Tournament and mission matches stop here, so the gold and XP below belong to ordinary matches
  // alone.
  if (!ordinary) return;
  if (winner == kBlue && _1player && !_2players) {
    // If either marker is missing the zero vector stands in for its position, and GoldVer is still
    // called.
    engine::GameObject* from = ballgame::Entry(goldBarAnimsBaslangic, 0, "goldBarAnimsBaslangic");
    engine::GameObject* to = ballgame::Entry(goldBarAnimsBitis, 0, "goldBarAnimsBitis");
    GoldVer(50, from ? from->transform()->position() : engine::Vector3{},
            to ? to->transform()->position() : engine::Vector3{}, 40);
    engine::GameObject* level = engine::Find("levelPanel2");
    XpVer(0.25f, level ? level->transform()->position() : engine::Vector3{}, 3);
    // The labels are fixed texts, so changing the 50 in GoldVer or the 0.25 in XpVer means
    // changing "50" or "25" here as well.
    ballgame::SetText(golTextEndGame.get(), "50");
    ballgame::SetText(xpTextEndGame.get(), "25");
  } else if (winner == kRed && _1player && !_2players) {
    // A lost match credits nothing, and its end panel says so.
    ballgame::SetText(golTextEndGame.get(), "0");
    ballgame::SetText(xpTextEndGame.get(), "0");
  }
}

// Takes 1.8 + 1.1 = 2.9 seconds of waiting before the same side gets the ball. The time scale
// isn't touched, unlike after a goal.
engine::Routine MainScript::outSequence(int side) {
  const bool blue = side == kBlue;
  if (effectController* fx = ballgame::EffectSource()) fx->PlayhakemDudukKisa();
  backButtonOutFunction();
  if (engine::GameObject* panel = AutPanelObj.get()) panel->SetActive(true);
  ballgame::SetSprite("autSprite", blue ? "blueAut" : "redAut");
  ballgame::Fade("AutPanel", 1, 0.1f);
  ballgame::ScaleTo("autSprite", {1, 1, 1}, 0.2f);
  co_await engine::WaitForSeconds(1.8);
  ballgame::ScaleTo("autSprite", {0, 0, 0}, 0.2f);
  ballgame::Fade("AutPanel", 0, 0.1f);
  if (AutPanelObj) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(AutPanelObj));
  co_await engine::WaitForSeconds(1.1);
  backButtonInFunction();
  nextRoundFor(side);
}

void MainScript::goalFlagChangerTrigger() { StartCoroutine("goalFlagChanger"); }
void MainScript::autFlagChangerTrigger() { StartCoroutine("autFlagChanger"); }

// Holds canGoal down for 5 seconds, longer than the 3.2 + 0.5 seconds goalSequence waits before it
// moves on.
engine::Routine MainScript::goalFlagChanger() {
  canGoal = false;
  co_await engine::WaitForSeconds(5);
  canGoal = true;
}

// The 3.6 seconds outlast the 2.9 that outSequence waits, so the flag is still down when the ball
// is put back if both start together.
engine::Routine MainScript::autFlagChanger() {
  canAutTrig = false;
  co_await engine::WaitForSeconds(3.6);
  canAutTrig = true;
}

void MainScript::nextRoundforRed() { nextRoundFor(kRed); }
void MainScript::nextRoundforBlue() { nextRoundFor(kBlue); }

// Starts the next round with the ball on the given side. Power-ups in play are removed first, and
// the bot is reset only when cpuMode is on.
void MainScript::nextRoundFor(int side) {
  if (powerUps_* pu = u.get()) {
    pu->fullReset();
    pu->deleteCurrentPowerUps();
  }
  if (cpuMode)
    if (Player_AI* bot = Bot()) {
      bot->resetVariables();
      // Both bot routines get the same delay: 10 when red restarts, 0.5 when blue does.
      const float t = side == kRed ? 10.0f : 0.5f;
      bot->StartCoroutine("startDelay", t);
      bot->StartCoroutine("startDelay_", t);
    }
  // Must come before the ball routine, which takes the striker's position after a wait of 0.1
  // seconds and places the ball from it.
  playersReset();
  StartCoroutine(side == kRed ? "topResetforRed" : "topResetforBlue");
}

engine::Routine MainScript::topResetforRed() { return topResetFor(kRed); }
engine::Routine MainScript::topResetforBlue() { return topResetFor(kBlue); }

// Marks the side as attacking, blows the whistle, then stops the ball and sets it beside that
// side's striker.
engine::Routine MainScript::topResetFor(int side) {
  const bool red = side == kRed;
  blueAttacking = !red;
  redttacking = red;
  sira_Red = red;
  if (effectController* fx = ballgame::EffectSource()) fx->PlayhakemDudukKisa();
  co_await engine::WaitForSeconds(0.1);
  engine::GameObject& top = engine::need(_Top, "the ball (_Top)");
  if (auto* body = top.GetComponent<engine::Rigidbody>()) {
    // Switching to kinematic and back is the usual way to drop a body's motion, so the ball
    // doesn't carry its speed into the new round.
    body->setIsKinematic(true);
    body->setIsKinematic(false);
  }
  top.transform()->setEulerAngles({0, 0, 0});
  if (ballStart* b = top.GetComponent<ballStart>()) {
    b->stopFade();
    b->startFade();
    // Forgets the last touch, so one from the round before isn't taken for a touch in this one.
    b->balllastHitTagName.clear();
  }
  engine::GameObject* striker = ballgame::Named(red ? "RedPlayer2" : "BluePlayer2");
  // The ball is set one unit from the striker along z, less for red and more for blue: a red
  // striker at z 4 gives 3, a blue one at -4 gives -3. A missing striker counts as z 0.
  const float z = striker ? striker->transform()->position().z : 0.0f;
  if (engine::GameObject* ball = ballgame::Named("SoccerBall"))
    ball->transform()->setPosition({0.23f, 5.85f, red ? z - 1 : z + 1});
}

void MainScript::redWins_InFunction() { winsPanel(kRed); }
void MainScript::blueWins_InFunction() { winsPanel(kBlue); }

void MainScript::winsPanel(int side) {
  if (engine::GameObject* panel = endgamePanel.get()) panel->SetActive(true);
  ballgame::Fade("EndGamePanel", 1, 0.7f);
  ballgame::Slide(side == kBlue ? "BlueWins" : "RedWins", {0, 178, 0}, 1.0f, easeCurveIn);
  ballgame::Slide("menuButtonEndGame", {0, -20, 0}, 0.9f, easeCurveIn);
  ballgame::Slide("rematchButtonEndGame", {0, -120, 0}, 0.9f, easeCurveIn);
  ballgame::Slide("goldXpEndGame", {-57, -224, 0}, 0.9f, easeCurveIn);
  ballgame::Fade("levelPanel2", 1, 0.9f);
  // Keeps the match from being paused while the end panel is up; both ways out of the panel turn
  // the buttons on again.
  backButtonOutFunction();
}

// Clears the end panel and then leaves through returnMenuinGame, so a tournament or mission match
// still gets its confirmation panel instead of going straight to the menu.
void MainScript::whoWins_OutFunction() {
  engine::time().setTimeScale(_timeScale);
  ballgame::Fade("EndGamePanel", 0, 0.3f);
  ballgame::Fade("levelPanel2", 0, 0.3f);
  ballgame::Fade("levelPanel", 1, 0.3f);
  ballgame::Slide("BlueWins", {0, 700, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("RedWins", {0, 700, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("menuButtonEndGame", {0, 764, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("rematchButtonEndGame", {0, 664, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("goldXpEndGame", {-57, 564, 0}, 0.4f, easeCurveOut);
  returnMenuinGame();
  backButtonInFunction();
}

engine::Routine MainScript::gameAndAdsinComing() {
  // The short wait lets the caller finish setting up the next round or the end panel before the ad
  // is asked for.
  co_await engine::WaitForSeconds(0.05);
  if (adsManager* ads = Ads()) ads->showIntAd();
}

// Coroutines are started by name, so this second name runs the very same routine.
engine::Routine MainScript::gameAndAdsinComingEndless() { return gameAndAdsinComing(); }

void MainScript::fakeBotJumperAfterSingle() {
  if (engine::prefs().getInt("isMultiplayer_") == 0) StartCoroutine("fakeBotJumperAfterSingleNum");
}

// Presses the one-button kicks by itself after a random 0.3 to 1.5 seconds. Each hold is paired
// with a release, so no button stays down when the routine ends normally.
engine::Routine MainScript::fakeBotJumperAfterSingleNum() {
  co_await engine::WaitForSeconds(random().range(0.3f, 1.5f));
  auto pair = [](int side, bool hold) {
    if (PlayerButtonControls* b = Buttons())
      b->run(side == kBlue ? (hold ? "twoplayersBlue_onebuttonmodeKickHold" : "twoplayersBlue_onebuttonmodeKickRelease")
                           : (hold ? "twoplayersRed_onebuttonmodeKickHold" : "twoplayersRed_onebuttonmodeKickRelease"));
  };
  if (_cpuvscpumode) {
    // Chance decides which side kicks first; the other follows 0.1 to 0.42 seconds after the first
    // release.
    const int first = random().range(0, 2) == 0 ? kBlue : kRed;
    const int second = first == kBlue ? kRed : kBlue;
    pair(first, true);
    co_await engine::WaitForSeconds(random().range(0.0f, 0.32f));
    pair(first, false);
    co_await engine::WaitForSeconds(random().range(0.1f, 0.42f));
    pair(second, true);
    co_await engine::WaitForSeconds(random().range(0.0f, 0.32f));
    pair(second, false);
    co_await engine::WaitForSeconds(0.5);
    // Ends here so that the one-player part below can't add another blue kick.
    co_return;
  }
  const int panel = engine::prefs().getInt("sira_customizePanel");
  // In a one-player match only blue kicks, and only if a nickname is stored.
  if ((panel == 0 || panel == 1) && !engine::prefs().getString("myUserNickName").empty()) {
    pair(kBlue, true);
    co_await engine::WaitForSeconds(random().range(0.0f, 0.32f));
    pair(kBlue, false);
  }
  co_await engine::WaitForSeconds(0.5);
}

}  // namespace game
