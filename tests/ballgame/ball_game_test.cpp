// The ball game's scene on real physics: scene start, bad stored values, the kick gate, the kick
// drive of the leg joint, the power-ups' undo, the rewards, the mission reports and whole bot
// matches to their end.
#include <gtest/gtest.h>

#include <cmath>

#include "ballgame/ball_sounds.h"
#include "ballgame/ball_start.h"
#include "ballgame/fps_display.h"
#include "ballgame/goal_script.h"
#include "ballgame/limb_sensors.h"
#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/missions.h"
#include "ballgame/player_ai.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/player_controller2.h"
#include "ballgame/power_ups.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/engine.h"
#include "platform/joints.h"
#include "platform/ui_widget.h"

namespace {

using namespace game;

// Each test gets its own engine, but the scene is opened later by load(), so a test can store
// values first and let the scene's start meet them. The raw pointers ms and menu are borrowed from
// the loaded scene: they are null until load() and stand for that one scene.
class BallGameTest : public ::testing::Test {
 protected:
  // Replacing the engine ends the former one, so ms and menu must not be used after a call until
  // load() has fetched them again. The fixed seed makes the draws of a run start from the same
  // state.
  void open(std::uint64_t seed = 1) {
    engine::EngineOptions o;
    o.seed = seed;
    eng_ = std::make_unique<engine::Engine>(o);
  }
  // Error lines of the game (the in-memory store's own line aside).
  std::size_t newErrors() const {
    // The count runs over the log as it stands and keeps no mark between calls, so an early error
    // still shows in a later check. rfind with position 0 tests for a prefix, not for the text
    // anywhere in the line.
    std::size_t n = 0;
    for (const auto& l : eng_->log().lines())
      n += l.level == engine::Log::Level::Error && l.text.rfind("prefs:", 0) != 0;
    return n;
  }
  // Two frames run before the lookups, so components are fetched from a scene that has started.
  // Calling it again in one test is a restart with the same stored values. A failed ASSERT leaves
  // this helper, not the test that called it.
  void load() {
    ASSERT_TRUE(eng_->scenes().loadNow("BallGame"));
    eng_->runFrames(2);
    ms = engine::FindComponent<MainScript>("MainObj");
    menu = engine::FindComponent<MainMenuScript>("MainMenuButtonsPanel");
    ASSERT_NE(ms, nullptr);
    ASSERT_NE(menu, nullptr);
  }
  void SetUp() override { open(); }
  engine::Preferences& prefs() { return eng_->prefs(); }
  void frames(int n) { eng_->runFrames(n); }
  // Runs until the match is over, at most `seconds` of scaled time.
  bool playToEnd(double seconds = 1500) {
    // The end flag is read once every 30 frames, so the match may run on up to 29 frames past its
    // end or past the limit. A return of false means the time ran out first.
    const double until = eng_->time().time() + seconds;
    while (!ms->gameEndFlag && eng_->time().time() < until) frames(30);
    return ms->gameEndFlag;
  }
  PlayerController2* player(const char* name) { return engine::FindComponent<PlayerController2>(name); }
  // The error lines of the log, for the message of a failed expectation.
  std::string errors() const {
    std::string out;
    for (const auto& l : eng_->log().lines())
      if (l.level == engine::Log::Level::Error) out += l.text + "\n";
    return out;
  }
  // The object must be alive and carry a Label; neither is checked here.
  std::string text(const engine::Ref<engine::GameObject>& o) { return o->GetComponent<engine::Label>()->text(); }

