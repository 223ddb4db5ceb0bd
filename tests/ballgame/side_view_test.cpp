// The ball game's side view on 2D physics ("BallSideView"): the kicking ragdolls' motors, hops and
// righting, the ground sensors, the slowing zones, the launch pads, the punching ragdoll's mouth
// and the one-sided bot, on the developer scene and on small fixtures of its parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "ballgame/ball_table.h"
#include "ballgame/main_script.h"
#include "ballgame/player_ai2.h"
#include "ballgame/side_view.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/ui_widget.h"

namespace {

using namespace game;
using engine::Vector2;

// Loads the developer scene into a new engine for each test. The bot is live from the start, so
// tests that measure single presses or speeds call quiet() first.
class SideViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions o;
    // A fixed seed keeps the random choices the same from run to run.
    o.seed = 3;
    eng_ = std::make_unique<engine::Engine>(o);
    ASSERT_TRUE(eng_->scenes().loadNow("BallSideView"));
    frames(2);
  }
  void frames(int n) { eng_->runFrames(n); }
  // Counts error lines that contain `part`, leaving out those that begin with "prefs:", which are
  // not about the scene.
  std::size_t errors(const std::string& part = "") const {
    std::size_t n = 0;
    for (const auto& l : eng_->log().lines())
      n += l.level == engine::Log::Level::Error && l.text.rfind("prefs:", 0) != 0 && l.text.find(part) != std::string::npos;
    return n;
  }
  PlayerController* player(const char* name) { return engine::FindComponent<PlayerController>(name); }
  engine::Rigidbody2D* body(const char* name) { return engine::FindComponent<engine::Rigidbody2D>(name); }
  // Stops the bot and lets everything settle on the floor.
  void quiet() {
    auto* bot = engine::FindComponent<Player_AI2>("PluginDeposu");
    engine::FindComponent<MainScript>("MainObj")->cpuMode = false;
    bot->StopAllCoroutines();
    // Besides clearing the bot's state this releases the blue side, so no kick is left held when a
    // test begins.
    bot->resetVariables();
    // Two seconds at 60 frames a second.
    frames(120);
  }
  std::unique_ptr<engine::Engine> eng_;
};

