// The ball game's plain rules as tables of cases: the hop table, the spam count, the lean windows,
// the kick gate, the ball's speed rules, the bot's near rule, the mission conditions and the
// pick-up kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "ballgame/ball_rules.h"
#include "ballgame/missions.h"
#include "ballgame/power_ups.h"

namespace {

using engine::Vector3;
using namespace game::ballgame;

// The pointer is dereferenced unchecked, so a case may only name a player that the table holds.
const PlayerRow& Row(const char* name) { return *PlayerByName(name); }

TEST(BallHopTable, EachRowAndItsBoundaries) {
  struct Case {
    const char* player;
    float z;
    // The ball's z comes before its y here, the reverse of the order in a Vector3.
    float ballZ, ballY;
    bool spamming;
    Vector3 up;
    bool force;          // false: the spam exception
    Vector3 expected;    // with F 100, G 200, goalOut 1.06, upY 1.16, powerZ 2
  };
  // Its y and z differ, so a result with the two components swapped would not match.
  const Vector3 lean{0, 0.8f, 0.6f};
  const Case cases[] = {
      // Goalkeepers: own goal area strictly beyond 8.6.
      {"BluePlayer1", -8.61f, 0, 1, false, lean, true, {0, 0.8f * 200, 1.06f * 200}},
      {"BluePlayer1", -8.6f, 0, 1, false, lean, true, {0, 0.8f * 100, 0.6f * 1.16f * 100}},
      {"RedPlayer1", 8.61f, 0, 1, false, lean, true, {0, 0.8f * 200, -1.06f * 200}},
      // Ball level with the keeper: he hops back toward it.
      {"BluePlayer1", -5, -5, 1, false, lean, true, {0, 0.8f * 100, -100 * 0.6f * 1.16f}},
      {"RedPlayer1", 5, 5, 1, false, lean, true, {0, 0.8f * 100, 100 * 0.6f * 1.16f}},
      // Ball ahead: the lean decides; with spamming close to a low ball, no hop.
      {"BluePlayer1", -5, -2, 1, false, lean, true, {0, 0.8f * 100, 0.6f * 1.16f * 100}},
      {"BluePlayer1", -5, 0, 2.49f, true, lean, false, {}},
      {"BluePlayer1", -5, 0, 2.5f, true, lean, true, {0, 0.8f * 100, 0.6f * 1.16f * 100}},
      {"BluePlayer1", -5, 0.01f, 1, true, lean, true, {0, 0.8f * 100, 0.6f * 1.16f * 100}},
      // Strikers.
      {"BluePlayer2", -8.7f, 0, 1, true, lean, true, {0, 0.8f * 100, 1.06f * 100}},
      {"RedPlayer2", 8.7f, 0, 1, false, lean, true, {0, 0.8f * 100, -1.06f * 100}},
      {"BluePlayer2", -1, 2, 1, false, lean, true, {0, 0.8f * 100, 0.6f * 2 * 100}},
      {"RedPlayer2", 1, -2, 1, true, lean, false, {}},
      {"RedPlayer2", 1, 3, 1, true, {0, -0.8f, -0.6f}, true, {0, 0.8f * 100, -0.6f * 2 * 100}},
  };
  for (const Case& c : cases) {
    HopInput in;
    in.up = c.up;
    // The last case leans upside down: up.y of -0.8 still expects an upward 0.8 * 100 = 80, while
    // z keeps its sign, -0.6 * 2 * 100 = -120.
    in.z = c.z;
    in.ball = {0, c.ballY, c.ballZ};
    in.spamming = c.spamming;
    // F and G differ so that the result tells which one was used: a blue keeper at z -8.61 gets y
    // 0.8 * 200 = 160, at -8.6 only 80.
    in.F = 100;
    in.G = 200;
    in.powerZ = 2;
    auto f = HopForce(Row(c.player), in);
    SCOPED_TRACE(std::string(c.player) + " z " + std::to_string(c.z) + " ball " + std::to_string(c.ballZ));
    // A mismatch here ends the whole test, so the cases after it do not run.
    ASSERT_EQ(f.has_value(), c.force);
    // A case without a hop has no force to compare, and reading the empty optional would be
    // undefined.
    if (!f) continue;
    EXPECT_NEAR(f->x, c.expected.x, 1e-3f);
    EXPECT_NEAR(f->y, c.expected.y, 1e-3f);
    EXPECT_NEAR(f->z, c.expected.z, 1e-3f);
  }
}

TEST(BallSpam, TwoCountedPressesAtMostAQuarterSecondApart) {
  struct Case {
    // Press times in seconds, in rising order. 1.0 and 1.25 are exact in binary, so their gap is
    // exactly the 0.25 limit and no rounding decides the case.
    std::vector<float> presses;
    bool spamming;
  } cases[] = {
      {{1.0f}, false},               // the first press never decides
      {{1.0f, 1.25f}, true},         // exactly 0.25 s
      {{1.0f, 1.26f}, false},
      {{1.0f, 2.0f, 2.2f}, true},    // the last two decide, whichever time slot they use
      {{1.0f, 1.1f, 2.0f}, false},
  };
  for (const auto& c : cases) {
    SpamState s;
    // Only the flag left after the last press is checked: with 1.0, 1.1, 2.0 the first gap of 0.1
    // s is short enough, but the last of 0.9 s must leave it false.
    for (float t : c.presses) CountPress(s, t);
    EXPECT_EQ(s.spamming, c.spamming) << c.presses.size() << " presses";
  }
}

TEST(BallLean, WindowsAreExclusiveAndMirroredForRed) {
  struct Case {
    const char* player;
    // Degrees from 0 to 360. Red's pitch p is judged like blue's 360 - p: red at 280 matches blue
    // at 80, forward and short, and red's 270 falls on the same excluded edge as blue's 90.
    float pitch;
    bool forward, backward, shortSwing;
  } cases[] = {
      {"BluePlayer2", 10, false, false, false}, {"BluePlayer2", 20, true, false, false},
      {"BluePlayer2", 65, true, false, false},  {"BluePlayer2", 66, true, false, true},
      {"BluePlayer2", 90, false, false, false}, {"BluePlayer2", 300, false, true, false},
      {"BluePlayer2", 350, false, false, false}, {"RedPlayer1", 280, true, false, true},
      {"RedPlayer1", 300, true, false, false},  {"RedPlayer1", 20, false, true, false},
      {"RedPlayer1", 270, false, false, false},
  };
  for (const auto& c : cases) {
    Lean l = LeanOf(Row(c.player), c.pitch);
    EXPECT_EQ(l.forward, c.forward) << c.player << " " << c.pitch;
    EXPECT_EQ(l.backward, c.backward) << c.player << " " << c.pitch;
    EXPECT_EQ(ShortSwing(Row(c.player), c.pitch), c.shortSwing) << c.player << " " << c.pitch;
  }
  // Inside the first window the pitch itself is scaled: 30 * -50 / 10 = -150.
  EXPECT_FLOAT_EQ(RightingTorque(30, {0, 90}, {270, 360}, -50, 10), -150);
  // In the second window the pitch counts as its distance from a full turn: (330 - 360) * -50 / 10
  // = 150, so the torque changes sign with the side of the tilt.
  EXPECT_FLOAT_EQ(RightingTorque(330, {0, 90}, {270, 360}, -50, 10), 150);
  // 90 is the open end of the first window and lies outside the second, so no torque results.
  EXPECT_FLOAT_EQ(RightingTorque(90, {0, 90}, {270, 360}, -50, 10), 0);
  EXPECT_FLOAT_EQ(RightingTorque(30, {0, 90}, {270, 360}, -50, 0), 0) << "a zero divisor gives no torque";
}

TEST(BallGateG, OfflineAlwaysOnlineOnlyInPlayOtherValuesClosed) {
  struct Case {
    // An int, not a flag: 2 and -1 come with the same two values that open the gate for 1, so a
    // plain nonzero check would fail these cases.
    int isMultiplayer;
    bool canGoal, macBittimi, open;
  } cases[] = {
      {0, false, false, true}, {0, false, true, true}, {1, true, false, true},
      {1, false, false, false}, {1, true, true, false}, {2, true, false, false}, {-1, true, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GateG(c.isMultiplayer, c.canGoal, c.macBittimi), c.open)
        << c.isMultiplayer << " " << c.canGoal << " " << c.macBittimi;
}

TEST(BallSpeedRules, CapsAndTheMinimumSpeedInOpenPlay) {
  auto step = [](Vector3 v, float z, bool open = true) {
    BallStep s;
    s.v = v;
    s.z = z;
    // The players span z from -7 to 7, so a ball at 0 has players on both sides, and one at -7.5
    // is past the outermost.
    s.playersZ[0] = -7;
    s.playersZ[1] = -3;
    s.playersZ[2] = 7;
    s.playersZ[3] = 3;
    // The two flags change together, so the closed case does not show which of them suspends the
    // minimum speed.
    s.groundTouched = open;
    s.firstKickPending = !open;
    return BallSpeedRules(s);
  };
  EXPECT_FLOAT_EQ(step({0, 20, 0}, 0).v.y, 12.5f);
  EXPECT_FLOAT_EQ(step({0, -20, 0}, 0).v.y, -20) << "no cap downwards";
  EXPECT_FLOAT_EQ(step({0, 0, 20}, 0).v.z, 12.5f);
  EXPECT_FLOAT_EQ(step({0, 0, -20}, 0).v.z, -12.5f);
  // A ball at rest along z has no direction to keep and is sent toward positive z; the next case,
  // at -3, keeps its sign and becomes -5.5.
  EXPECT_FLOAT_EQ(step({0, 0, 0}, 0).v.z, 5.5f);
  EXPECT_FLOAT_EQ(step({0, 0, -3}, 0).v.z, -5.5f);
  EXPECT_FLOAT_EQ(step({0, 0, -6}, 0).v.z, -6);
  // 4.5 still lies between the outer players, so only the penalty area can exempt this ball from
  // the minimum.
  EXPECT_FLOAT_EQ(step({0, 0, -3}, 4.5f).v.z, -3) << "penalty area";
  EXPECT_FLOAT_EQ(step({0, 0, -3}, -7.5f).v.z, -3) << "beyond all players";
  EXPECT_FLOAT_EQ(step({0, 0, -3}, 0, false).v.z, -3) << "not open play";
  EXPECT_FLOAT_EQ(step({7, 0, 1}, 0).v.x, 7) << "x is never capped";
}

TEST(BallBotNear, OverXAndYOnly) {
  // The limit is exclusive: a distance of 5.5 is not near, 5.49 is.
  EXPECT_FALSE(Near({0, 5.5f, 0}, {0, 0, 0}));
  EXPECT_TRUE(Near({0, 5.49f, 0}, {0, 0, 0}));
  // Twenty units apart along z still counts as near, because z is left out of the distance.
  EXPECT_TRUE(Near({0, 0, -20}, {0, 0, 0}));
}

TEST(BallMissions, ConditionsOfTheTenMissions) {
  struct Case {
    int id;
    MissionView v;
    // The two are independent, not opposites: mission 1 at 4:4 meets neither, and mission 4 with
    // the streak view meets both.
    bool success, failure;
  };
  // Sets only the score; the views below add the one or two fields that their mission reads.
  auto v = [](int blue, int red) {
    MissionView m;
    m.blue = blue;
    m.red = red;
    return m;
  };
  MissionView ownGoalWin = v(0, 5);
  ownGoalWin.ownBlue = 1;
  MissionView streak = v(5, 1);
  streak.consecutive3 = "blue";
  MissionView stall = v(3, 2);
  stall.lastGoal = "red";
  MissionView box = v(0, 1);
  box.sayac = 1;
  MissionView touches = v(0, 0);
  touches.lastHit = "blue";
  touches.sektirme = 2;
  MissionView air = v(1, 0);
  air.lastHit = "blue";
  MissionView ground = v(0, 0);
  ground.yereDegdimi = true;
  const Case cases[] = {
      {1, v(5, 3), true, false},      {1, v(2, 5), false, true},   {1, v(4, 4), false, false},
      {2, v(5, 2), true, false},      {2, v(4, 3), false, true},   {3, ownGoalWin, true, false},
      {3, v(5, 0), false, true},      {4, streak, true, true},     {4, stall, false, true},
      {5, box, true, false},          {6, box, true, false},       {6, v(0, 2), false, true},
      {7, touches, true, false},      {8, air, true, false},       {8, ground, false, true},
      {9, v(5, 0), false, false},     {9, v(10, 3), true, false},  {10, v(30, 2), true, false},
      {10, v(2, 30), false, true},
  };
  for (const Case& c : cases) {
    // The conditions are found by position, so the table must stay in id order from 1; an id of 0
    // would wrap to a huge index.
    const MissionCondition& m = MissionConditions()[static_cast<std::size_t>(c.id - 1)];
    EXPECT_EQ(m.success(c.v), c.success) << "mission " << c.id << " " << c.v.blue << ":" << c.v.red;
    EXPECT_EQ(m.failure(c.v), c.failure) << "mission " << c.id << " " << c.v.blue << ":" << c.v.red;
  }
}

TEST(BallPickUps, KindsActAsNamedAndRedReversesGreen) {
  ASSERT_EQ(PickUpKinds().size(), 16u);
  // These lookups are dereferenced without a null check, so a renamed kind would crash the test
  // instead of failing an expectation.
  EXPECT_EQ(PickUpByName("REDpowerupHeadOppIncrease")->target, Target::Other);
  EXPECT_EQ(PickUpByName("GREENpowerupHeadOwnIncrease")->target, Target::Own);
  EXPECT_EQ(PickUpByName("GREENpowerupBasketSmaller")->effect, Effect::BasketDecrease);
  EXPECT_EQ(PickUpByName("REDpowerupBasketBigger")->effect, Effect::BasketIncrease);
  // Red and green have indexes 0 to 5, as the loop below confirms, so 6 is the first one past the
  // end and gives null.
  EXPECT_EQ(PickUpOf("red", 6), nullptr);
  EXPECT_EQ(PickUpByName("nothing"), nullptr);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NE(PickUpOf("red", i), nullptr) << i;
    EXPECT_NE(PickUpOf("green", i), nullptr) << i;
  }
  EXPECT_NE(PickUpOf("yellow", 1), nullptr);
  EXPECT_EQ(PickUpOf("yellow", 2), nullptr);
}

}  // namespace