  std::unique_ptr<engine::Engine> eng_;
  MainScript* ms = nullptr;
  MainMenuScript* menu = nullptr;
};

TEST_F(BallGameTest, FirstStartKeepsThePartyMenusFirstRunAndSetsTheDefaults) {
  load();
  frames(10);
  EXPECT_EQ(prefs().getInt("firstOpenforDailyRew"), 0) << "the party menu's first-run flag is left to it";
  EXPECT_EQ(prefs().getInt("ballGameFirstOpenIcinBirKezCalisanPref"), 1);
  EXPECT_TRUE(ms->dailyRewardOpenFlag);
  EXPECT_TRUE(ms->oneButtonMode);
  EXPECT_FALSE(ms->replayMode);
  EXPECT_FALSE(ms->endlessMode);
  EXPECT_EQ(ms->goalThreshold, 5);
  EXPECT_EQ(prefs().getInt("isMultiplayer_"), 0);
  // This scale is why later waits divide by 1.4: a frame is a sixtieth of a second of real time
  // but 1.4 / 60 of a second of game time.
  EXPECT_EQ(eng_->time().timeScale(), 1.4f);
  EXPECT_EQ(newErrors(), 0u) << errors();

  // The second start opens no daily panel.
  load();
  // The engine is the same, so the value 1 stored by the first start is still there and marks this
  // start as a later one.
  frames(2);
  EXPECT_FALSE(ms->dailyRewardOpenFlag);
}

TEST_F(BallGameTest, BadStoredValuesLogALineAndChangeNothing) {
  // The bad values are stored before load(), because the scene's own start has to meet them. Each
  // is outside what its reader accepts, and the log checks below look for the key together with
  // the number.
  prefs().setInt("powerUpStatus_", 2);
  prefs().setInt("weatherStatus_", 3);
  prefs().setInt("currentCam_", 7);
  prefs().setInt("currentSide", 5);
  prefs().setInt("firstStartStatusMission", 1);
  prefs().setInt("currentMissionPage", 40);
  prefs().setInt("currentMissionId", 80);
  load();
  frames(10);
  EXPECT_TRUE(eng_->log().contains("\"currentCam_\" 7"));
  EXPECT_TRUE(eng_->log().containsError("\"currentMissionPage\" 40"));
  EXPECT_TRUE(ms->cam1_->activeSelf()) << "the cameras stay as the scene placed them";
  // Raised by hand first, so that the check after the call can tell "left alone" from "set to off"
  // when the stored value is 2.
  ms->powerUps = true;
  ms->matchSettingsInitialize();
  EXPECT_TRUE(ms->powerUps);
  EXPECT_TRUE(eng_->log().contains("\"powerUpStatus_\" 2"));
  EXPECT_TRUE(eng_->log().contains("\"weatherStatus_\" 3"));
  // An online start with a side that is no side starts nothing.
  prefs().setInt("isMultiplayer_", 1);
  menu->onePlayergo();
  EXPECT_FALSE(ms->_1player);
  EXPECT_TRUE(eng_->log().containsError("\"currentSide\" 5"));
  // A mission id past the list skips its step.
  auto* mis = engine::FindComponent<Missions>("PluginDeposu");
  // A large balance makes any charge visible: the skip must stop before it takes gold, and the
  // stored id 80 must not move on to 81.
  prefs().setInt("currentGold_", 100000);
  mis->missionSkipSkip();
  EXPECT_EQ(prefs().getInt("currentGold_"), 100000);
  EXPECT_EQ(prefs().getInt("currentMissionId"), 80);
}

TEST_F(BallGameTest, KickGateTableOfHandlers) {
  load();
  auto* buttons = engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel");
  ASSERT_EQ(ballgame::KickHandlers().size(), 30u);
  // The rows spell out the gate. With isMultiplayer 0 a hold passes whatever the two flags say.
  // With 1 it needs canGoal true and macBittimi false: false/false and true/true are both dropped,
  // true/false passes. The row with 2 is dropped even with true/false.
  struct Case {
    int isMultiplayer;
    bool canGoal, macBittimi;
    const char* handler;
    const char* moved;  // the player whose leg swings, or nullptr
    // A player that must not swing. In dropped rows it belongs to the side the handler would move;
    // in passed rows it is a team mate or an opponent, which catches a press sent to the wrong
    // leg. The same oneplayer_onebuttonmodeKickHold moves red in the row with 1 and blue in the
    // row with 0, so its side does not come from its name.
    const char* still;
  } cases[] = {
      {0, false, false, "twoplayersBlue_twobuttonsmode1KickHold", "BluePlayer2", "BluePlayer1"},
      {0, true, false, "twoplayersBlue_twobuttonsmode2KickHold", "BluePlayer1", "BluePlayer2"},
      {0, false, true, "oneplayerRed_twobuttonsmode1KickHold", "BluePlayer2", "RedPlayer2"},
      {1, false, false, "twoplayersRed_onebuttonmodeKickHold", nullptr, "RedPlayer1"},
      {1, true, true, "twoplayersRed_onebuttonmodeKickHold", nullptr, "RedPlayer2"},
      {1, true, false, "twoplayersRed_onebuttonmodeKickHold", "RedPlayer1", "BluePlayer1"},
      {2, true, false, "twoplayersBlue_onebuttonmodeKickHold", nullptr, "BluePlayer1"},
      {1, false, false, "multiplayerRed_twobuttonsmode2KickHold", nullptr, "RedPlayer1"},
      {1, true, false, "oneplayer_onebuttonmodeKickHold", "RedPlayer2", "BluePlayer2"},
      {0, false, false, "oneplayer_onebuttonmodeKickHold", "BluePlayer1", "RedPlayer1"},
  };
  for (const Case& c : cases) {
    // The rows share one scene, so a leg still swinging from the row before would break the check
    // on the player that must stay still.
    for (const char* n : {"BluePlayer1", "BluePlayer2", "RedPlayer1", "RedPlayer2"}) player(n)->KickRelease();
    prefs().setInt("isMultiplayer_", c.isMultiplayer);
    ms->canGoal = c.canGoal;
    ms->macBittimi = c.macBittimi;
    // run() tells whether the handler name is known, not whether the press went through: it is
    // true for dropped rows as well, and false for "noSuchHandler" at the end.
    EXPECT_TRUE(buttons->run(c.handler));
    SCOPED_TRACE(c.handler);
    if (c.moved) {
      EXPECT_TRUE(player(c.moved)->isShootingNow);
    }
    EXPECT_FALSE(player(c.still)->isShootingNow);
    // Releases are never gated.
    player("BluePlayer1")->isShootingNow = true;
    // The flag was set by hand, so this release has something to end even in rows whose hold was
    // dropped, and it runs under the same mode and flags that dropped it.
    buttons->run("twoplayersBlue_onebuttonmodeKickRelease");
    EXPECT_FALSE(player("BluePlayer1")->isShootingNow);
  }
  EXPECT_FALSE(buttons->run("noSuchHandler"));
}

TEST_F(BallGameTest, TheKickingLegFollowsItsTwistLimitsWithinAFewSteps) {
  load();
  PlayerController2* pc = player("BluePlayer2");
  auto* joint = pc->shooterLeg->GetComponent<engine::CharacterJoint>();
  frames(30);
  const float rest = joint->twistAngle();
  EXPECT_LT(std::fabs(rest), 10);
  pc->leftLegOnGround = pc->rightLegOnGround = false;  // no hop: only the swing
  pc->KickHold();
  // Thirty frames are half a second of real time, or 0.7 s at scale 1.4, twice the length of the
  // swing.
  frames(30);  // the swing's 0.35 s
  EXPECT_GT(joint->twistAngle(), 80) << "the leg is up";
  engine::Transform* foot = pc->shooterLeg->transform()->Find("BluePlayer2LowerLeg_Right_jnt");
  ASSERT_NE(foot, nullptr);
  EXPECT_GT(foot->position().z, pc->transform()->position().z + 0.4f) << "blue kicks toward +z";
  // A window whose low end passes its high end holds the leg between them, never frees it.
  joint->lowTwistLimit.limit = 40;
  // With the low end at 40 and the high end at 30 the middle is 35, and the check allows 8 degrees
  // either way for the physics.
  joint->highTwistLimit.limit = 30;
  frames(30);
  EXPECT_NEAR(joint->twistAngle(), 35, 8);
  pc->KickRelease();
  frames(60);
  EXPECT_LT(std::fabs(joint->twistAngle()), 20) << "the leg is back down (bearing the body, it gives a little)";
  // Masses are the recorded base times the multiplier, however many frames pass.
  auto* leg = pc->shooterLeg->GetComponent<engine::Rigidbody>();
  // About 150 frames have passed since the load. A factor applied to the current mass at each
  // frame would have compounded by now, so the check compares with the recorded base.
  EXPECT_FLOAT_EQ(leg->mass(), pc->partsMassValue[0] * 2);
}

TEST_F(BallGameTest, ACutShortChangeOfTheOtherSideIsUndoneAtOnce) {
  load();
  auto* pu = engine::FindComponent<powerUps_>("SoccerBall");
  // The two sides share one freeze: starting it for blue has to release red within the two frames
  // below, without waiting for red's time to run out. The head sizes further down follow the same
  // pattern, with blue back at 1 as soon as red goes to 0.5.
  pu->PlayerFreeze(ballgame::kRed);
  frames(2);
  EXPECT_TRUE(player("RedPlayer1")->r->isKinematic());
  pu->PlayerFreeze(ballgame::kBlue);
  frames(2);
  EXPECT_FALSE(player("RedPlayer1")->r->isKinematic()) << "red is no longer frozen";
  EXPECT_TRUE(player("BluePlayer2")->r->isKinematic());
  pu->PlayerHeadIncrease(ballgame::kBlue);
  pu->PlayerHeadDecrease(ballgame::kRed);
  EXPECT_FLOAT_EQ(player("BluePlayer1")->physicsParts_[1]->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(player("RedPlayer1")->physicsParts_[1]->transform()->localScale().x, 0.5f);
  // Halving a raised jump, then the normal values back.
  pu->PlayerJumpIncrease(ballgame::kBlue);
  pu->PlayerJumpDecrease(ballgame::kBlue);
  // The halving works on the raised value, not on the normal one. This player goes from 7600 up to
  // 8800 and then to 4400; the other from 8800 up to 11500 and then to 5750. Halving the normal
  // values would have given 3800 and 4400.
  EXPECT_FLOAT_EQ(player("BluePlayer2")->ziplama_factor, 4400);
  EXPECT_FLOAT_EQ(player("BluePlayer1")->ziplama_factor, 5750);
  // 7.6 s of game time at scale 1.4 comes to 325 frames. Both players must then be back at their
  // own normal values, not at the raised ones the halving started from.
  frames(static_cast<int>(7.6 / 1.4 * 60));
  EXPECT_FLOAT_EQ(player("BluePlayer2")->ziplama_factor, 7600);
  EXPECT_FLOAT_EQ(player("BluePlayer1")->ziplama_factor, 8800);
  pu->fullReset();
  frames(2);
  EXPECT_FALSE(player("BluePlayer2")->r->isKinematic());
}

// The launch pads behind the goals throw what lands on them toward the pitch, then rest; the
// ball game's own ball rolls over them.
TEST_F(BallGameTest, TheLaunchPadsBehindTheGoalsThrowTowardThePitch) {
  load();
  // The rows show what a pad reacts to: the name "soccerBall_" is enough without a tag, and the
  // tag "CanBeGrabbed" is enough for a crate. A crate with neither is left lying.
  struct Case {
    const char* pad;
    const char* name;
    const char* tag;
    float towardPitch;  // the sign of the throw along z (the ball) or x (a grabbable object)
    bool thrown;
  } cases[] = {{"launchPadBlue", "soccerBall_", "Untagged", 1, true},
               {"launchPadRed", "soccerBall_", "Untagged", -1, true},
               {"launchPadRed", "crate", "CanBeGrabbed", 1, true},
               {"launchPadBlue", "crate", "Untagged", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pad) + " and " + c.name);
    engine::GameObject* pad = engine::Find(c.pad);
    ASSERT_NE(pad, nullptr);
    auto* shooter = pad->GetComponent<shooterScript>();
    ASSERT_NE(shooter, nullptr);
    shooter->isActive = true;
    engine::GameObject* thing = engine::CreateObject(c.name);
    thing->setTag(c.tag);
    // Placed 0.6 above the pad with a radius of 0.3, the object starts clear of the pad's origin
    // and falls onto it, so the throw comes from a real contact.
    thing->transform()->setPosition(pad->transform()->position() + engine::Vector3{0, 0.6f, 0});
    thing->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    auto* body = thing->AddComponent<engine::Rigidbody>();
    // One operand is made a std::string so that the texts are compared; == between two plain char
    // pointers would compare addresses.
    body->setMass(c.tag == std::string("CanBeGrabbed") ? 40.0f : 0.4f);
    // Stepping one frame at a time stops the wait as soon as the pad has thrown, so the velocity
    // is read two frames later, before the flight or a bounce changes it much.
    for (int i = 0; i < 60 && shooter->isActive; ++i) frames(1);
    frames(2);
    const engine::Vector3 v = body->velocity();
    // A grabbable object is measured along -x, so a towardPitch of 1 asks for a negative v.x. The
    // balls use z directly: the red pad's -1 turns a v.z of -2 into 2, which passes the 0.2 limit.
    const float along = c.tag == std::string("CanBeGrabbed") ? -v.x : v.z;
    if (c.thrown) {
      EXPECT_GT(along * c.towardPitch, 0.2f) << "velocity " << v.x << ", " << v.y << ", " << v.z;
      EXPECT_FALSE(shooter->isActive) << "the pad rests after a throw";
    } else {
      EXPECT_NEAR(v.z, 0, 0.05f);
      EXPECT_TRUE(shooter->isActive) << "nothing thrown, the pad stays ready";
    }
    // The object goes before the wait, so it cannot land again and set off the pad during the 85
    // frames, 2 s of game time, given for the cool-down.
    engine::Destroy(thing);
    frames(static_cast<int>(2 / 1.4 * 60));
    EXPECT_TRUE(shooter->isActive) << "ready again after its cool-down";
  }
  // The ball game's own ball over a pad: not thrown.
  engine::GameObject* ball = engine::Find("SoccerBall");
  ball->transform()->setPosition(engine::Find("launchPadBlue")->transform()->position() + engine::Vector3{0, 0.6f, 0});
  // Stopping the ball lets it drop straight onto the pad instead of carrying an earlier motion
  // past it.
  ball->GetComponent<engine::Rigidbody>()->setVelocity({});
  frames(40);
  EXPECT_TRUE(engine::Find("launchPadBlue")->GetComponent<shooterScript>()->isActive);
}

TEST_F(BallGameTest, PickUpsSpawnAndDestroyedOnesLeaveTheList) {
  load();
  auto* pu = engine::FindComponent<powerUps_>("SoccerBall");
  ms->powerUps = true;
  pu->startpowerUpSpawn();
  frames(static_cast<int>(40 / 1.4 * 60));
  ASSERT_GE(pu->currentPowerUpList.size(), 3u);
  // The list keeps its reference, which now tests false. The entry need not go at once: the
  // spawner gets 12.5 s of game time, 535 frames, before the list is searched for dead entries.
  engine::Destroy(pu->currentPowerUpList[0].get());
  frames(static_cast<int>(12.5 / 1.4 * 60));
  for (const auto& p : pu->currentPowerUpList) EXPECT_TRUE(static_cast<bool>(p)) << "no destroyed entry stays";
  pu->stoppowerUpSpawn();
  EXPECT_TRUE(pu->currentPowerUpList.empty());
  // Stopping also forgets the last yellow draw; -1 stands for no draw yet.
  EXPECT_EQ(pu->randYellowLast, -1);
}

TEST_F(BallGameTest, TheWinRewardAndTheEmptyLossPanel) {
  load();
  menu->onePlayergo();
  ASSERT_TRUE(ms->_1player && ms->cpuMode);
  frames(5);
  const int gold = prefs().getInt("currentGold_");
  // One goal short of five, so the single goal started below ends the match through the normal
  // goal routine.
  ms->blueTeamScore = 4;
  ms->StartCoroutine("blueGoal_InFunction");
  // The goal routine needs 4.5 s of game time, and the frame count allows for a scale slowed to
  // 1.4 * 0.75 = 1.05, which gives 257 frames. Counting with 1.4 would give 192.
  frames(static_cast<int>(4.5 / (1.4 * 0.75) * 60));
  ASSERT_TRUE(ms->gameEndFlag);
  EXPECT_TRUE(ms->macBittimi);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + 50);
  EXPECT_EQ(text(ms->golTextEndGame), "50");
  EXPECT_EQ(text(ms->xpTextEndGame), "25");
  EXPECT_EQ(prefs().getInt("blueTeamTotalMatchCounter"), 1);
  EXPECT_TRUE(ms->endgamePanel->activeSelf());

