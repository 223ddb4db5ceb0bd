// The ball game's menu in its scene: the set-up road to each kind of match and back, the gate of
// the start control, the double-tap guards, the toggles, the Back chain, the awards and the daily
// reward.
#include <algorithm>
#include <cmath>

#include "ball_menu_fixture.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/menu/awards.h"
#include "ballgame/menu/back_chain.h"
#include "progression/achievements.h"
#include "platform/audio.h"
#include "platform/rigidbody.h"
#include "support/script_lines.h"

namespace ball_menu_test {
namespace {

using game::MainScript;

// Walks the whole set-up by control name for three openers, then leaves through the pause screen.
// The stored settings belong to the engine and outlive a scene load, while ms and menu are looked
// up again on each load, so one pass's match flags cannot answer for the next.
TEST_F(BallMenuTest, TheSetUpRoadStartsEachKindOfMatchAndComesBack) {
  struct Case {
    const char* opener;
    bool one, two, cpu;
    // Index into ms->controlButtons. Computer against computer has its own group at 9, far from
    // the two player groups at 0 and 1.
    int group;  // the control group shown (one-button mode is the first start's setting)
  } cases[] = {
      {"onePlayerStart", true, false, false, 0},
      {"twoPlayerStart", false, true, false, 1},
      {"cpuvscpuPlayerStart", false, false, true, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    load();
    ASSERT_TRUE(tap(c.opener));
    EXPECT_TRUE(active("blueCustPanel"));
    // The start control acts only once the ready control has opened the match settings.
    menu->StartAfterMatchSettings();
    // Called directly, because the start control belongs to a later screen. The computers' launch
    // is read from cpuMode: _cpuvscpumode can already be up during the set-up, as the test of Back
    // on the match settings shows.
    EXPECT_FALSE(ms->_1player || ms->_2players || ms->cpuMode) << "no launch before the match settings";
    ASSERT_TRUE(tap("custSelectBallBlue"));
    EXPECT_TRUE(active("BallCustPanel"));
    ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
    EXPECT_TRUE(ms->matchSettingsEnable);
    ASSERT_TRUE(tap("powerUpsOff"));
    ASSERT_TRUE(tap("weatherRain"));
    // The power-up key is inverted: 1 is off and 0 is on. For the weather key, 1 is rain and 2 is
    // snow.
    EXPECT_EQ(prefs().getInt("powerUpStatus_"), 1);
    EXPECT_EQ(prefs().getInt("weatherStatus_"), 1);
    ASSERT_TRUE(tap("StartAfterMatchSettings"));
    EXPECT_EQ(ms->_1player, c.one);
    EXPECT_EQ(ms->_2players, c.two);
    EXPECT_EQ(ms->_cpuvscpumode, c.cpu);
    EXPECT_FALSE(ms->matchSettingsEnable) << "the match settings are left with the launch";
    EXPECT_FALSE(ms->powerUps);
    EXPECT_TRUE(ms->rainObj->activeSelf());
    // Checks that the launch turned on the control group for this kind of match, for example
    // controlButtons[9] after cpuvscpuPlayerStart.
    EXPECT_TRUE(ms->controlButtons[static_cast<std::size_t>(c.group)]->activeSelf());
    seconds(0.5);
    EXPECT_FALSE(active("blueCustPanel"));
    EXPECT_FALSE(active("matchSettingsScreen"));
    seconds(3);
    // Back pauses the match; the pause screen's menu control leaves it.
    back();
    EXPECT_TRUE(ms->stoppedFlag);
    ASSERT_TRUE(tap("returnMenuinGame"));
    seconds(1);
    EXPECT_FALSE(ms->_1player || ms->_2players || ms->_cpuvscpumode);
    // errors() leaves out lines that begin with "prefs:", but errorLines() prints those too, so a
    // failure message may list more lines than were counted.
    EXPECT_EQ(errors(), 0) << errorLines();
  }
}

TEST_F(BallMenuTest, AOnePlayerSetUpNamesTheSidesAndPlaysToTheEnd) {
  // The stored name has to turn up as blue's label after the launch, while the computer's side
  // reads "CPU".
  prefs().setString("myUserNickName", "Kaan");
  load();
  ASSERT_TRUE(tap("onePlayerStart"));
  ASSERT_TRUE(tap("custSelectBallBlue"));
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  ASSERT_TRUE(tap("StartAfterMatchSettings"));
  EXPECT_EQ(text("playerinfo_Blue"), "Kaan");
  EXPECT_EQ(text("playerinfo_Red"), "CPU");
  EXPECT_TRUE(ms->arrowIcons[2]->activeSelf());
  EXPECT_FALSE(ms->arrowIcons[0]->activeSelf());
  // The limit is in scaled seconds. If no side reaches five goals by then, the loop ends and the
  // assertion after it reports the failure.
  const double until = eng_->time().time() + 1500;
  while (!ms->gameEndFlag && eng_->time().time() < until) frames(30);
  ASSERT_TRUE(ms->gameEndFlag) << "the match is played to the fifth goal";
  // Either side may win, so the larger score is compared with 5, the goal threshold when endless
  // mode is off.
  EXPECT_EQ(std::max(ms->blueTeamScore, ms->redTeamScore), 5);
  // tap() fails on a control that is inactive or covered, so the end screen gets time to bring up
  // its control first.
  seconds(6);
  ASSERT_TRUE(tap("whoWins_OutFunction"));
  seconds(1);
  EXPECT_FALSE(ms->_1player);
  EXPECT_TRUE(active("onePlayerStart"));
}

// Both guards drop their flag with the tap and raise it again by themselves. The waits bracket the
// 1.5 s: after 1.4 s the flag is still down, and after 1.4 + 0.15 = 1.55 s it is up. tap() runs
// one frame of its own, so the real times are a frame longer.
TEST_F(BallMenuTest, TheReadyAndStartControlsRefuseASecondTapWithinOneAndAHalfSeconds) {
  load();
  ASSERT_TRUE(tap("onePlayerStart"));
  ASSERT_TRUE(tap("custSelectBallBlue"));
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  EXPECT_FALSE(menu->readyToGoButtonSpamFlag);
  seconds(1.4);
  EXPECT_FALSE(menu->readyToGoButtonSpamFlag);
  seconds(0.15);
  EXPECT_TRUE(menu->readyToGoButtonSpamFlag);
  ASSERT_TRUE(tap("StartAfterMatchSettings"));
  // The start control has its own flag, separate from the ready control's, which is already up
  // again at this point.
  EXPECT_FALSE(menu->startMatchButtonSpamFlag);
  seconds(1.55);
  EXPECT_TRUE(menu->startMatchButtonSpamFlag);
}

TEST_F(BallMenuTest, BackOnTheMatchSettingsReopensTheUniformScreenOfTheSetUp) {
  load();
  ASSERT_TRUE(tap("cpuvscpuPlayerStart"));
  ASSERT_TRUE(tap("custSelectBallBlue"));
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  back();
  // Back must lower this flag as well as change the screen, since the start control launches only
  // while the match settings are open.
  EXPECT_FALSE(ms->matchSettingsEnable);
  EXPECT_TRUE(active("blueCustPanel"));
  EXPECT_TRUE(ms->_cpuvscpumode) << "the way back keeps computer against computer";
  ASSERT_TRUE(tap("custSelectBallBlue"));
  // Waits out the 1.5 s guard left by the first ready tap. tap() succeeds once the control can be
  // reached and the tap is queued, not when the handler accepts it, so a refused tap would show up
  // only in a later step.
  seconds(1.6);
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  ASSERT_TRUE(tap("StartAfterMatchSettings"));
  // The launch raises cpuMode beside _cpuvscpumode, which the set-up had kept, so both are needed
  // to tell a running match from a chosen one.
  EXPECT_TRUE(ms->_cpuvscpumode && ms->cpuMode);
  EXPECT_EQ(text("playerinfo_Blue"), "CPU");
}

// The set-up's screens lead back by click: the ball screen's back shows the uniform screen over
// it, the match settings' back does too, and the uniform screen's menu control leaves the set-up
// (a computers' set-up left so leaves no computers' launch behind).
TEST_F(BallMenuTest, TheSetUpScreensLeadBackByClick) {
  prefs().setInt("currentGold_", 0);
  load();
  test_support::ScriptLines script(*eng_);
  // The lines run in order and the first that fails ends the test. The route goes forward and back
  // twice: ball screen to uniforms, then match settings to uniforms, and from there out to the
  // menu.
  for (const char* line : {"click cpuvscpuPlayerStart", "wait 0.5", "click custSelectBallBlue", "wait 0.5",
                           "click custSelectUniform", "wait 0.8", "click redpivotRight", "click custSelectBallBlue",
                           "wait 1.6", "click readyToGoMatchSettingsScreen", "wait 0.5",
                           "click backButtonforMatchStartPanel", "wait 0.8", "click leaveSetUp", "wait 0.5"})
    ASSERT_TRUE(script.run(line));
  EXPECT_FALSE(active("blueCustPanel"));
  EXPECT_FALSE(active("BallCustPanel"));
  EXPECT_FALSE(ms->matchSettingsEnable);
  EXPECT_FALSE(ms->_cpuvscpumode);
  // This control starts a two-player match straight from the menu, without the set-up road, so a
  // computers' flag left behind by the abandoned set-up would show in the checks that follow.
  ASSERT_TRUE(script.run("click twoPlayersgo")) << "the menu takes clicks again";
  EXPECT_TRUE(ms->_2players);
  EXPECT_FALSE(ms->_cpuvscpumode || ms->cpuMode);
}

// The match settings show the chosen power-ups and weather: the stored ones when the screen
// opens, a tapped one at once.
TEST_F(BallMenuTest, TheMatchSettingsMarkTheChosenOnes) {
  // The mark of a choice is a separate object named after it, such as "weatherSnowChosen", and it
  // counts as shown when its sprite is more than half opaque. A mark that is not found, or has no
  // sprite, counts as not shown.
  auto marked = [&](const char* choice) {
    engine::GameObject* o = engine::Find(std::string(choice) + "Chosen");
    auto* sprite = o ? o->GetComponent<engine::Sprite>() : nullptr;
    return sprite && sprite->color.a > 0.5f;
  };
  // Stored before the scene loads, so the marks must come from the keys: 2 is snow and, by the
  // inverted power-up key, 1 is power-ups off.
  prefs().setInt("weatherStatus_", 2);
  prefs().setInt("powerUpStatus_", 1);
  load();
  ASSERT_TRUE(tap("onePlayerStart"));
  ASSERT_TRUE(tap("custSelectBallBlue"));
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  EXPECT_TRUE(marked("weatherSnow") && marked("powerUpsOff"));
  EXPECT_FALSE(marked("weatherNone") || marked("weatherRain") || marked("powerUpsOn"));
  ASSERT_TRUE(tap("weatherRain"));
  ASSERT_TRUE(tap("powerUpsOn"));
  EXPECT_TRUE(marked("weatherRain") && marked("powerUpsOn"));
  // Choosing a new mark must also clear the old one, so the whole group is checked and not just
  // the tapped control.
  EXPECT_FALSE(marked("weatherSnow") || marked("weatherNone") || marked("powerUpsOff"));
  EXPECT_EQ(prefs().getInt("weatherStatus_"), 1);
  EXPECT_EQ(prefs().getInt("powerUpStatus_"), 0);
}

TEST_F(BallMenuTest, TheFiveTogglesWriteTheirKeysAndFields) {
  load();
  ASSERT_TRUE(tap("settingsMenuIn"));
  EXPECT_TRUE(ms->settingsOpenFlag);
  // A row gives the stored value before the tap, the value expected after it, and whether the
  // setting then counts as on. Music, effects and two buttons store 0 for on, while replays and
  // endless store 1 for on. The replays row starting at 2 shows that a value other than 1 is taken
  // as off, so the tap gives 1 and turns replays on.
  struct Case {
    const char* toggle;
    const char* key;
    int before, after;
    bool onLook;
  } cases[] = {
      {"musicToggleFunction", "musicToggleStatus", 0, 1, false},
      {"musicToggleFunction", "musicToggleStatus", 1, 0, true},
      {"effectToggleFunction", "effectToggleStatus", 0, 1, false},
      {"replaysToggleFunction", "replaysToggleStatus", 0, 1, true},
      {"replaysToggleFunction", "replaysToggleStatus", 2, 1, true},
      {"replaysToggleFunction", "replaysToggleStatus", 1, 0, false},
      {"twoButtonsToggleFunction", "twoButtonsToggleStatus", 1, 0, true},
      {"twoButtonsToggleFunction", "twoButtonsToggleStatus", 0, 1, false},
      {"endlessToggleFunction", "endlessToggleStatus", 0, 1, true},
      {"endlessToggleFunction", "endlessToggleStatus", 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.toggle) + " from " + std::to_string(c.before));
    // The key is overwritten just before the tap, without touching the fields of ms, so the toggle
    // has to work from the stored value and then bring the field into line with it.
    prefs().setInt(c.key, c.before);
    ASSERT_TRUE(tap(c.toggle));
    EXPECT_EQ(prefs().getInt(c.key), c.after);
    frames(12);
    const std::string toggle = c.toggle;
    if (toggle == "replaysToggleFunction") {
      EXPECT_EQ(ms->replayMode, c.onLook);
    }
    if (toggle == "twoButtonsToggleFunction") {
      // The field has the opposite sense to the control: two buttons on means oneButtonMode is
      // false.
      EXPECT_EQ(ms->oneButtonMode, !c.onLook);
    }
    if (toggle == "endlessToggleFunction") {
      EXPECT_EQ(ms->endlessMode, c.onLook);
      // Endless mode is a match with a very high goal threshold, 500 in place of 5.
      EXPECT_EQ(ms->goalThreshold, c.onLook ? 500 : 5);
    }
    if (toggle == "musicToggleFunction") {
      EXPECT_EQ(engine::Find("musicSource")->GetComponent<engine::AudioSource>()->enabled(), c.onLook);
    }
  }
  // The replay button follows the setting in the menu.
  EXPECT_FALSE(ms->replayMode);
  // The last replays row went from 1 to 0, so the button starts hidden here and the next tap must
  // bring it back.
  EXPECT_FALSE(ms->replaysOpenButtonMainMenu->activeSelf());
  ASSERT_TRUE(tap("replaysToggleFunction"));
  EXPECT_TRUE(ms->replaysOpenButtonMainMenu->activeSelf());
  back();
  // The flag falls with the key press, but the panel stays active until it has faded, which is why
  // its own check waits 0.4 s.
  EXPECT_FALSE(ms->settingsOpenFlag);
  seconds(0.4);
  EXPECT_FALSE(ms->settingsPanel->activeSelf());
}

// Endless mode is first switched on through the settings methods. Starting a match with the
// tournament key at 1 must then clear both the field and the stored key, or the endless setting
// would come back from the key later.
TEST_F(BallMenuTest, ATournamentMatchIsPlayedWithEndlessOff) {
  load();
  ms->settingsMenuIn();
  ms->endlessToggleFunction();
  ms->settingsMenuOut();
  seconds(0.4);
  ASSERT_TRUE(ms->endlessMode);
  prefs().setInt("isThisTournamentMatch", 1);
  menu->onePlayergo();
  EXPECT_FALSE(ms->endlessMode);
  EXPECT_EQ(prefs().getInt("endlessToggleStatus"), 0);
  EXPECT_FALSE(ms->settingsPanel->activeSelf());
}

// Which row the Back key acts on: the first whose flag is up, some skipped during a one-player
// match.
TEST_F(BallMenuTest, TheBackChainActsOnTheFirstRaisedRowOnly) {
  load();
  // The rows pin the order of the chain. A one-player match skips the tournament row and falls to
  // "one or two players", yet joinRoomFlag is still found ahead of that row. With nothing raised
  // the result is the "menu" row, so there is a row to read even then.
  struct Case {
    std::vector<bool MainScript::*> raised;
    bool onePlayer;
    const char* expected;
  } cases[] = {
      {{&MainScript::insufficientGoldOpenFlag, &MainScript::settingsOpenFlag}, false, "insufficientGoldOpenFlag"},
      {{&MainScript::settingsOpenFlag}, false, "settingsOpenFlag"},
      {{&MainScript::tournamentOpenFlag}, true, "one or two players"},
      {{&MainScript::missionOpenFlag, &MainScript::joinRoomFlag}, true, "joinRoomFlag"},
      {{&MainScript::missionOpenFlag}, false, "missionOpenFlag"},
      {{&MainScript::firstRegistertoMultiplayer, &MainScript::inClickGoldOpenFlag}, false, "firstRegistertoMultiplayer"},
      {{&MainScript::inBigLeaderBoardFlag}, false, "inBigLeaderBoardFlag"},
      {{}, false, "menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A bare script that is never put in a scene: the chain decides from the flags alone, so a
    // fresh probe per case keeps earlier flags out. The flags are given as pointers to members and
    // raised through them.
    game::MainScript probe;
    for (auto f : c.raised) probe.*f = true;
    probe._1player = c.onePlayer;
    EXPECT_STREQ(game::ballgame::FirstHolding(probe)->flagName, c.expected);
  }
  // While the daily reward is being claimed its row is passed over.
  game::MainScript probe;
  // dailyRewardcanClosable is true on a new script, so the raised flag alone selects the row. Once
  // it is false the same flag is passed over and the search ends at "menu".
  probe.dailyRewardOpenFlag = true;
  EXPECT_STREQ(game::ballgame::FirstHolding(probe)->flagName, "dailyRewardOpenFlag");
  probe.dailyRewardcanClosable = false;
  EXPECT_STREQ(game::ballgame::FirstHolding(probe)->flagName, "menu");
  // Pins the length of the table, so adding or removing a row means changing this number on
  // purpose.
  EXPECT_EQ(game::ballgame::BackChain().size(), 38u);
}

TEST_F(BallMenuTest, TwoBacksInTheMenuQuitAndTheNetProblemPanelStopsTheChain) {
  load();
  back();
  EXPECT_TRUE(ms->quitFlag);
  EXPECT_EQ(text("quittimercounter"), "3");
  // Long enough for the countdown from 3 to run out, after which the prompt must have lowered its
  // own flag. The later pair of presses is 1 s apart and falls inside the countdown, so it quits.
  seconds(7);
  EXPECT_FALSE(ms->quitFlag);
  back();
  EXPECT_TRUE(ms->quitFlag) << "after the countdown Back asks again";
  seconds(1);
  back();
  // The quit is seen through its log line, since the test itself carries on. The scene is then
  // loaded again for a fresh start.
  EXPECT_TRUE(eng_->log().contains("App quit"));

  load();
  ms->netProblemDetectFlag = true;
  ms->settingsOpenFlag = true;
  // Two flags are up, and the connection problem must swallow the key: the settings flag beneath
  // it stays raised.
  back();
  EXPECT_TRUE(ms->settingsOpenFlag) << "nothing while the connection problem shows";
  ms->escCanClickable = false;
  // With both flags down the key would reach the menu row, where escCanClickable being false must
  // hold back the quit prompt.
  ms->netProblemDetectFlag = ms->settingsOpenFlag = false;
  back();
  EXPECT_FALSE(ms->quitFlag) << "no quit prompt while the online entry connects";
}

TEST_F(BallMenuTest, ANoticeClosedByBackLetsTheNextBackReachTheNextRow) {
  load();
  // Two rows are raised at once. The first Back takes the notice and the second takes the
  // settings, even though the notice's panel is still fading, because the chain goes by the flags
  // and not by what is visible.
  ms->insuffGoldOpen();
  ms->settingsMenuIn();
  frames(2);
  back();
  EXPECT_FALSE(ms->insufficientGoldOpenFlag);
  EXPECT_TRUE(ms->settingsOpenFlag);
  EXPECT_TRUE(ms->insuffPanel->activeSelf()) << "deactivated after its fade";
  back();
  EXPECT_FALSE(ms->settingsOpenFlag);
  seconds(0.4);
  EXPECT_FALSE(ms->insuffPanel->activeSelf());
  // The first registration's close lets the quit prompt open again.
  ms->escCanClickable = false;
  ms->firstRegisterOpen();
  back();
  EXPECT_FALSE(ms->firstRegistertoMultiplayer);
  EXPECT_TRUE(ms->escCanClickable);
  // The gold panel parks the end-screen figures and puts them back.
  const engine::Vector3 place = ms->dummiesForMPEnd[0]->transform()->position();
  ms->inGoldPanelOpen();
  // The figures are moved far away while the gold panel is open. Their place was read beforehand
  // and is compared exactly after the close, so they must return to the same position and not
  // merely near it.
  EXPECT_EQ(ms->dummiesForMPEnd[0]->transform()->position(), (engine::Vector3{1000, 1000, 1000}));
  back();
  EXPECT_EQ(ms->dummiesForMPEnd[0]->transform()->position(), place);
  EXPECT_FALSE(ms->inClickGoldOpenFlag);
}

TEST_F(BallMenuTest, AGoldAwardCreditsOnceAtHalfASecondThenFliesItsCoins) {
  load();
  prefs().setInt("currentGold_", 10);
  auto* audio = eng_->service<engine::AudioService>();
  // Empties the record of played sounds, so the count of "bigwin" below belongs to this award
  // alone.
  audio->clear();
  // The timing is bracketed: at 0.45 s the wallet still holds 10, and at 0.55 s it holds 10 + 50 =
  // 60. The second award starts while the first one's coins are still leaving and brings it to 65,
  // so overlapping awards must add up.
  ms->GoldVer(50, {}, {}, 4);
  seconds(0.45);
  EXPECT_EQ(prefs().getInt("currentGold_"), 10);
  seconds(0.1);
  EXPECT_EQ(prefs().getInt("currentGold_"), 60) << "the whole amount at 0.5 s";
  EXPECT_EQ(audio->count("bigwin"), 1u);
  const std::string before = text("goldLabel");
  ms->GoldVer(5, {}, {}, 0);
  seconds(0.55);
  EXPECT_EQ(prefs().getInt("currentGold_"), 65);
  seconds(0.5);
  // Four coins leave 0.25 s apart; the labels follow when the last has left, with both awards.
  EXPECT_EQ(prefs().getInt("currentGold_"), 65);
  EXPECT_EQ(text("goldLabel"), "65");
  (void)before;
  // Every shape begins at the root's origin and ends at (500, 290, 0), with 3 to 5 points.
  engine::Random random(7);
  for (int shape = 0; shape < game::ballgame::kFlightShapes; ++shape) {
    // The path depends on the random source, so the loop checks just what holds for each shape:
    // both ends and the number of points.
    const auto path = game::ballgame::FlightPath(shape, random);
    ASSERT_GE(path.size(), 3u);
    ASSERT_LE(path.size(), 5u);
    EXPECT_EQ(path.front(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(path.back(), (engine::Vector3{500, 290, 0}));
  }
  // Shape 5 is pinned to exactly three points, tighter than the range allowed in the loop.
  EXPECT_EQ(game::ballgame::FlightPath(5, random).size(), 3u);
}

TEST_F(BallMenuTest, TheDailyRewardOpensOnTheFirstStartAndItsCloseControlClosesIt) {
  // Leaves the first-open key unset, which is what makes the daily panel open by itself. The plain
  // load() further down sets the key, so there the panel is opened by a call.
  load(false);
  EXPECT_TRUE(ms->dailyRewardOpenFlag);
  EXPECT_TRUE(ms->dailyRewPanel->activeSelf());
  // No control of the screen is bound to the claim show, which credits nothing.
  EXPECT_EQ(engine::Find("claimclaim"), nullptr);
  const int gold = prefs().getInt("currentGold_");
  // Started by name with its amount, as no control leads to it. The wallet is read beforehand and
  // must be unchanged after the show.
  menu->StartCoroutine("claimclaim", 150);
  frames(1);
  // The label keeps its colour marks in the text, so they are part of the comparison.
  EXPECT_EQ(text("dailyrewLabelAmounthtext1"), "YOU GOT [FFff00]150 [-]COINS!!!");
  EXPECT_EQ(text("dailyrewLabelAmounthtext2"), text("dailyrewLabelAmounthtext1"));
  back();
  EXPECT_TRUE(ms->dailyRewardOpenFlag) << "Back passes the daily screen during the claim show";
  // With the daily row passed over, the same key press falls through to the menu row and raises
  // the quit prompt, which is taken down again before the show runs out.
  EXPECT_TRUE(ms->quitFlag);
  ms->quitBackFunction();
  seconds(1.6);
  EXPECT_FALSE(ms->dailyRewardOpenFlag) << "the show closes the screen itself";
  EXPECT_EQ(prefs().getInt("currentGold_"), gold);

  load();
  ms->dailyRewPanelOpen();
  ASSERT_TRUE(tap("closeDailyFull"));
  EXPECT_FALSE(ms->dailyRewardOpenFlag);
  seconds(0.4);
  EXPECT_FALSE(ms->dailyRewPanel->activeSelf());
}

TEST_F(BallMenuTest, TheMissionPanelsActionsLeaveNoOpenFlagForTheNextMatch) {
  load();
  prefs().setInt("isThisMissionMode", 1);
  menu->onePlayergo();
  // Raised by hand to stand for the end of a failed mission. Back acts on the first raised flag,
  // so one left up by the rematch could take the key press that should pause the new match.
  ms->missionUnsuccessfulOpenFlag = true;
  ms->missionUnsuccesfulRematchButtonFunction_EndGame();
  EXPECT_FALSE(ms->missionUnsuccessfulOpenFlag);
  seconds(1);
  back();
  EXPECT_TRUE(ms->stoppedFlag) << "Back pauses the rematch";
  ms->contiuneFunction();
  ms->missionSuccessfulOpenFlag = true;
  ms->EndMissionPanelSuccessfulMissionMode();
  EXPECT_FALSE(ms->missionSuccessfulOpenFlag);
  // Leaving a won mission trades one flag for another: the success flag falls and the missions
  // screen's flag rises, so the next Back closes that screen.
  EXPECT_TRUE(ms->missionOpenFlag) << "the missions screen is open";
  back();
  EXPECT_FALSE(ms->missionOpenFlag);
}

// The pause screen's controls slide away in 0.4 s and the screen goes 0.3 s after the resume: they
// land where they were going, so the next pause slides them in from their rest again.
TEST_F(BallMenuTest, TheResumedPauseScreensControlsRestWhereTheySlid) {
  load();
  ASSERT_TRUE(tap("onePlayerStart"));
  ASSERT_TRUE(tap("custSelectBallBlue"));
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  ASSERT_TRUE(tap("StartAfterMatchSettings"));
  seconds(1);
  // Looks the control up below the pause panel, because engine::Find returns active objects only
  // and the positions are also read after the panel has been put away.
  auto at = [this](const char* name) { return ms->ingamePanel->transform()->Find(name)->localPosition(); };
  // The second round starts from where the first left the controls. A slide cut short in the first
  // would show as a wrong position in either round.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    back();
    ASSERT_TRUE(ms->stoppedFlag);
    // seconds() must not be used here: it loops until scaled time has advanced, and during the
    // pause that would never happen.
    frames(40);  // the pause stops scaled time; the slides run in real time
    EXPECT_EQ(at("resumeButton"), (engine::Vector3{0, 97, 0}));
    EXPECT_EQ(at("menuButton"), (engine::Vector3{0, -100, 0}));
    ms->contiuneFunction();
    seconds(1);
    EXPECT_FALSE(ms->ingamePanel->activeSelf());
    // The rest positions lie above the places used during the pause; the resume control, for
    // example, goes from 97 up to 537.
    EXPECT_EQ(at("resumeButton"), (engine::Vector3{0, 537, 0}));
    EXPECT_EQ(at("rematchButton"), (engine::Vector3{0, 638, 0}));
    EXPECT_EQ(at("menuButton"), (engine::Vector3{0, 740, 0}));
    EXPECT_EQ(at("missionEx"), (engine::Vector3{0, 250, 0}));
  }
}

TEST_F(BallMenuTest, AMissionMatchIsLeftThroughItsQuestion) {
  load();
  prefs().setInt("isThisMissionMode", 1);
  prefs().setInt("currentMissionId", 1);
  ASSERT_TRUE(tap("onePlayerStart"));
  ASSERT_TRUE(tap("custSelectBallBlue"));
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  ASSERT_TRUE(tap("StartAfterMatchSettings"));
  seconds(1);
  back();
  ASSERT_TRUE(ms->stoppedFlag);
  // The question lies over the pause screen. Back must close the question alone, and it takes the
  // leave control to end the match.
  ms->missionSureQuitOpen();
  back();
  EXPECT_FALSE(ms->missionSureQuitFlag);
  EXPECT_TRUE(ms->stoppedFlag) << "the match stays paused";
  ms->missionSureQuitOpen();
  ASSERT_TRUE(tap("missionSureQuitCloseLEAVEGAME"));
  seconds(1);
  EXPECT_FALSE(ms->_1player);
  // Leaving must clear the mission key, or the next one-player match would start as a mission too.
  EXPECT_EQ(prefs().getInt("isThisMissionMode"), 0);
}

// The stored count falls by one per scene load, 3 to 2 to 1. The extra second in each scene would
// expose a repeated request, which would lower the count again.
TEST_F(BallMenuTest, ThePromotionIsAskedForOncePerSceneStart) {
  prefs().setInt("adsShowd", 3);
  load();
  seconds(1);
  EXPECT_EQ(prefs().getInt("adsShowd"), 2);
  load();
  seconds(1);
  EXPECT_EQ(prefs().getInt("adsShowd"), 1);
}

TEST_F(BallMenuTest, TheGoldPanelLeavesByTheWayItCameIn) {
  load();
  auto* cups = engine::FindComponent<game::Achievements>("PluginDeposu");
  ASSERT_NE(cups, nullptr);
  ASSERT_TRUE(tap("playerCupsMode"));
  ASSERT_TRUE(tap("cupsInGoldPanelOpen"));
  // Two flags go up together: one says the gold panel is open, the other which screen it was
  // opened from. Both must fall on the way out, while the screen's own flag stays up.
  EXPECT_TRUE(ms->inClickGoldOpenFlag && ms->cupsGoldOpenFlag);
  back();
  EXPECT_FALSE(ms->inClickGoldOpenFlag || ms->cupsGoldOpenFlag);
  if (cups->Podium_Big) {
    EXPECT_TRUE(cups->Podium_Big->activeSelf());
  }
  EXPECT_TRUE(ms->cupsOpenFlag) << "the cups screen stays";
  back();
  ASSERT_TRUE(tap("playerMissionMode"));
  ASSERT_TRUE(tap("missionInGoldPanelOpen"));
  EXPECT_TRUE(ms->missionGoldOpenFlag);
  // Closes by the panel's own method where the cups half used Back; both ways must clear the
  // origin flag.
  ms->inGoldPanelClose();
  EXPECT_FALSE(ms->missionGoldOpenFlag || ms->inClickGoldOpenFlag);
  EXPECT_TRUE(ms->missionOpenFlag);
}

// The wallet is shared with the party game, which may have changed it: the counter shows what
// it holds from the first frame, not only after the ball game's own first payment.
TEST_F(BallMenuTest, TheGoldCounterShowsTheWalletFromTheStart) {
  // The 0 after 100 shows that a new load replaces the old figure, and 123456 that the digits are
  // written without separators.
  for (int gold : {100, 0, 123456}) {
    SCOPED_TRACE(gold);
    prefs().setInt("currentGold_", gold);
    load();
    EXPECT_EQ(text("goldLabel"), std::to_string(gold));
  }
}

// A notice asked for from a screen opens over that screen: its close is what a click on it
// reaches, and the screen is there again once it is closed.
TEST_F(BallMenuTest, ANoticeOpensOverTheScreenItIsAskedFrom) {
  struct Case {
    const char* screen;  // the control that opens the screen
    // The clicks are made in order, as a notice can lie more than one step deep: skipping a
    // mission takes the skip button and then its confirmation.
    std::vector<const char*> ask;  // the clicks on it that call the notice
    const char* close;   // the notice's close
    bool MainScript::*flag;
  };
  const Case cases[] = {
      {"playerCupsMode", {"cupsInGoldPanelOpen"}, "inGoldPanelClose", &MainScript::inClickGoldOpenFlag},
      {"playerMissionMode", {"missionInGoldPanelOpen"}, "inGoldPanelClose", &MainScript::inClickGoldOpenFlag},
      {"playerTournamentMode", {"tournament_1"}, "insuffGoldClose", &MainScript::insufficientGoldOpenFlag},
      {"playerMissionMode", {"missionLeftSkipButton", "missionSkipSkip"}, "insuffGoldClose",
       &MainScript::insufficientGoldOpenFlag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " / " + c.ask.back());
    // An empty wallet makes the tournament entry and the mission skip call up the insufficient
    // gold notice instead of going through.
    prefs().setInt("currentGold_", 0);
    load();
    test_support::ScriptLines script(*eng_);
    ASSERT_TRUE(script.run(std::string("click ") + c.screen));
    seconds(0.5);
    for (const char* ask : c.ask) {
      ASSERT_TRUE(script.run(std::string("click ") + ask));
      seconds(0.6);
    }
    EXPECT_TRUE(ms->*c.flag);
    ASSERT_TRUE(script.run(std::string("click ") + c.close)) << "the notice lies over the screen";
    seconds(0.6);
    EXPECT_FALSE(ms->*c.flag);
  }
}

// A goal's banner and an out's say so in words on their plates, readable as they stand popped up.
TEST_F(BallMenuTest, TheGoalAndOutBannersSayWhatHappened) {
  load();
  ASSERT_TRUE(tap("onePlayergo"));
  seconds(2);
  struct Case {
    const char* routine;
    const char* banner;
    const char* word;
  };
  for (const Case& c : {Case{"blueGoal_InFunction", "goalSprite", "GOAL!"}, Case{"redAut_InFunction", "autSprite", "OUT!"}}) {
    SCOPED_TRACE(c.routine);
    // The routine is started by name, so the banner is checked without waiting for a real goal or
    // out.
    ms->StartCoroutine(c.routine);
    frames(30);  // the pop takes 0.2 s of real time
    engine::GameObject* banner = engine::Find(c.banner);
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(engine::OpacityGroup::AlphaAt(*banner), 0.5f);
    const engine::Vector3 scale = banner->transform()->lossyScale();
    EXPECT_GT(scale.x, 0.5f);
    EXPECT_EQ(text(std::string(c.banner) + "Text"), c.word);
    // The word stands upright in the banner's scale and within its plate.
    auto* word = engine::Find(std::string(c.banner) + "Text")->GetComponent<engine::Label>();
    const engine::Vector3 wordScale = word->transform()->lossyScale();
    // Equal scales on both axes mean the word is not stretched by its banner, whatever the
    // banner's own proportions.
    EXPECT_NEAR(wordScale.x, wordScale.y, 0.01f);
    const engine::Vector2 plate = banner->GetComponent<engine::Sprite>()->drawSize();
    // Both sizes are multiplied by their own full scale before they are compared, since the word
    // and the plate are scaled differently.
    EXPECT_LT(word->printedSize().x * wordScale.x, plate.x * scale.x);
    EXPECT_LT(word->printedSize().y * wordScale.y, plate.y * scale.y);
    // Gives this banner time to finish before the next routine starts.
    seconds(6);
  }
}

TEST_F(BallMenuTest, TheRewardBagOpensWithItsAnimationAndCreditsNothing) {
  load();
  EXPECT_EQ(prefs().getInt("kackutunvar"), 1) << "the first run's bag";
  // The second load finds the bag already granted and must leave the count at 1.
  load();
  EXPECT_EQ(prefs().getInt("kackutunvar"), 1) << "granted once";
  prefs().setInt("currentGold_", 40);
  ASSERT_TRUE(tap("bagOpen"));
  EXPECT_TRUE(ms->bagOpenFlag);
  EXPECT_EQ(text("backpicturelabel"), "You have [00FF00]1[-] bag");
  EXPECT_FALSE(active("buyKutu"));
  ASSERT_TRUE(tap("bagOpeningFonk"));
  frames(1);
  // The bag is used up as the opening starts, not when the animation ends.
  EXPECT_EQ(prefs().getInt("kackutunvar"), 0);
  EXPECT_FALSE(active("bagOpeningFonk"));
  EXPECT_EQ(text("bagsayac"), "0");
  EXPECT_FALSE(text("outOfTheBag").empty());
  // Brackets the end of the animation: the control for a new bag is still missing after about 9.3
  // s and can be tapped 0.2 s later.
  seconds(9.3);
  EXPECT_FALSE(active("buyKutu"));
  seconds(0.2);
  ASSERT_TRUE(tap("buyKutu"));
  EXPECT_EQ(prefs().getInt("kackutunvar"), 1);
  EXPECT_EQ(prefs().getInt("currentGold_"), 40) << "a bag costs and credits nothing";
  back();
  EXPECT_FALSE(ms->bagOpenFlag);
}

TEST_F(BallMenuTest, TheDeveloperKeysActOnlyWhenTheProgramRunsWithThem) {
  load();
  // The order matters: B leaves the success panel active, so with the keys on first, the later
  // check that the panel is not active would fail. Both passes share one loaded scene, so the
  // switch must take effect without a reload.
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "developer keys on" : "off");
    eng_->app().setDeveloperKeys(dev);
    prefs().setInt("redTeamTotalScore", 3);
    prefs().setInt("kackutunvar", 0);
    ms->blueTeamScore = 0;
    for (engine::Key k : {engine::Key::T, engine::Key::N, engine::Key::K}) {
      eng_->input().pressKey(k);
      frames(2);
    }
    // The three keys change three separate values: the stored red total goes from 3 to 4, blue's
    // score from 0 to 4 and the bag count from 0 to 1. With the keys off, all three must stay as
    // set.
    EXPECT_EQ(prefs().getInt("redTeamTotalScore"), dev ? 4 : 3);
    EXPECT_EQ(ms->blueTeamScore, dev ? 4 : 0);
    EXPECT_EQ(prefs().getInt("kackutunvar"), dev ? 1 : 0);
    eng_->input().pressKey(engine::Key::R);
    frames(2);
    EXPECT_EQ(prefs().getInt("redTeamTotalScore"), dev ? 0 : 3);

    // Q and W turn blue's striker.
    auto* striker = engine::Find("BluePlayer2")->GetComponent<engine::Rigidbody>();
    const float before = striker->angularVelocity().x;
    eng_->input().pressKey(engine::Key::Q);
    frames(1);
    // Compares a yes-or-no result with dev: the spin must change by more than 0.05 with the keys
    // on and by no more than that with them off, which leaves room for small physics movement.
    EXPECT_EQ(std::fabs(striker->angularVelocity().x - before) > 0.05f, dev) << striker->angularVelocity().x - before;
    frames(30);

    // A slides the mission success panel in, B out again; neither pays anything.
    const int gold = prefs().getInt("currentGold_");
    eng_->input().pressKey(engine::Key::A);
    frames(75);  // the tweens run in real time
    EXPECT_EQ(active("EndMissionPanelSuccessful"), dev);
    if (dev) {
      // The half-unit tolerance accepts a tween that has all but reached its end.
      EXPECT_NEAR(engine::Find("missionSucHeader")->transform()->localPosition().y, 175, 0.5);
      EXPECT_NEAR(engine::Find("endMissionSucMenuButton")->transform()->localPosition().y, -57, 0.5);
      EXPECT_NEAR(engine::Find("misDescBG")->transform()->localPosition().x, 176, 0.5);
      eng_->input().pressKey(engine::Key::B);
      frames(75);
      EXPECT_TRUE(active("EndMissionPanelSuccessful")) << "B leaves the panel shown, faded out";
      EXPECT_NEAR(engine::Find("missionSucHeader")->transform()->localPosition().y, 667, 0.5);
      EXPECT_NEAR(engine::Find("goldXpTab")->transform()->localPosition().y, 564, 0.5);
      // The panel is still active and so still found by name; it is the zero opacity that hides
      // it.
      EXPECT_FLOAT_EQ(engine::Find("EndMissionPanelSuccessful")->GetComponent<engine::OpacityGroup>()->alpha, 0);
    }
    EXPECT_EQ(prefs().getInt("currentGold_"), gold);
    // The key shows the panel without raising the flag, so the Back chain does not take it for a
    // finished mission.
    EXPECT_FALSE(ms->missionSuccessfulOpenFlag);
  }
}

}  // namespace
}  // namespace ball_menu_test
