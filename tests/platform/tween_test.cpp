/*
 * Runs tweens in an engine stepped by hand at sixty frames a second and checks the values they
 * leave on transforms, widgets and plain numbers. Durations turn into frame counts, so 0.5 seconds
 * is 30 frames, and a test can look at a tween at an exact point of its course. The usual path is
 * to make a tween through tweens(), shape it through the handle's chained settings, advance with
 * frames(), then read the target and the handle. Errors inside the engine are looked for in its
 * log, because tweens report them there and do not throw them at the caller.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui_widget.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The object is made without a parent, so its local and world positions agree and tests may tween
// one and read the other.
Transform* At(const char* name, Vector3 p) {
  GameObject* o = CreateObject(name);
  o->transform()->setLocalPosition(p);
  return o->transform();
}

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float tol, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// A follow that eases its object (as the match camera does) while shakes run on it.
class Drifter : public Component {
  ENGINE_COMPONENT(Drifter)
 public:
  Vector3 velocity;
  // Adds to the present position instead of computing it from a start, so offsets that shakes have
  // put there survive. A step uses scaled time, which lets a test compare the drift with the game
  // clock.
  void Update() override { transform()->setLocalPosition(transform()->localPosition() + velocity * time().deltaTime()); }
};

// A tweened value that is not part of a transform. It keeps what its setter received in order, so
// a test can count the calls as well as read the last value.
class Gauge : public Component {
  ENGINE_COMPONENT(Gauge)
 public:
  float level = 0;
  std::vector<float> seen;
  void set(float v) {
    level = v;
    seen.push_back(v);
  }
};

class Spawner : public Component {
  ENGINE_COMPONENT(Spawner)
 public:
  bool made = false;
  // The target is held as a Ref across the wait. The flag is raised straight after the tween is
  // made, so a test can stop in that very frame.
  Routine moveNextFrame(Ref<Transform> t) {
    co_await NextFrame();
    tweens().localMove(t.get(), {9, 9, 9}, 0.0f);
    made = true;
  }
};

}  // namespace

class TweenTest : public EngineTest {};

TEST_F(TweenTest, AMoveEndsExactlyAtItsTargetWithTheDefaultEaseOutQuad) {
  Transform* t = At("o", {0, 0, 0});
  int done = 0;
  Tween tw = tweens().move(t, {10, 0, 0}, 0.5f).onComplete([&] { ++done; });
  frames(15);
  EXPECT_NEAR(t->position().x, 7.5f, 1e-3f);  // OutQuad at half time: three quarters of the way
  EXPECT_TRUE(tw.active());
  frames(15);
  // Compared exactly: the last step must land on the target itself, not on an eased value close to
  // it.
  EXPECT_EQ(t->position(), Vector3(10, 0, 0));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tw.active());
  // Further frames show that completion is told once and not again.
  frames(5);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, EitherTimeBaseCanBeChosenAndTimeScaleZeroFreezesScaledTweens) {
  struct Case {
    TimeBase base;
    float timeScale;
    int framesToEnd;  // -1: never within 60 frames
  };
  // Half a second is 30 frames at scale 1 and 15 at scale 2. In real time it stays 30 whatever the
  // scale, even at 0.
  const Case cases[] = {
      {TimeBase::Scaled, 1.0f, 30}, {TimeBase::Scaled, 2.0f, 15}, {TimeBase::Scaled, 0.0f, -1},
      {TimeBase::Real, 0.0f, 30},   {TimeBase::Real, 1.4f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "real " << (c.base == TimeBase::Real) << " scale " << c.timeScale);
    // The old engine is destroyed before the new one is built; assigning directly would have both
    // alive for a moment. A new engine also keeps objects and the time scale of one case out of
    // the next.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    eng().time().setTimeScale(c.timeScale);
    Transform* t = At("o", {0, 0, 0});
    int endedAt = -1;
    tweens().localMove(t, {1, 0, 0}, 0.5f).setTimeBase(c.base).setEase(Ease::Linear);
    for (int f = 1; f <= 60 && endedAt < 0; ++f) {
      frames(1);
      // An exact match works as the sign of the end because a linear tween is still at 29/30 one
      // frame earlier. If it is not reached, endedAt stays -1, which is what the frozen case
      // expects.
      if (t->localPosition().x == 1.0f) endedAt = f;
    }
    EXPECT_EQ(endedAt, c.framesToEnd);
    if (c.framesToEnd < 0) {
      // A frozen tween must not have moved at all, which is more than not having arrived.
      EXPECT_EQ(t->localPosition().x, 0.0f);
    }
  }
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItWasAndWithCompletingJumpsToTheEnd) {
  Transform* a = At("a", {0, 0, 0});
  Transform* b = At("b", {0, 0, 0});
  int doneA = 0, doneB = 0;
  Tween ta = tweens().localMove(a, {10, 0, 0}, 1.0f).onComplete([&] { ++doneA; });
  Tween tb = tweens().localMove(b, {10, 0, 0}, 1.0f).onComplete([&] { ++doneB; });
  // A third of the time has passed. With the default ease that is 1 - (2/3)², about 0.56, so both
  // objects are near 5.6 and clearly between start and end.
  frames(20);
  const Vector3 where = a->localPosition();
  ASSERT_GT(where.x, 0.0f);
  ASSERT_LT(where.x, 10.0f);
  ta.kill();
  tb.kill(true);
  // Completing happens inside the kill call: the end value is set and the callback has run before
  // another frame passes.
  EXPECT_EQ(b->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(doneB, 1);
  frames(60);
  // Sixty frames are more than the killed tween had left, so a tween that still ran would show
  // here.
  EXPECT_EQ(a->localPosition(), where);
  EXPECT_EQ(doneA, 0);
  EXPECT_FALSE(ta.active());
  tb.kill(true);  // a second kill does nothing
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform* a = At("a", {0, 0, 0});
  Transform* b = At("b", {0, 0, 0});
  tweens().localMove(a, {1, 0, 0}, 1.0f);
  tweens().scale(a, 2.0f, 1.0f);
  tweens().localMove(b, {1, 0, 0}, 1.0f);
  EXPECT_TRUE(tweens().isTweening(*a->gameObject()));
  // Killing by game object finds both the move and the scale on its transform and returns how many
  // it ended.
  EXPECT_EQ(tweens().kill(*a->gameObject()), 2);
  EXPECT_FALSE(tweens().isTweening(*a));
  EXPECT_TRUE(tweens().isTweening(*b));
  frames(60);
  // No frame ran before the kill, so the object is still at its start.
  EXPECT_EQ(a->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(b->localPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutItsCallbacks) {
  Transform* t = At("coin", {0, 0, 0});
  auto* gauge = CreateObject("bar")->AddComponent<Gauge>();
  int done = 0, setsAfter = 0;
  Tween move = tweens().localPath(t, {{10, 10, 0}, {20, 0, 0}}, 1.0f).onComplete([&] { ++done; });
  // The first argument ties the tween to the gauge's life. Getter and setter hold a raw pointer to
  // it, so a call after the gauge is gone would touch freed memory.
  Tween value = tweens().value(gauge, [gauge] { return gauge->level; }, [&, gauge](float v) {
    gauge->set(v);
    ++setsAfter;
  }, 1.0f, 1.0f);
  frames(10);
  Destroy(t->gameObject());
  Destroy(gauge->gameObject());
  frames(1);
  // Cleared after the frame in which the objects go, so what is counted from here on are calls
  // made without an owner.
  setsAfter = 0;
  // The tweens had 50 frames left; 80 would show a late callback or setter call.
  frames(80);
  EXPECT_FALSE(move.active());
  EXPECT_FALSE(value.active());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(setsAfter, 0);
  // Losing a target is an ordinary end for a tween and must not be logged as an error.
  EXPECT_EQ(log().errorCount(), 0u);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheGameGoesOn) {
  Transform* a = At("a", {0, 0, 0});
  Transform* b = At("b", {0, 0, 0});
  tweens().localMove(a, {1, 0, 0}, 0.1f).onComplete([] { throw MissingReferenceError("missing panel"); });
  tweens().localMove(b, {1, 0, 0}, 0.5f);
  // This one fails in its setter, partway through, while the first tween fails in its completion
  // callback. Both have to be caught without stopping the healthy tween on b.
  Tween bad = tweens().value(nullptr, [] { return 0.0f; }, [](float v) {
    if (v > 0.5f) throw std::runtime_error("setter failed");
  }, 1.0f, 0.2f);
  frames(40);
  EXPECT_TRUE(log().containsError("missing panel"));
  EXPECT_TRUE(log().containsError("setter failed"));
  EXPECT_FALSE(bad.active());
  EXPECT_EQ(b->localPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, AShakesOffsetsSumBackToTheStartPosition) {
  Transform* cam = At("Main Camera", {3, 4, 5});
  // 1.35 seconds are 81 frames, so the loop below outlasts the shake.
  Tween shake = tweens().shakePosition(cam, 1.35f, {1, 1, 1}, 12, 10.0f, false);
  float farthest = 0;
  for (int f = 0; f < 100; ++f) {
    frames(1);
    farthest = std::max(farthest, Vector3::Distance(cam->localPosition(), {3, 4, 5}));
  }
  // Shows that the object really shook; without it a shake that did nothing would pass the return
  // check.
  EXPECT_GT(farthest, 0.3f);
  EXPECT_FALSE(shake.active());
  // Adding and removing offsets leaves small rounding errors, hence a tolerance and no exact
  // comparison.
  ExpectNear(cam->localPosition(), {3, 4, 5}, 1e-4f);
}

TEST_F(TweenTest, ShakesStackWithEachOtherAndWithAFollowThatMovesTheObject) {
  Transform* cam = At("Main Camera", {0, 0, 0});
  auto* drift = cam->gameObject()->AddComponent<Drifter>();
  drift->velocity = {1, 0, 0};
  tweens().shakePosition(cam, 1.35f, {1, 1, 1}, 12, 10.0f);
  frames(10);
  // Two short shakes of 12 frames start one frame apart inside the long one of 81, so for a while
  // three run at once. All are over well before the 121 frames end.
  tweens().shakePosition(cam, 0.2f, {0.5f, 0.5f, 0.5f}, 6, 10.0f);
  frames(1);
  tweens().shakePosition(cam, 0.2f, {0.5f, 0.5f, 0.5f}, 6, 10.0f);
  frames(110);
  drift->setEnabled(false);
  // Only the drift is left: 1 unit per second of game time.
  const float drifted = static_cast<float>(eng().time().time());
  // If a shake wrote positions from a remembered start, the drift would be lost. If it failed to
  // take back its offsets, y and z would not return to 0.
  ExpectNear(cam->localPosition(), {drifted, 0, 0}, 1e-3f);
}

TEST_F(TweenTest, AShakeKilledMidwayKeepsItsOffsetUnlessCompleted) {
  Transform* a = At("a", {0, 0, 0});
  Transform* b = At("b", {0, 0, 0});
  Tween sa = tweens().shakePosition(a, 1.0f, {2, 2, 0}, 10, 90.0f);
  Tween sb = tweens().shakePosition(b, 1.0f, {2, 2, 0}, 10, 90.0f);
  frames(7);
  sa.kill();
  sb.kill(true);
  // A plain kill leaves the offset of that moment in place. Code that stops a shake and wants the
  // object back where it was has to complete it.
  EXPECT_GT(a->localPosition().magnitude(), 0.01f);
  ExpectNear(b->localPosition(), {0, 0, 0}, 1e-5f);
}

TEST_F(TweenTest, APathTweenPassesThroughItsPointsAndFacesAlongItInSideView) {
  const Vector3 start{0, 0, 0};
  const std::vector<Vector3> points = {{-70, 70, 0}, {-60, 210, 0}, {175, 260, 0}, {402, 300, 0}};
  Transform* coin = At("coin", start);
  tweens()
      .localPath(coin, points, 1.0f, PathType::CatmullRom, PathMode::SideView2D, 10)
      .setEase(Ease::Linear)
      .setLookAhead(0.01f);
  // The start is not among the points: the tween takes it from the coin's position. The reference
  // curve is built from the same start and points, so the coin can be compared with it at each
  // frame.
  CatmullRomPath same(start, points);
  std::vector<Vector3> seen;
  Vector3 last = start;
  for (int f = 1; f <= 61; ++f) {
    frames(1);
    const Vector3 p = coin->localPosition();
    seen.push_back(p);
    // Frame 61 comes after the end, so the time is held at 1.
    ExpectNear(p, same.pointAt(std::min(1.0f, static_cast<float>(f) / 60.0f)), 1e-2f, "on the curve at its time");
    const Vector3 e = coin->localEulerAngles();
    // Folds an angle just below a full turn to one just below zero: 359.9995 becomes 539.9995,
    // then 179.9995, then -0.0005. Without this, tiny negative turns would read as nearly 360.
    EXPECT_NEAR(std::fmod(e.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f) << "side view turns about z only";
    EXPECT_NEAR(std::fmod(e.y + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
    const Vector3 moved = p - last;
    // A direction needs a real movement, and at the end of the path nothing lies ahead to look at,
    // so those frames are left out.
    if (moved.magnitude() > 1e-3f && f < 60) {
      // A dot product above 0.9 allows about 26 degrees. Some slack is needed because the coin
      // looks ahead on the curve while the measured travel lies behind it.
      EXPECT_GT(Vector3::Dot((coin->localRotation() * Vector3::right()).normalized(), moved.normalized()), 0.9f)
          << "x axis along the travel, frame " << f;
    }
    last = p;
  }
  EXPECT_EQ(seen.back(), points.back());
  // At even speed the samples lie one step apart along the curve, so a point on it is about half a
  // step from the nearest sample at most. A whole step as the limit leaves room.
  const float step = same.length() / 60.0f;
  for (const Vector3& w : points) {
    float nearest = INFINITY;
    for (const Vector3& p : seen) nearest = std::min(nearest, Vector3::Distance(p, w));
    EXPECT_LT(nearest, step) << "passes " << ToString(w);
  }
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
  Transform* t = At("o", {0, 0, 0});
  t->setLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees up through 360; the other way would be 340 degrees
  // back.
  tweens().localRotate(t, Vector3{0, 0, 10}, 1.0f).setEase(Ease::Linear);
  float widest = 0;
  for (int f = 0; f < 60; ++f) {
    frames(1);
    widest = std::max(widest, Quaternion::Angle(t->localRotation(), Quaternion::identity()));
    // The thirtieth frame is half time, when the rotation passes through 360, which is no
    // rotation.
    if (f == 29) {
      EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.5f);
    }
  }
  // Both ends are 10 degrees from no rotation, so a short turn stays within that, while the long
  // one would pass through 180.
  EXPECT_LE(widest, 10.01f);
  EXPECT_NEAR(t->localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, AOneAxisMoveLeavesTheOtherAxesToWhoeverMovesThem) {
  Transform* t = At("o", {1, 2, 3});
  tweens().localMoveX(t, 5.0f, 0.5f);
  // Two tweens share one position. The y move ends after 15 frames and the x move runs on to 30,
  // so writing whole positions would let one undo the other; z stays at 3.
  tweens().localMoveY(t, -4.0f, 0.25f);
  frames(40);
  EXPECT_EQ(t->localPosition(), Vector3(5, -4, 3));
  Transform* w = At("w", {0, 0, 0});
  tweens().moveZ(w, 7.0f, 0.1f);
  frames(10);
  EXPECT_EQ(w->position(), Vector3(0, 0, 7));
}

TEST_F(TweenTest, AValueTweenCallsItsSetterEveryFrameFromTheGettersValue) {
  auto* g = CreateObject("scrollbar")->AddComponent<Gauge>();
  g->level = 0.8f;
  Tween tw = tweens().value(g, [g] { return g->level; }, [g](float v) { g->set(v); }, 0.0f, 0.5f).setEase(Ease::Linear);
  frames(10);
  // Ten frames, ten calls: making the tween does not call the setter.
  ASSERT_EQ(g->seen.size(), 10u);
  for (std::size_t i = 1; i < g->seen.size(); ++i) EXPECT_LT(g->seen[i], g->seen[i - 1]);
  // The first call already carries one frame of progress: 0.8 less a thirtieth of it, about 0.773.
  EXPECT_NEAR(g->seen.front(), 0.8f - 0.8f / 30.0f, 1e-4f);
  // Killed and replaced, as the carousel does with its scroll-bar tween.
  tw.kill();
  const float now = g->level;
  tweens().value(g, [g] { return g->level; }, [g](float v) { g->set(v); }, 0.135f, 0.5f).setEase(Ease::Linear);
  frames(1);
  // The replacement starts from what the getter returns now, about 0.533 after a third of the way.
  // One frame later it is near 0.520, without a jump back to 0.8.
  EXPECT_NEAR(g->level, now + (0.135f - now) / 30.0f, 1e-4f);
  frames(40);
  EXPECT_FLOAT_EQ(g->level, 0.135f);
}

TEST_F(TweenTest, APunchReachesStartPlusPunchAndEndsExactlyAtTheStart) {
  Transform* bar = At("levelBar", {0, 0, 0});
  bar->setLocalScale({1, 1, 1});
  tweens().punchScale(bar, {0.75f, 0.75f, 0.75f}, 0.5f, 1, 1.0f).setEase(Ease::OutCubic);
  float peak = 0;
  for (int f = 0; f < 40; ++f) {
    frames(1);
    peak = std::max(peak, bar->localScale().x);
  }
  // The turning point may fall between two frames, so the highest sample can lie a little under
  // 1.75.
  EXPECT_NEAR(peak, 1.75f, 0.1f);
  EXPECT_EQ(bar->localScale(), Vector3(1, 1, 1));
  // Many vibrations swing past the start by the elasticity, then settle.
  Transform* b = At("b", {0, 0, 0});
  // 11 legs of 5 frames each, so every swing's turn falls on a frame.
  tweens().punchPosition(b, {0, 2, 0}, 55.0f / 60.0f, 10, 0.5f).setEase(Ease::Linear);
  float lowest = 0;
  for (int f = 0; f < 70; ++f) {
    frames(1);
    lowest = std::min(lowest, b->localPosition().y);
  }
  // The deepest point is the first swing back: the punch of 2, faded to nine tenths, times the
  // elasticity of 0.5, which gives -0.9.
  EXPECT_NEAR(lowest, -2.0f * 0.9f * 0.5f, 0.02f);
  EXPECT_EQ(b->localPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, AJumpArcsAboveTheLineAndLandsOnItsEnd) {
  Transform* t = At("o", {0, 0, 0});
  // Two arcs share 60 frames, 30 each. f counts from 0, so the first top is at f 14 and the
  // touch-down between the arcs at f 29.
  tweens().jump(t, {4, 0, 0}, 2.0f, 2, 1.0f).setEase(Ease::Linear);
  float highest = 0;
  for (int f = 0; f < 60; ++f) {
    frames(1);
    highest = std::max(highest, t->position().y);
    if (f == 14) {
      EXPECT_NEAR(t->position().y, 2.0f, 0.01f);  // top of the first arc
    }
    if (f == 29) {
      EXPECT_NEAR(t->position().y, 0.0f, 0.01f);  // between the arcs
    }
  }
  // The second arc must not rise above the first.
  EXPECT_NEAR(highest, 2.0f, 0.01f);
  EXPECT_EQ(t->position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, ARelativeMoveAndADelayedTweenStartFromTheValueWhenTheyStart) {
  Transform* cam = At("runCamera", {100, 5, 0});
  // Relative makes the vector an amount to add: the move goes from 100 to -900. After 5 of its 10
  // seconds x is 100 - 500 = -400, and y keeps its 5.
  tweens().move(cam, {-1000, 0, 0}, 10.0f).setRelative().setEase(Ease::Linear);
  frames(300);
  ExpectNear(cam->position(), {-400, 5, 0}, 1e-2f);
  Transform* o = At("o", {0, 0, 0});
  tweens().localMove(o, {10, 0, 0}, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
  frames(10);
  EXPECT_EQ(o->localPosition(), Vector3(0, 0, 0));
  o->setLocalPosition({4, 0, 0});  // moved during the delay
  frames(21);
  // The delay took 30 frames, so one frame of the move has run: 4 plus a thirtieth of the
  // remaining 6, or 4.2. A start read when the tween was made would give about 0.33.
  EXPECT_NEAR(o->localPosition().x, 4.0f + 6.0f / 30.0f, 0.05f);
  frames(30);
  EXPECT_EQ(o->localPosition(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, LoopsYoyoBackAndEndlessLoopsRunUntilKilled) {
  Transform* a = At("a", {0, 0, 0});
  Transform* b = At("b", {0, 0, 0});
  int doneA = 0;
  tweens().localMove(a, {1, 0, 0}, 0.25f).setLoops(2, LoopType::Yoyo).setEase(Ease::Linear).onComplete([&] { ++doneA; });
  Tween forever = tweens().scale(b, 2.0f, 0.25f).setLoops(-1, LoopType::Yoyo);
  frames(15);
  // Fifteen frames are one loop, the turn of the yoyo. It is a point on the way and not the end,
  // so it is compared with a tolerance.
  EXPECT_NEAR(a->localPosition().x, 1.0f, 1e-5f);
  frames(20);
  EXPECT_EQ(a->localPosition(), Vector3(0, 0, 0));
  // Completion is told after the last loop, not at the turn.
  EXPECT_EQ(doneA, 1);
  frames(300);
  EXPECT_TRUE(forever.active());
  // An endless tween has no last loop; completing it sets the value it was aimed at, not the one
  // it would swing back to.
  forever.kill(true);
  EXPECT_EQ(b->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ATweenOfNoDurationAppliesInTheFrameItWasMadeIn) {
  Transform* t = At("diorama", {0, 0, 0});
  auto* s = CreateObject("menu")->AddComponent<Spawner>();
  s->StartCoroutine(s->moveNextFrame(t));
  // The routine makes the tween after the frame's tween pass; it lands all the same.
  for (int f = 0; f < 3 && !s->made; ++f) frames(1);
  ASSERT_TRUE(s->made);
  EXPECT_EQ(t->localPosition(), Vector3(9, 9, 9));
}

TEST_F(TweenTest, AHandleOfAnEndedTweenAnswersInactiveAndIgnoresSettings) {
  // A handle that was made empty refers to no tween. Settings on it still return a handle, so a
  // chain needs no check in between.
  Tween none;
  EXPECT_FALSE(none.active());
  none.kill(true);
  none.setEase(Ease::InBack).setDelay(1).onComplete([] {});
  EXPECT_EQ(none.elapsed(), 0.0f);
  Transform* t = At("o", {0, 0, 0});
  Tween tw = tweens().localMove(t, {1, 0, 0}, 0.1f);
  frames(10);
  EXPECT_FALSE(tw.active());
  // The old tween's handle must not bring it back: with loops added it would move the object
  // again.
  tw.setLoops(5).play();
  frames(10);
  EXPECT_EQ(t->localPosition(), Vector3(1, 0, 0));
  // A missing target gives an inactive handle and a logged error, so the caller can go on.
  EXPECT_FALSE(tweens().move(nullptr, {}, 1).active());
  EXPECT_TRUE(log().containsError("without a target"));
  tweens().localMove(t, {2, 0, 0}, -3.0f);
  EXPECT_TRUE(log().containsError("duration"));
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayGoesOn) {
  Transform* t = At("o", {0, 0, 0});
  Tween tw = tweens().localMove(t, {1, 0, 0}, 0.5f).setEase(Ease::Linear);
  frames(6);
  tw.pause();
  EXPECT_FALSE(tw.isPlaying());
  const float x = t->localPosition().x;
  frames(30);
  EXPECT_EQ(t->localPosition().x, x);
  tw.play();
  // Six of 30 frames ran before the pause, and exactly the other 24 finish the move: time spent
  // paused does not count.
  frames(24);
  EXPECT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(TweenTest, AFadeTakesTheGroupOfAnObjectBeforeItsWidgetAndColourTweensItsWidget) {
  GameObject* panel = CreateObject("panel");
  // The panel has both a group and a sprite. The fade must drive the group and leave the sprite's
  // alpha to the colour tween, otherwise the final red would not be fully opaque.
  auto* group = panel->AddComponent<OpacityGroup>();
  auto* sprite = panel->AddComponent<Sprite>();
  tweens().fade(panel, 0.0f, 0.2f);
  tweens().color(panel, Color::red(), 0.2f);
  frames(20);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(sprite->color, Color::red());
  // An object with neither has nothing to fade, so the handle is inactive and the reason is
  // logged.
  EXPECT_FALSE(tweens().fade(CreateObject("bare"), 1.0f, 1.0f).active());
  EXPECT_TRUE(log().containsError("has no opacity group"));
}

TEST_F(TweenTest, AnAnimationCurveShapesTheProgress) {
  Transform* t = At("o", {0, 0, 0});
  // Up to the end in the first quarter of the time, back to the middle at the end.
  AnimationCurve curve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {1, 0.5f, 0, 0}});
  tweens().localMove(t, {8, 0, 0}, 1.0f).setCurve(curve);
  frames(15);
  EXPECT_NEAR(t->localPosition().x, 8.0f, 1e-3f);
  frames(45);
  // The curve rules the end as well: its last value is 0.5, so the move finishes at 4 and does not
  // snap to its target of 8.
  EXPECT_NEAR(t->localPosition().x, 4.0f, 1e-3f);
}

TEST_F(TweenTest, ValueTweensAndCallsWithoutAnOwnerEndWithTheScene) {
  SceneList::add("TweenSceneA", -1, [] {});
  SceneList::add("TweenSceneB", -1, [] {});
  // A scene is loaded first so that the ownerless tweens below are made while it is current.
  ASSERT_TRUE(eng().scenes().loadNow("TweenSceneA"));
  int calls = 0;
  float v = 0;
  tweens().delayedCall(0.5f, [&] { ++calls; });
  tweens().value(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  Tween kept = tweens().delayedCall(0.2f, [&] { calls += 10; });
  frames(1);
  // Running in real time does not let a call outlive its scene.
  kept.setRealtime();
  ASSERT_TRUE(eng().scenes().loadNow("TweenSceneB"));
  // Taken after the load, so a setter call from the old scene would change v and show.
  const float frozen = v;
  frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(v, frozen);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  Transform* t = At("o", {0, 0, 0});
  int legs = 0;
  // The function names itself by reference so it can hand itself to the next tween; it has to
  // outlive the tweens that call it.
  std::function<void()> next = [&] {
    if (++legs < 3) tweens().localMove(t, {static_cast<float>(legs), 0, 0}, 0.1f).onComplete(next);
  };
  tweens().localMove(t, {0, 1, 0}, 0.1f).onComplete(next);
  Tween victim = tweens().scale(t, 3.0f, 1.0f);
  // Fires after 3 frames, while the first leg needs 6. It ends all tweens from inside a running
  // callback, without completing them, so next is not called.
  tweens().delayedCall(0.05f, [&] { victim.kill(); tweens().killAll(false); });
  frames(60);
  EXPECT_EQ(legs, 0) << "killAll in a callback ended the first leg too";
  EXPECT_EQ(tweens().activeCount(), 0u);
  tweens().localMove(t, {0, 0, 0}, 0.1f).onComplete(next);
  frames(60);
  // The opening move ends and starts a leg to 1, that one starts a leg to 2, and the third
  // completion starts nothing. The object therefore rests at 2.
  EXPECT_EQ(legs, 3);
  EXPECT_EQ(t->localPosition(), Vector3(2, 0, 0));
}