  ms->rematchButtonFunction_EndGame();
  frames(5);
  EXPECT_EQ(ms->blueTeamScore, 0);
  EXPECT_FALSE(ms->gameEndFlag);
  ms->redTeamScore = 4;
  ms->StartCoroutine("redGoal_InFunction");
  frames(static_cast<int>(4.5 / (1.4 * 0.75) * 60));
  ASSERT_TRUE(ms->gameEndFlag);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + 50) << "a loss credits nothing";
  EXPECT_EQ(text(ms->golTextEndGame), "0");
  EXPECT_EQ(text(ms->xpTextEndGame), "0");
}

TEST_F(BallGameTest, AMissionNothingCanDecideFailsAtTheWinningScore) {
  load();
  auto* mis = engine::FindComponent<Missions>("PluginDeposu");
  struct Case {
    int id;
    int blue, red;
    bool success;
  } cases[] = {{1, 5, 0, true}, {9, 5, 0, false}, {11, 0, 5, false}, {1, 0, 5, false}};
  for (const Case& c : cases) {
    prefs().setInt("currentMissionId", c.id);
    prefs().setInt("isThisMissionMode", 1);
    ms->blueTeamScore = ms->redTeamScore = 0;
    // Both outcome flags stay up once raised, so they are cleared for each row along with the
    // score; otherwise an earlier row would answer for this one.
    ms->missionSuccessfulOpenFlag = ms->missionUnsuccessfulOpenFlag = false;
    mis->GorevBaslat(c.id);
    // Three frames at 0:0 show that starting a mission decides nothing by itself. The score is set
    // after that, so the outcome can come from it.
    frames(3);
    EXPECT_FALSE(ms->missionSuccessfulOpenFlag || ms->missionUnsuccessfulOpenFlag) << c.id;
    ms->blueTeamScore = c.blue;
    ms->redTeamScore = c.red;
    frames(4);
    EXPECT_EQ(ms->missionSuccessfulOpenFlag, c.success) << "mission " << c.id;
    EXPECT_EQ(ms->missionUnsuccessfulOpenFlag, !c.success) << "mission " << c.id;
    // Success moves the stored id on by one, from 1 to 2 in the first row. A failed mission keeps
    // its id and can be tried again.
    EXPECT_EQ(prefs().getInt("currentMissionId"), c.success ? c.id + 1 : c.id);
  }
}