// Red and blue mirror each other: a press turns red's leg at 1100 and blue's at -1100, and the
// release flips the sign. The arms turn the other way, and faster, on the players whose name ends
// in 1; on the others they keep the speeds they had.
TEST_F(SideViewTest, PressAndReleaseDriveTheLegAndThePlayerOnesArmsByName) {
  quiet();
  struct Case {
    const char* name;
    float pressLeg, pressArms, releaseLeg, releaseArms;
    bool armsMove;
  };
  const Case cases[] = {
      {"RedPlayer1", 1100, -1540, -1100, 1540, true},
      {"RedPlayer2", 1100, -1540, -1100, 1540, false},
      {"BluePlayer1", -1100, 1540, 1100, -1540, true},
      {"BluePlayer2", -1100, 1540, 1100, -1540, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerController* pc = player(c.name);
    ASSERT_NE(pc, nullptr);
    // Collects the motor speeds of the body's own hinges into a set. Equal speeds fall together,
    // so a match with a one-element set proves that every hinge got that speed.
    auto arms = [&] {
      std::set<float> speeds;
      for (engine::HingeJoint2D* j : pc->gameObject()->GetComponents<engine::HingeJoint2D>())
        speeds.insert(j->motor().motorSpeed);
      return speeds;
    };
    const std::set<float> before = arms();
    pc->KickHold();
    EXPECT_FLOAT_EQ(pc->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, c.pressLeg);
    EXPECT_FLOAT_EQ(pc->motor2d.maxMotorTorque, 400);
    if (c.armsMove) {
      EXPECT_EQ(arms(), std::set<float>{c.pressArms});
    } else {
      EXPECT_EQ(arms(), before);
    }
    pc->KickRelease();
    EXPECT_FLOAT_EQ(pc->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, c.releaseLeg);
    if (c.armsMove) {
      EXPECT_EQ(arms(), std::set<float>{c.releaseArms});
    }
  }
  // Another name keeps the motor speeds and only refreshes the joints.
  PlayerController* pc = player("RedPlayer1");
  // The name is read at each press, so renaming the object between presses is enough to reach the
  // branch for unknown names.
  pc->gameObject()->setName("Stranger");
  // A speed no press or release sets: finding 7 on the leg's hinge proves that motor2d was handed
  // to the joint unchanged.
  pc->motor2d.motorSpeed = 7;
  pc->KickHold();
  EXPECT_FLOAT_EQ(pc->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, 7);
  EXPECT_EQ(errors(), 0u);
}

TEST_F(SideViewTest, AHopNeedsTheGroundAndWaitsOutItsCoolDown) {
  quiet();
  PlayerController* pc = player("BluePlayer2");
  engine::Rigidbody2D* b = body("BluePlayer2");
  // One foot on the ground is enough for a hop.
  ASSERT_TRUE(pc->leftOnGround || pc->rightOnGround);
  pc->KickHold();
  EXPECT_TRUE(pc->jumpOnCD);
  frames(1);
  const float vy = b->velocity().y;
  EXPECT_GT(vy, 1);
  pc->KickHold();  // within 0.1 s: no second hop
  frames(1);
  // Had the second press hopped, the upward speed would have grown again; instead gravity has
  // already taken some of it.
  EXPECT_LT(b->velocity().y, vy);
  // A third of a second outlasts the 0.1 s cool-down, so the next press can be refused by the
  // ground flags alone.
  frames(20);
  // Airborne (the flags cleared by the take-off): the motors move, no hop.
  pc->leftOnGround = pc->rightOnGround = false;
  const bool cd = pc->jumpOnCD;
  pc->KickHold();
  EXPECT_EQ(pc->jumpOnCD, cd);
  EXPECT_FALSE(cd);
  EXPECT_FLOAT_EQ(pc->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, -1100);
}

TEST_F(SideViewTest, FreezingStopsAndHoldsTheBodyAndLimbsAndTheResetStandsItUp) {
  quiet();
  PlayerController* pc = player("RedPlayer2");
  engine::Transform* t = pc->transform();
  auto part = [&](const char* name) { return t->Find(name)->gameObject()->GetComponent<engine::Rigidbody2D>(); };
  body("RedPlayer2")->setVelocity({3, 3});
  // Gives the arm a spin, so that the zero found after the freeze is the freeze's doing.
  part("LeftArm")->setAngularVelocity(200);
  pc->freezePlayer();
  for (engine::Rigidbody2D* b : {body("RedPlayer2"), part("LeftLeg"), part("RightLeg"), part("LeftArm"), part("RightArm"),
                                 part("Head")}) {
    EXPECT_EQ(b->bodyType(), engine::RigidbodyType2D::Kinematic) << b->gameObject()->name();
    if (b != part("RightLeg")) {  // the right leg keeps its motion
      EXPECT_FLOAT_EQ(b->velocity().x, 0) << b->gameObject()->name();
    }
  }
  EXPECT_FLOAT_EQ(part("LeftArm")->angularVelocity(), 0);
  const Vector2 at = body("RedPlayer2")->position();
  // Half a second in which a body still under gravity would have dropped.
  frames(30);
  EXPECT_FLOAT_EQ(body("RedPlayer2")->position().y, at.y);
  pc->unfreezePlayer();
  EXPECT_EQ(part("RightLeg")->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(body("RedPlayer2")->bodyType(), engine::RigidbodyType2D::Dynamic);
  body("RedPlayer2")->setRotation(40);
  pc->resetPlayerPhysicsValues();
  EXPECT_FLOAT_EQ(body("RedPlayer2")->rotation(), 0);
}

// The torque is the gain times the signed lean from upright, divided by ten. Below 100 degrees the
// lean is z itself: 10 * -50 / 10 = -50. Above 260 it is z - 360: 270 gives -90, and -90 * -50 /
// 10 = 450. From 100 to 260, both ends included, there is no torque, so a body that has fallen
// that far is left lying.
TEST(SideViewRighting, TheTorqueTable) {
  struct Case {
    float z, kicking, punching;
  };
  // Kicking gain -50, punching -70: both push back toward upright.
  const Case cases[] = {{0, 0, 0},      {10, -50, -70},  {99, -495, -693}, {100, 0, 0},     {180, 0, 0},
                        {260, 0, 0},    {270, 450, 630}, {350, 50, 70},    {359.5f, 2.5f, 3.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SideRightingTorque(c.z, -50), c.kicking) << c.z;
    EXPECT_FLOAT_EQ(SideRightingTorque(c.z, -70), c.punching) << c.z;
  }
}

TEST_F(SideViewTest, TheSpinIsHeldToSevenAndTwentyDegreesASecondOnTheGroundOrNot) {
  quiet();
  PlayerController* pc = player("RedPlayer2");
  engine::Rigidbody2D* b = body("RedPlayer2");
  // The first two are cut to 7 and -7, while 5 lies within the limit and must pass unchanged.
  for (float w : {300.0f, -300.0f, 5.0f}) {
    b->setAngularVelocity(w);
    // With both flags down the limit is shown to hold off the ground too. The righting is called
    // directly, so no physics step changes the spin before it is read.
    pc->leftOnGround = pc->rightOnGround = false;
    pc->balance_to_balance();
    EXPECT_FLOAT_EQ(b->angularVelocity(), std::clamp(w, -7.0f, 7.0f));
  }
  auto* boxer = engine::FindComponent<PlayerScript>("Boxer");
  engine::Rigidbody2D* bb = body("Boxer");
  bb->setAngularVelocity(-90);
  boxer->HaciYatmaz();
  // The punching ragdoll's limit is wider: -90 is cut to -20, not to -7.
  EXPECT_FLOAT_EQ(bb->angularVelocity(), -20);
}

TEST_F(SideViewTest, GroundSensorsFollowTheFloorUnderTheFeet) {
  quiet();
  PlayerController* pc = player("RedPlayer1");
  auto* boxer = engine::FindComponent<PlayerScript>("Boxer");
  EXPECT_TRUE(pc->leftOnGround && pc->rightOnGround);
  EXPECT_TRUE(boxer->leftOnGraund && boxer->rightOnGraound && boxer->onGraound);
  // Lifted off the floor, both let go; put back, both come back.
  for (const char* name : {"RedPlayer1", "Boxer"}) body(name)->setPosition({body(name)->position().x, 6});
  // Long enough for the sensors to report leaving the floor, too short to fall back from a height
  // of 6.
  frames(3);
  EXPECT_FALSE(pc->leftOnGround || pc->rightOnGround);
  EXPECT_FALSE(boxer->leftOnGraund || boxer->rightOnGraound || boxer->onGraound);
  frames(150);
  // Either foot will do here, as the body need not land level.
  EXPECT_TRUE(pc->leftOnGround || pc->rightOnGround);
  EXPECT_TRUE(boxer->onGraound);
}

TEST_F(SideViewTest, AZoneLetsTheFirstEntryPassAndThenSlowsAtMostOnceASecond) {
  quiet();
  engine::Rigidbody2D* ball = body("Top");
  auto* zone = engine::FindComponent<areaEffector>("areaEffectorRight");
  // Without gravity the ball crosses the zone level at y 5, and its sideways speed is the one
  // thing to compare.
  ball->setGravityScale(0);
  // Fires the ball through the zone (x 5 to 7) from the left at 10 units a second, returning
  // its speed on leaving it (its drag takes a little on the way).
  auto pass = [&] {
    ball->setPosition({4, 5});
    ball->setVelocity({10, 0});
    frames(1);
    // Bounds the wait for a slowed ball: the 3.5 units from 4 to 7.5 take 21 frames at 10 units a
    // second, but about 76 at 10 / 3.6.
    for (int i = 0; i < 40 && ball->position().x < 7.5f; ++i) frames(1);
    const float v = ball->velocity().x;
    // Parks the ball clear of the zone, and the two frames below let the exit register, so that
    // the next pass counts as a new entry.
    ball->setPosition({0, 12});
    ball->setVelocity({0, 0});
    frames(2);
    return v;
  };
  EXPECT_NEAR(pass(), 10, 0.6f);  // the first entry keeps its speed
  EXPECT_TRUE(zone->rightFirstHit_inNewRound);
  // The slowing divides the speed by 3.6, from 10 to about 2.8, and starts the one-second lock
  // that the next pass runs into.
  EXPECT_NEAR(pass(), 10 / 3.6f, 0.3f);
  EXPECT_FALSE(zone->rightEffect);
  EXPECT_NEAR(pass(), 10, 0.6f);  // within the second's lock
  frames(60);
  EXPECT_TRUE(zone->rightEffect);
  EXPECT_NEAR(pass(), 10 / 3.6f, 0.3f);
  // The ball has met just the right-hand zone, so the left side's first-entry flag must be
  // untouched.
  EXPECT_FALSE(zone->leftFirstHit_inNewRound);
}

TEST_F(SideViewTest, APadThrowsTheBallUpAndAwayThenRestsASecond) {
  quiet();
  engine::Rigidbody2D* ball = body("Top");
  auto* pad = engine::FindComponent<shooterShoot>("shooterLeft");
  // The pad's lamp: its green part is 1 while the pad is ready and 0 while it rests.
  auto* light = engine::Find("shooterLeft")->transform()->Find("New Sprite")->gameObject()->GetComponent<engine::Sprite>();
  EXPECT_TRUE(pad->canShoot);
  EXPECT_FLOAT_EQ(light->color.g, 1);
  // Drops the ball onto the pad and reads its velocity a third of a second later, so a throw shows
  // up as sideways speed.
  auto drop = [&] {
    ball->setPosition({-12.2f, 1.2f});
    ball->setVelocity({0, -3});
    for (int i = 0; i < 20; ++i) frames(1);
    return ball->velocity();
  };
  const Vector2 thrown = drop();
  EXPECT_GT(thrown.x, 1);  // "shooterLeft" throws to +x
  EXPECT_GT(thrown.y, 0);
  EXPECT_FALSE(pad->canShoot);
  EXPECT_FLOAT_EQ(light->color.g, 0);
  const Vector2 resting = drop();  // within the second: nothing
  // The same drop on a resting pad gives no sideways throw, which tells a real throw from a plain
  // bounce.
  EXPECT_LT(std::fabs(resting.x), 0.5f);
  frames(60);
  EXPECT_TRUE(pad->canShoot);
  EXPECT_FLOAT_EQ(light->color.g, 1);
}

TEST_F(SideViewTest, ThePunchShowsAnyMouthAndTheReleaseTheSecond) {
  quiet();
  auto* boxer = engine::FindComponent<PlayerScript>("Boxer");
  auto* mouth = boxer->mouth->GetComponent<engine::Sprite>();
  std::set<std::string> shown;
  // Forty punches make it all but certain that a random choice among three pictures shows each at
  // least once.
  for (int i = 0; i < 40; ++i) {
    eng_->input().queueKeyDown(engine::Key::RightArrow);
    // Press and release get a frame each, so the punch's picture can be read before the release
    // replaces it.
    frames(1);
    shown.insert(mouth->spriteName);
    eng_->input().queueKeyUp(engine::Key::RightArrow);
    frames(1);
    EXPECT_EQ(mouth->spriteName, "mouthClosed");
  }
  EXPECT_EQ(shown, (std::set<std::string>{"mouthOpen", "mouthClosed", "mouthShout"}));
  // A punch lands: the righting sleeps one to three seconds.
  boxer->PunchArrived();
  EXPECT_TRUE(boxer->sleepOnGraund);
  // The sleep lasts at least one second, so it must still hold after 60 frames; 130 more make 190,
  // past the longest sleep of 180.
  frames(60);
  EXPECT_TRUE(boxer->sleepOnGraund);
  frames(130);
  EXPECT_FALSE(boxer->sleepOnGraund);
  // With a single mouth picture the release's second one is missing: told once, nothing shown.
  boxer->mouths = {"only"};
  for (int i = 0; i < 3; ++i) {
    eng_->input().pressKey(engine::Key::RightArrow);
    frames(2);
  }
  EXPECT_EQ(mouth->spriteName, "only");
  EXPECT_EQ(errors("mouth pictures"), 1u);
}

// Offline the bot plays blue whatever currentSide or the match's end says. In online kind 1, side
// 0 gives blue and side 1 red, and an ended match or another side gives -1, no side. Kind 2 gives
// -1 as well.
TEST_F(SideViewTest, TheBotsSideByMatchKind) {
  quiet();
  auto* bot = engine::FindComponent<Player_AI2>("PluginDeposu");
  auto* ms = engine::FindComponent<MainScript>("MainObj");
  struct Case {
    int online, side;
    bool over;
    int expected;
  };
  const Case cases[] = {{0, 1, false, ballgame::kBlue}, {0, 0, true, ballgame::kBlue}, {1, 0, false, ballgame::kBlue},
                        {1, 1, false, ballgame::kRed},  {1, 1, true, -1},              {1, 5, false, -1},
                        {2, 0, false, -1}};
  for (const Case& c : cases) {
    eng_->prefs().setInt("isMultiplayer_", c.online);
    eng_->prefs().setInt("currentSide", c.side);
    // kickSide reads the preferences and this flag at the call, so no frame is needed between
    // setting them and asking.
    ms->macBittimi = c.over;
    EXPECT_EQ(bot->kickSide(), c.expected) << c.online << " " << c.side << " " << c.over;
  }
}

// quiet() has turned cpuMode off, so startDelay plays its opening presses but never goes over to
// normal play: startWaitFlag stays up and the last blue press stays down.
TEST_F(SideViewTest, WithoutABotMatchTheKickOffEndsInItsPhaseWithBlueHeld) {
  quiet();
  auto* bot = engine::FindComponent<Player_AI2>("PluginDeposu");
  PlayerController* blue = player("BluePlayer2");
  bot->StartCoroutine("startDelay", 10.0f);
  frames(static_cast<int>(2.2 * 60 + 5));  // the first blue press, released at the frame's end
  // For a blue player 1100 is the released speed and -1100 the pressed one.
  EXPECT_FLOAT_EQ(blue->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, 1100);
  frames(40);  // half a second later the second press holds
  EXPECT_FLOAT_EQ(blue->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, -1100);
  // With the frames above this makes 657, almost 11 seconds since the start.
  frames(60 * 8);
  EXPECT_TRUE(bot->startWaitFlag);
  EXPECT_FLOAT_EQ(blue->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, -1100);  // still held
  // The reset's own blue release ends the hold at once.
  bot->resetVariables();
  EXPECT_FLOAT_EQ(blue->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, 1100);
}

TEST_F(SideViewTest, AKickOfAnOverTournamentMatchHoldsNothingButStillCoolsDown) {
  quiet();
  auto* bot = engine::FindComponent<Player_AI2>("PluginDeposu");
  auto* ms = engine::FindComponent<MainScript>("MainObj");
  auto legSpeed = [&](const char* name) {
    return player(name)->tekmebacak->GetComponent<engine::HingeJoint2D>()->motor().motorSpeed;
  };
  struct Case {
    int tournament;
    bool over, holds;
  };
  // A kick is withheld when both hold, a tournament match and its end; either one alone still lets
  // the bot press.
  for (const Case c : {Case{0, false, true}, Case{1, false, true}, Case{1, true, false}, Case{0, true, true}}) {
    SCOPED_TRACE(std::to_string(c.tournament) + (c.over ? " over" : ""));
    eng_->prefs().setInt("isThisTournamentMatch", c.tournament);
    ms->macBittimi = c.over;
    // Red is pressed by hand, to show whether the end of the bot's kick lets go of red as well.
    player("RedPlayer2")->KickHold();
    // The coroutine runs up to its first wait inside this call, so the press and the cool-down
    // flag can be checked without a frame.
    bot->StartCoroutine("kickFunc");
    EXPECT_FALSE(bot->canKick);
    EXPECT_FLOAT_EQ(legSpeed("BluePlayer1"), c.holds ? -1100 : 1100);
    frames(30);  // released after at most 0.4 s
    EXPECT_FLOAT_EQ(legSpeed("BluePlayer1"), 1100);
    // For red the signs are reversed: 1100 means still pressed and -1100 released.
    EXPECT_FLOAT_EQ(legSpeed("RedPlayer2"), c.over ? -1100 : 1100);  // over, both sides let go
    // Lets go of the test's own press, so that the next case starts with red released.
    player("RedPlayer2")->KickRelease();
    EXPECT_FALSE(bot->canKick);  // the cool-down runs
    // With the 30 frames above this is a little over three seconds, enough for the cool-down to
    // end.
    frames(160);
    EXPECT_TRUE(bot->canKick);
  }
}

// Runs without quiet(), so the bot plays as the scene sets it up, for 40 seconds.
TEST_F(SideViewTest, TheBotPlaysBlueAndTheBallMoves) {
  auto* bot = engine::FindComponent<Player_AI2>("PluginDeposu");
  engine::Rigidbody2D* ball = body("Top");
  const float startX = ball->position().x;
  int hops = 0;
  bool wasUp = false;
  float farthest = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    frames(1);
    const bool up = body("BluePlayer2")->velocity().y > 2;
    // Counts the moment the upward speed first passes 2, so one hop spread over several frames
    // counts once.
    hops += up && !wasUp;
    wasUp = up;
    // Keeps the greatest distance, since the ball may be back near its start when the time is up.
    farthest = std::max(farthest, std::fabs(ball->position().x - startX));
  }
  EXPECT_FALSE(bot->startWaitFlag);  // in normal play after the kick-off
  EXPECT_GE(hops, 5);
  EXPECT_GT(farthest, 1);
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