TEST_F(BallGameTest, ABotAgainstBotMatchPlaysToTheFifthGoal) {
  load();
  menu->cpuvscpuPlayersgo();
  ASSERT_TRUE(playToEnd());
  EXPECT_TRUE(ms->blueTeamScore == 5 || ms->redTeamScore == 5);
  EXPECT_TRUE(ms->endgamePanel->activeSelf());
  EXPECT_EQ(newErrors(), 0u) << errors();
  ms->whoWins_OutFunction();
  frames(30);
  EXPECT_FALSE(ms->_cpuvscpumode);
  EXPECT_EQ(ms->blueTeamScore, 0);
  for (const auto& g : ms->controlButtons) EXPECT_FALSE(g->activeSelf());
}

// The hit smoke of a kick and the pick-up's taken effect are copies that go once they have
// played: after a whole match with power-ups and its rematch none is left.
TEST_F(BallGameTest, EffectCopiesGoOnceTheyHavePlayed) {
  load();
  // Counts live objects by name prefix. Children of "PowerUpTemplates" are left out because the
  // originals stay in the scene for good and would keep the final count from reaching zero.
  auto copies = [&] {
    int smoke = 0, taken = 0;
    eng_->world().forEachObject([&](engine::GameObject& o) {
      if (o.transform()->parent() && o.transform()->parent()->name() == "PowerUpTemplates") return;
      smoke += o.name().rfind("hitSmoke", 0) == 0;
      taken += o.name().rfind("takenEffect", 0) == 0;
    });
    return std::pair{smoke, taken};
  };
  int mostSmoke = 0, mostTaken = 0;
  auto playMatch = [&] {
    // Like playToEnd(), but it samples the copies every 30 frames to record the highest number
    // alive together. A copy that comes and goes between two samples is not seen.
    const double until = eng_->time().time() + 1500;
    while (!ms->gameEndFlag && eng_->time().time() < until) {
      frames(30);
      auto [smoke, taken] = copies();
      mostSmoke = std::max(mostSmoke, smoke);
      mostTaken = std::max(mostTaken, taken);
    }
    ASSERT_TRUE(ms->gameEndFlag);
  };
  ms->powerUps = true;
  menu->cpuvscpuPlayersgo();
  playMatch();
  ms->rematchButtonFunction_EndGame();
  // The ball taken through pick-ups as they come, until three have been taken.
  auto* pu = engine::FindComponent<powerUps_>("SoccerBall");
  int takes = 0;
  for (int i = 0; i < 40 * 60 && takes < 3; ++i) {
    frames(1);
    // References to pick-ups already gone can still sit in the list, and the first entry is
    // dereferenced below, so dead ones are dropped here.
    std::erase_if(pu->currentPowerUpList, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    if (pu->currentPowerUpList.empty()) continue;
    engine::GameObject* ball = engine::Find("SoccerBall");
    ball->transform()->setPosition(pu->currentPowerUpList[0]->transform()->position());
    // The ball was set onto the pick-up by position, so the contact needs frames to be noticed;
    // counting right after them catches the effect while it is still playing.
    frames(2);
    ++takes;
    mostTaken = std::max(mostTaken, copies().second);
  }
  playMatch();
  frames(5 * 60);
  EXPECT_EQ(copies(), (std::pair{0, 0})) << "every copy has gone";
  EXPECT_GT(mostSmoke, 0) << "the matches kicked players";
  EXPECT_GT(mostTaken, 0) << "the matches took pick-ups";
  EXPECT_LE(mostSmoke, 6) << "a copy lasts as long as its effect";
  EXPECT_LE(mostTaken, 3);
}

}  // namespace

namespace {

using namespace game;

// Unlike the fixture above, SetUp() already loads the scene, so values a test stores here reach
// code that reads them when called, not the scene's start.
class BallGameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng_ = std::make_unique<engine::Engine>(engine::EngineOptions{});
    ASSERT_TRUE(eng_->scenes().loadNow("BallGame"));
    eng_->runFrames(2);
    ms = engine::FindComponent<MainScript>("MainObj");
    menu = engine::FindComponent<MainMenuScript>("MainMenuButtonsPanel");
    bot = engine::FindComponent<Player_AI>("PluginDeposu");
  }
  // Turns game time into frames at the scale in force when called. The extra frame makes up for
  // the cut-off fraction: 0.1 s at 1.4 is 4.28, so 5 frames run, about 0.117 s. A scale of zero
  // would divide by zero.
  void seconds(double s) { eng_->runFrames(static_cast<int>(s / eng_->time().timeScale() * 60) + 1); }
  PlayerController2* player(const char* name) { return engine::FindComponent<PlayerController2>(name); }
  engine::Preferences& prefs() { return eng_->prefs(); }
  std::unique_ptr<engine::Engine> eng_;
  MainScript* ms = nullptr;
  MainMenuScript* menu = nullptr;
  Player_AI* bot = nullptr;
};

// At a red kick-off the bot's first set presses red when red is the bot's side, whatever an
// earlier online match left in "currentSide"; online it presses only when the player plays blue.
TEST_F(BallGameFlowTest, RedKickOffPressesFollowTheBotsSide) {
  struct Case {
    int isMultiplayer, currentSide;
    bool presses;
  } cases[] = {{0, 0, true}, {0, 1, true}, {1, 1, true}, {1, 0, false}};
  for (const Case& c : cases) {
    prefs().setInt("isMultiplayer_", c.isMultiplayer);
    prefs().setInt("currentSide", c.currentSide);
    // Online the bot's first set has no side without a verified network, so without this the {1,
    // 1} row could not press at all.
    prefs().setString("netStatus_", "NetVerified");
    ms->cpuMode = true;
    ms->sira_Red = true;
    bot->resetVariables();
    bot->StartCoroutine("startDelay", 10.0f);
    // The wait is aimed inside the second hold: 2.2 s to reach it and 0.6 s into the one second it
    // lasts. Much longer and the leg would already be released.
    seconds(2.2 + 0.6);  // the second hold of the kick-off is held for a second
    EXPECT_EQ(player("RedPlayer2")->isShootingNow, c.presses)
        << "isMultiplayer_ " << c.isMultiplayer << " currentSide " << c.currentSide;
  }
}

TEST_F(BallGameFlowTest, InBotAgainstBotMatchesTheSecondSetPressesBlue) {
  EXPECT_EQ(bot->kickSide(1), ballgame::kBlue);
  prefs().setInt("isMultiplayer_", 0);
  EXPECT_EQ(bot->kickSide(0), ballgame::kRed);
  prefs().setInt("isMultiplayer_", 1);
  prefs().setString("netStatus_", "Offline");
  EXPECT_EQ(bot->kickSide(0), -1) << "no verified network, no presses";
}

TEST_F(BallGameFlowTest, AHeadHitStunsForTwoSecondsAndAResetEndsIt) {
  PlayerController2* pc = player("RedPlayer1");
  pc->yikilFunc();
  EXPECT_TRUE(pc->isStunnedKafaPunch);
  EXPECT_FLOAT_EQ(pc->maxAngular, 5);
  pc->leftLegOnGround = true;
  pc->KickHold();
  EXPECT_FALSE(pc->isShootingNow) << "a stunned player does not swing";
  // If this hit took the current 5 for the normal value, the end of the stun would bring back 5;
  // the 1.85 checked below rules that out.
  pc->yikilFunc();  // a second hit changes nothing
  seconds(2.1);
  EXPECT_FALSE(pc->isStunnedKafaPunch);
  EXPECT_FLOAT_EQ(pc->maxAngular, 1.85f);
  pc->yikilFunc();
  // No frame runs between the hit and the checks, so the reset itself must end the stun and
  // restore the limit, not the two-second timer.
  pc->resetPlayerPhysicsValues();
  EXPECT_FALSE(pc->isStunnedKafaPunch);
  EXPECT_TRUE(pc->balanceToBalance);
  EXPECT_FLOAT_EQ(pc->maxAngular, 1.85f);
}

TEST_F(BallGameFlowTest, GuardedSoundsDropRequestsWhileClosed) {
  auto* fx = engine::FindComponent<effectControllerBall>("effectSourceBall");
  auto* audio = eng_->service<engine::AudioService>();
  ms->blueAttacking = true;  // a side attacks: the guard closes for 0.15 s
  audio->clear();
  fx->PlayTopYereCarpma();
  // This runs 5 frames, about 0.117 s, which is still inside the 0.15 s guard, so the second
  // request is dropped and not queued. The 0.2 s wait that follows takes it past the guard.
  seconds(0.1);
  fx->PlayTopYereCarpma();
  EXPECT_EQ(audio->count("topYereCarma"), 1u);
  seconds(0.2);
  fx->PlayTopYereCarpma();
  EXPECT_EQ(audio->count("topYereCarma"), 2u);
  ms->blueAttacking = ms->redttacking = false;  // nobody attacks: 1 s
  audio->clear();
  fx->BallKickSound();
  seconds(0.5);
  fx->BallKickSound();
  EXPECT_EQ(audio->count("ballShootSound"), 1u);
  // The effects switch disables the sources; the sounds then play nothing.
  prefs().setInt("effectToggleStatus", 0);
  ms->effectToggleFunction();
  EXPECT_EQ(prefs().getInt("effectToggleStatus"), 1);
  audio->clear();
  // Longer than the one-second guard, so the silence that follows comes from the disabled sources
  // and not from a request dropped by the guard.
  seconds(1.1);
  fx->BallKickSound();
  EXPECT_EQ(audio->count("ballShootSound"), 0u);
}

TEST_F(BallGameFlowTest, TheLadderSkipAndItsPrice) {
  auto* mis = engine::FindComponent<Missions>("PluginDeposu");
  EXPECT_EQ(prefs().getInt("currentMissionPage"), 1);
  // With mission 1 current, its card reads 0 and the later one 2. After the skip the passed card
  // reads 1 and mission 2 takes over the 0.
  EXPECT_EQ(Missions::CardState(1), 0);
  EXPECT_EQ(Missions::CardState(2), 2);
  EXPECT_EQ(mis->missionsConter->GetComponent<engine::Label>()->text(), "1 / 17");
  // The price list counts from zero, so entry 0 belongs to mission 1. One gold less must be
  // refused with the panel flag and no change of id; the exact price is enough.
  const int price = mis->missionSkipGold[0];
  prefs().setInt("currentGold_", price - 1);
  mis->missionSkipSkip();
  EXPECT_TRUE(ms->insufficientGoldOpenFlag);
  EXPECT_EQ(prefs().getInt("currentMissionId"), 1);
  prefs().setInt("currentGold_", price);
  mis->missionSkipSkip();
  EXPECT_EQ(prefs().getInt("currentGold_"), 0) << "equal gold pays the skip";
  EXPECT_EQ(prefs().getInt("currentMissionId"), 2);
  EXPECT_EQ(Missions::CardState(1), 1);
  EXPECT_EQ(Missions::CardState(2), 0);
}

TEST_F(BallGameFlowTest, NewRoundRestartsTheBotsKickOffInEveryMode) {
  menu->twoPlayersgo();
  EXPECT_TRUE(ms->_2players);
  EXPECT_FALSE(ms->cpuMode);
  EXPECT_TRUE(bot->startWaitFlag);
  // Far past the 2.2 s at which the bot's second kick-off hold begins in a bot match, so a press
  // that was merely late would show.
  seconds(8);
  EXPECT_TRUE(bot->startWaitFlag) << "two players: the bot never leaves its kick-off phase";
  EXPECT_FALSE(player("RedPlayer1")->isShootingNow);
  EXPECT_TRUE(ms->blueAttacking);
  EXPECT_FALSE(ms->sira_Red);
}

}  // namespace

namespace {

using namespace game;

// Adds nothing to its base; it gives the table tests a suite name of their own on the same loaded
// scene.
class BallGameTablesTest : public BallGameFlowTest {};

TEST_F(BallGameTablesTest, TheStreakLadderTakesOneStepAGoalAndClearsOnlyAtKickOff) {
  ms->newRound();
  engine::FindComponent<ballStart>("SoccerBall")->goalEnable = false;  // only the goals below count
  // Expected streak holders after each goal. Red's second goal earns the first step, the blue goal
  // takes nothing away, and red's next goal earns the second step although blue scored in between.
  struct Step {
    const char* goal;
    const char* two;
    const char* three;
  } steps[] = {{"redGoal_InFunction", "", ""},
               {"redGoal_InFunction", "red", ""},
               {"blueGoal_InFunction", "red", ""},
               {"redGoal_InFunction", "red", "red"}};
  for (const Step& s : steps) {
    ms->StartCoroutine(s.goal);
    // Each goal routine gets time to finish before the next starts, so the steps are taken one
    // after another.
    seconds(4.5);
    EXPECT_EQ(ms->consecutive2GoalsTeam, s.two) << s.goal;
    EXPECT_EQ(ms->consecutive3GoalsTeam, s.three) << s.goal;
  }
  EXPECT_EQ(ms->lastGoalTeamName, "red");
  EXPECT_EQ(ms->redTeamScore, 3);
  EXPECT_EQ(ms->blueTeamScore, 1);
  ms->newRound();
  EXPECT_EQ(ms->consecutive2GoalsTeam, "");
  EXPECT_EQ(ms->lastGoalTeamName, "");
}

TEST_F(BallGameTablesTest, CameraTargetsByCameraAndKickOff) {
  auto* cam = engine::FindComponent<FPSDisplay>("Main Camera");
  ASSERT_NE(cam, nullptr);
  engine::GameObject* ball = cam->soccerBall.get();
  // Red attacking alone mirrors the view: z changes sign and the turn goes from -52 to -128, which
  // is -180 + 52. Both attacking counts as blue's view. The rate is 5.5 when nobody attacks and
  // 1.5 otherwise. The camera stands at 12.7 for a ball at 6.9 and at 13.5 for a ball at 7.
  struct Case {
    const char* camId;
    bool blue, red;
    float ballY;
    engine::Vector3 position, euler;
    float rate;
  } cases[] = {
      {"ChaseCam1", false, false, 1, {14.4f, 12.7f, -13.12f}, {36, -52, 0}, 5.5f},
      {"ChaseCam1", true, false, 1, {14.4f, 12.7f, -13.12f}, {36, -52, 0}, 1.5f},
      {"ChaseCam1", false, true, 7, {14.4f, 13.5f, 13.12f}, {36, -128, 0}, 1.5f},
      {"ChaseCam1", true, true, 6.9f, {14.4f, 12.7f, -13.12f}, {36, -52, 0}, 1.5f},
  };
  for (const Case& c : cases) {
    cam->camId = c.camId;
    ms->blueAttacking = c.blue;
    ms->redttacking = c.red;
    ball->transform()->setPosition({0.23f, c.ballY, 0});
    FPSDisplay::Pose pose;
    // The target is computed on call from the fields just set, so no frame runs here; one would
    // let the physics move the ball off its height.
    ASSERT_TRUE(cam->target(pose));
    EXPECT_EQ(pose.position, c.position) << c.camId << " " << c.blue << c.red << " ball " << c.ballY;
    EXPECT_EQ(pose.euler, c.euler);
    EXPECT_FLOAT_EQ(pose.rate, c.rate);
  }
  cam->camId = "inGameCam1";
  ms->blueAttacking = false;
  ms->redttacking = true;
  FPSDisplay::Pose pose;
  ASSERT_TRUE(cam->target(pose));
  EXPECT_FLOAT_EQ(pose.position.z, cam->red1->transform()->position().z + 2);
  EXPECT_EQ(pose.euler, (engine::Vector3{22, -168, 0}));
  cam->camId = "nothing";
  EXPECT_FALSE(cam->target(pose));
}

TEST_F(BallGameTablesTest, PickUpDrawsAlternateYellowAndNeverRepeatAColour) {
  auto* pu = engine::FindComponent<powerUps_>("SoccerBall");
  ms->powerUps = true;
  pu->startpowerUpSpawn();
  int lastYellow = -1, lastRed = -1, lastGreen = -1, cycles = 0;
  // Up to 7200 frames, 168 s of game time at scale 1.4, or until twelve spawns. At least eight
  // must come, or the comparisons would prove little.
  for (int i = 0; i < 60 * 120 && cycles < 12; ++i) {
    const std::size_t before = pu->currentPowerUpList.size();
    eng_->runFrames(1);
    if (pu->currentPowerUpList.size() == before) continue;
    // The first spawn has nothing to be compared with; -1 marks that. From then on each colour's
    // draw must differ from the one just before it, though an older one may return.
    if (lastYellow >= 0) {
      EXPECT_NE(pu->randYellow, lastYellow);
      EXPECT_NE(pu->randRed, lastRed);
      EXPECT_NE(pu->randGreen, lastGreen);
    }
    lastYellow = pu->randYellow;
    lastRed = pu->randRed;
    lastGreen = pu->randGreen;
    const engine::Vector3 at = pu->SpawnLocation;
    EXPECT_FLOAT_EQ(at.x, 0.2f);
    EXPECT_TRUE(at.y >= 1 && at.y <= 7 && at.z >= -7 && at.z <= 7);
    ++cycles;
  }
  EXPECT_GE(cycles, 8);
}

}  // namespace

namespace {

TEST_F(BallGameTablesTest, TheMissionCountersComeFromTheBallsContactsWithTheNamedObjects) {
  auto* gs = engine::FindComponent<goalScript>("SoccerBall");
  auto* pu = engine::FindComponent<powerUps_>("SoccerBall");
  auto* bs = engine::FindComponent<ballStart>("SoccerBall");
  pu->lastHit = "red";
  gs->missionContact("redkalebox");
  EXPECT_EQ(gs->sayac, 0) << "only after a blue touch";
  pu->lastHit = "blue";
  // A counted contact also sets lastHit to "red", so the ball resting on or bouncing off the box
  // counts once until blue touches it again.
  gs->missionContact("redkalebox");
  EXPECT_EQ(gs->sayac, 1);
  EXPECT_EQ(pu->lastHit, "red");
  // Given a value other than zero so that the reset by the floor contact can be seen.
  bs->sektirmeSayac = 3;
  gs->missionContact("Zemin");
  EXPECT_TRUE(gs->yereDegdimi);
  EXPECT_EQ(bs->sektirmeSayac, 0);
  // On the pitch: a ball dropped on the floor "Zemin" sets the ground flag through its own contact.
  gs->yereDegdimi = false;
  // The flag was cleared after the direct call, so it can be raised again only by the ball's own
  // contact once the new round has dropped it.
  ms->newRound();
  seconds(3);
  EXPECT_TRUE(gs->yereDegdimi);
}

}  // namespace
