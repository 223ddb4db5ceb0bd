/*
 * Checks the tweens that live on objects as components, stepping the engine sixty frames to the
 * second. Two ways of use are covered: Begin from code, which takes over a component of the same
 * kind, starts from the present value and runs once, and fields set on a component as a scene
 * would, with style, delay and curve. In both cases the component writes its value while it is
 * enabled, and a one-shot switches itself off at the end. These tweens run in real time unless
 * told otherwise, which several tests set against scaled time.
 */
#include "platform/tween_widget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {


// Closes a panel the way the game does: deactivates it after a wait of scaled seconds.
class PanelCloser : public Component {
  ENGINE_COMPONENT(PanelCloser)
 public:
  int finished = 0;
  // The wait counts scaled time. The panel is held as a Ref and looked up again afterwards, since
  // it may have been destroyed meanwhile.
  Routine closeAfter(Ref<GameObject> panel, float seconds) {
    co_await WaitForSeconds(seconds);
    if (GameObject* p = panel.get()) p->SetActive(false);
  }
  void onFadeDone() { ++finished; }
  // Registers the method under its name, which is how a listener bound by text finds it.
  static void Describe(Describer<PanelCloser>& d) { d.method("onFadeDone", &PanelCloser::onFadeDone); }
};

// Adds the opacity group that the alpha tweens below drive; it starts fully visible.
GameObject* Panel(const char* name = "panel") {
  GameObject* p = CreateObject(name);
  p->AddComponent<OpacityGroup>();
  return p;
}

}  // namespace

class WidgetTweenTest : public EngineTest {};

TEST_F(WidgetTweenTest, AFadeReplacesTheRunningFadeOfItsObjectAndStartsFromThePresentAlpha) {
  GameObject* panel = Panel();
  auto* group = panel->GetComponent<OpacityGroup>();
  // Twelve of 30 frames on a straight line bring the alpha to about 0.6.
  TweenAlpha* first = TweenAlpha::Begin(panel, 0.5f, 0.0f);
  frames(12);  // 0.2 s of the 0.5 s fade out
  const float mid = group->alpha;
  ASSERT_GT(mid, 0.5f);
  ASSERT_LT(mid, 0.7f);

  TweenAlpha* second = TweenAlpha::Begin(panel, 0.3f, 1.0f);
  // Begin reuses the tween already on the object. With two components both would write the alpha,
  // one pulling down and one up.
  EXPECT_EQ(first, second);
  EXPECT_EQ(panel->GetComponents<TweenAlpha>().size(), 1u);
  EXPECT_FLOAT_EQ(second->from, mid);
  EXPECT_FLOAT_EQ(group->alpha, mid) << "beginning a tween does not jump the value";

  float last = mid;
  for (int i = 0; i < 18; ++i) {
    frames(1);
    EXPECT_GT(group->alpha, last) << "the old fade out no longer pulls, frame " << i;
    last = group->alpha;
  }
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  // Eighteen frames are the whole 0.3 seconds, so the tween has reached its end and switched
  // itself off.
  EXPECT_FALSE(second->enabled());
}

// A panel closed by a 0.3 s fade and a 0.3 s wait: the fade runs in real time, the wait in
// scaled time, so at the match's time scale of 1.4 the wait ends first and the panel goes while
// still partly visible; at a slow time scale the fade ends first.
TEST_F(WidgetTweenTest, ARealTimeFadeAgainstAScaledWait) {
  struct Case {
    float timeScale;
    bool waitEndsFirst;
  };
  for (Case c : {Case{1.4f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.timeScale);
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    eng().time().setTimeScale(c.timeScale);
    GameObject* panel = Panel();
    auto* group = panel->GetComponent<OpacityGroup>();
    auto* closer = CreateObject("scene")->AddComponent<PanelCloser>();
    TweenAlpha* fade = TweenAlpha::Begin(panel, 0.3f, 0.0f);
    closer->StartCoroutine(closer->closeAfter(panel, 0.3f));

    int closedAt = -1, fadedAt = -1;
    for (int f = 1; f <= 60 && (closedAt < 0 || fadedAt < 0); ++f) {
      frames(1);
      if (closedAt < 0 && !panel->activeSelf()) closedAt = f;
      if (fadedAt < 0 && group->alpha == 0.0f) fadedAt = f;
      if (closedAt > 0 && fadedAt < 0) break;  // closed mid-fade: the fade stops with it
    }
    ASSERT_GT(closedAt, 0);
    if (c.waitEndsFirst) {
      // The panel was closed first, so full transparency was not reached. After 12 or 13 of the
      // fade's 18 frames the alpha is about 0.33 or 0.28, inside the range below.
      EXPECT_EQ(fadedAt, -1);
      EXPECT_GT(group->alpha, 0.2f);
      EXPECT_LT(group->alpha, 0.4f);
      EXPECT_LT(fade->progress(), 1.0f);
      EXPECT_EQ(closedAt, 13);  // 0.3 / (1.4 / 60) = 12.9 frames
    } else {
      ASSERT_GT(fadedAt, 0);
      EXPECT_LT(fadedAt, closedAt);
      // 0.3 seconds of real time are 18 frames, while at half speed the wait takes about 36.
      EXPECT_EQ(fadedAt, 18);
    }
  }
}

TEST_F(WidgetTweenTest, TimeScaleZeroDoesNotStopAWidgetTweenButOneInScaledTimeWaits) {
  eng().time().setTimeScale(0.0f);
  GameObject* a = Panel("a");
  GameObject* b = Panel("b");
  TweenAlpha::Begin(a, 0.1f, 0.0f);
  TweenAlpha* scaled = TweenAlpha::Begin(b, 0.1f, 0.0f);
  // Set after Begin, because Begin puts a tween into real time.
  scaled->ignoreTimeScale = false;
  frames(10);
  EXPECT_FLOAT_EQ(a->GetComponent<OpacityGroup>()->alpha, 0.0f);
  EXPECT_FLOAT_EQ(b->GetComponent<OpacityGroup>()->alpha, 1.0f);
}

TEST_F(WidgetTweenTest, OnceEndsAtItsTargetSwitchesOffAndTellsEveryListenerOnce) {
  GameObject* o = CreateObject("label");
  o->AddComponent<Label>();
  auto* host = CreateObject("host")->AddComponent<PanelCloser>();
  TweenScale* t = TweenScale::Begin(o, 0.1f, {2, 2, 2});
  int heard = 0;
  t->onFinished.add([&] { ++heard; });
  // The failing listener sits between two good ones, so the last one being reached shows that the
  // exception was caught per listener.
  t->onFinished.add([] { throw std::runtime_error("a listener that fails"); });
  t->onFinished.bind(host, "onFadeDone");
  // The tween needs 6 frames; the rest would reveal a second round of calls.
  frames(30);
  EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(host->finished, 1);
  EXPECT_TRUE(log().containsError("a listener that fails"));
}

TEST_F(WidgetTweenTest, SwitchingATweenOffPausesItAndOnResumes) {
  GameObject* o = CreateObject("o");
  // Sixty units in 60 frames make one unit a frame, so positions below read as frames played: 10
  // before the pause, still 10 after 20 idle frames, 20 at the end.
  TweenPosition* t = TweenPosition::Begin(o, 1.0f, {60, 0, 0});
  frames(10);
  const float x = o->transform()->localPosition().x;
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  t->setEnabled(false);
  frames(20);
  EXPECT_EQ(o->transform()->localPosition().x, x);
  t->setEnabled(true);
  frames(10);
  EXPECT_NEAR(o->transform()->localPosition().x, 20.0f, 1e-3f);
}

TEST_F(WidgetTweenTest, EachKindBeginsFromThePresentValue) {
  GameObject* o = CreateObject("score");
  auto* label = o->AddComponent<Label>();
  // The score-label punch: set a big scale, then tween it down.
  o->transform()->setLocalScale({7.32726f, 7.32726f, 7.32726f});
  // The start is read at the moment of the call, so a value set just before it counts. The same
  // order is kept for colour, position and rotation below.
  TweenScale* s = TweenScale::Begin(o, 0.15f, {0.81414f, 0.81414f, 0.81414f});
  label->color = Color::green();
  TweenColor* c = TweenColor::Begin(o, 0.25f, Color::white());
  o->transform()->setLocalPosition({5, 6, 7});
  TweenPosition* p = TweenPosition::Begin(o, 0.25f, {0, 70, 0});
  o->transform()->setLocalEulerAngles({0, 0, 30});
  TweenRotation* r = TweenRotation::Begin(o, 0.25f, {0, 0, 90});
  EXPECT_EQ(s->from, Vector3(7.32726f, 7.32726f, 7.32726f));
  EXPECT_EQ(c->from, Color::green());
  EXPECT_EQ(p->from, Vector3(5, 6, 7));
  // Angles come back from a rotation and may carry rounding, so this start has a tolerance where
  // the others are exact.
  EXPECT_NEAR(r->from.z, 30.0f, 1e-3f);
  frames(1);
  // One of 9 frames has passed: the scale has left its start but not arrived.
  EXPECT_LT(o->transform()->localScale().x, 7.32726f);
  EXPECT_GT(o->transform()->localScale().x, 0.81414f);
  EXPECT_GT(label->color.r, 0.0f);
  frames(30);
  EXPECT_FLOAT_EQ(o->transform()->localScale().y, 0.81414f);
  EXPECT_EQ(label->color, Color::white());
  EXPECT_EQ(o->transform()->localPosition(), Vector3(0, 70, 0));
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(WidgetTweenTest, ABeginOverASceneLoopIsAPlainOneShot) {
  // A scene's pulse (ping-pong, slow, delayed, eased, in scaled time), then code begins a tween of
  // the same kind: it ends at its value in its own time, switches off and stays there.
  GameObject* o = CreateObject("button");
  o->transform()->setLocalScale({3, 3, 3});
  auto* pulse = o->AddComponent<TweenScale>();
  pulse->from = {3, 3, 3};
  pulse->to = {3.1f, 3.1f, 3.1f};
  pulse->style = WidgetTween::Style::PingPong;
  pulse->delay = 1.0f;
  pulse->ease = Ease::InOutBack;
  pulse->ignoreTimeScale = false;
  time().setTimeScale(0.25f);
  // The pulse is still inside its delay of one second, so the scale is 3 when the press takes
  // over.
  frames(2);
  TweenScale* press = TweenScale::Begin(o, 0.2f, {3.3f, 3.3f, 3.3f});
  // The scene's own component is reused, so style, delay, ease and time base all have to be reset
  // or they would bend the press.
  ASSERT_EQ(press, pulse);
  EXPECT_EQ(press->style, WidgetTween::Style::Once);
  frames(6);  // 0.1 s of real time, no delay: halfway, on a straight line
  EXPECT_NEAR(o->transform()->localScale().x, 3.15f, 0.02f);
  frames(10);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 3.3f);
  EXPECT_FALSE(press->enabled());
  // A ping-pong style left in place would swing the scale back during these frames.
  frames(60);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 3.3f);
}

TEST_F(WidgetTweenTest, NoDurationJumpsAtOnceAndAMissingObjectIsLogged) {
  GameObject* o = Panel();
  int heard = 0;
  // Without a duration the value is set inside Begin, and the tween is already off when it
  // returns.
  TweenAlpha* t = TweenAlpha::Begin(o, 0.0f, 0.25f);
  EXPECT_FLOAT_EQ(o->GetComponent<OpacityGroup>()->alpha, 0.25f);
  EXPECT_FALSE(t->enabled());
  t->onFinished.add([&] { ++heard; });
  TweenAlpha::Begin(o, -1.0f, 0.5f);
  // The listener was added after the first jump, so it heard the second one alone. A negative
  // duration counts as none, and listeners survive a new Begin.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(TweenAlpha::Begin(nullptr, 1, 0), nullptr);
  EXPECT_TRUE(log().containsError("no object"));
  // A target that is not a number is refused before anything changes, so the alpha keeps the 0.5
  // from the call before.
  EXPECT_EQ(TweenAlpha::Begin(o, 1, NAN), nullptr);
  EXPECT_FLOAT_EQ(o->GetComponent<OpacityGroup>()->alpha, 0.5f);
}

TEST_F(WidgetTweenTest, PingPongAndLoopStayInRangeAndPingPongTurnsAtEachEnd) {
  GameObject* o = CreateObject("o");
  auto* t = o->AddComponent<TweenPosition>();
  t->from = {0, 0, 0};
  t->to = {1, 0, 0};
  t->duration = 0.25f;
  t->style = WidgetTween::Style::PingPong;
  auto* loop = CreateObject("l")->AddComponent<TweenRotation>();
  loop->to = {0, 0, 90};
  loop->duration = 0.2f;
  loop->style = WidgetTween::Style::Loop;
  int turns = 0;
  bool forward = true;
  for (int f = 0; f < 110; ++f) {
    frames(1);
    const float x = o->transform()->localPosition().x;
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
    // A turn is a change against the direction seen last, so a leg is counted once however many
    // frames it lasts.
    if (t->playingForward() != forward) {
      ++turns;
      forward = t->playingForward();
    }
    EXPECT_GE(loop->progress(), 0.0f);
    EXPECT_LE(loop->progress(), 1.0f);
  }
  EXPECT_EQ(turns, 7);  // 110 frames of 15-frame legs: turns after 15, 30, ... 105
  // Repeating styles have no end, so neither component switches itself off.
  EXPECT_TRUE(t->enabled());
  EXPECT_TRUE(loop->enabled());
}

TEST_F(WidgetTweenTest, AColourTweenOnATileRunsWhileEnabledAsTheSceneSetIt) {
  GameObject* tile = CreateObject("Background");
  auto* sprite = tile->AddComponent<Sprite>();
  auto* t = tile->AddComponent<TweenColor>();
  t->from = Color::black();
  t->to = Color::red();
  t->duration = 0.5f;
  t->style = WidgetTween::Style::PingPong;
  // Switched off before the first frame, so the start colour is not applied either and the sprite
  // keeps its white.
  t->setEnabled(false);
  frames(10);
  EXPECT_EQ(sprite->color, Color::white()) << "a switched-off tween does nothing";
  t->setEnabled(true);
  frames(15);
  // Fifteen of 30 frames from black to red give a red of one half.
  EXPECT_NEAR(sprite->color.r, 0.5f, 0.02f);
  EXPECT_EQ(sprite->color.g, 0.0f);
}

TEST_F(WidgetTweenTest, ReverseAndCurveAndDelay) {
  GameObject* o = CreateObject("o");
  auto* t = o->AddComponent<TweenPosition>();
  t->from = {0, 0, 0};
  t->to = {10, 0, 0};
  t->duration = 0.5f;
  t->delay = 0.25f;
  t->useCurve = true;
  t->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  t->setEnabled(false);
  t->ResetToBeginning();
  // Switches the component back on and starts it forward; the reset before it puts it at the
  // start, so the delay counts from here.
  t->PlayForward();
  frames(15);  // the delay
  EXPECT_NEAR(o->transform()->localPosition().x, 0.0f, 1e-3f);
  frames(15);  // half way: the S-curve is at one half
  EXPECT_NEAR(o->transform()->localPosition().x, 5.0f, 0.01f);
  frames(15);
  EXPECT_EQ(o->transform()->localPosition().x, 10.0f);
  t->PlayReverse();
  // Playing back begins at once: the delay of 15 frames is not waited for again, or the position
  // would still be 10.
  frames(1);
  EXPECT_LT(o->transform()->localPosition().x, 10.0f);
  frames(40);
  EXPECT_EQ(o->transform()->localPosition().x, 0.0f);
  EXPECT_FALSE(t->enabled());
}

TEST_F(WidgetTweenTest, CloningCopiesTheSceneFieldsOfATween) {
  GameObject* o = CreateObject("o");
  auto* t = o->AddComponent<TweenRotation>();
  t->to = {0, 0, 45};
  t->duration = 2.0f;
  t->style = WidgetTween::Style::Loop;
  // The copy carries its own fields, so it does not depend on the original, which is destroyed
  // below.
  GameObject* copy = Instantiate(*o);
  auto* ct = copy->GetComponent<TweenRotation>();
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->to, Vector3(0, 0, 45));
  EXPECT_EQ(ct->duration, 2.0f);
  EXPECT_EQ(ct->style, WidgetTween::Style::Loop);
  Destroy(o);
  frames(5);  // a tween goes with its object; the copy runs on
  // Five frames of a two-second turn to 45 degrees give nearly 2 degrees, enough to show that the
  // copy runs.
  EXPECT_GT(copy->transform()->localEulerAngles().z, 0.0f);
}

// A plate behind a fading label: its alpha follows the label's colour, at its share, every frame.
TEST_F(WidgetTweenTest, APlateFadesWithItsLabel) {
  GameObject* o = CreateObject("hint");
  auto* label = o->AddComponent<Label>();
  label->color = {1, 1, 1, 0};
  GameObject* back = CreateObject("plate", o->transform());
  auto* plate = back->AddComponent<Sprite>();
  auto* follow = back->AddComponent<FadeWithLabel>();
  follow->label = label;
  follow->share = 0.9f;
  frames(1);
  EXPECT_EQ(plate->color.a, 0.0f);
  TweenColor::Begin(o, 0.5f, Color::white());
  frames(15);  // half way
  // Half of the label's fade times the share of 0.9 is 0.45. The tolerance covers about one frame
  // of lag between the label's change and the plate's.
  EXPECT_NEAR(plate->color.a, 0.45f, 0.03f);
  frames(30);
  EXPECT_FLOAT_EQ(plate->color.a, 0.9f);
  EXPECT_FLOAT_EQ(label->color.a, 1.0f) << "the label keeps its own alpha";
  // Clearing the reference leaves the follower running with nothing to follow; the label's change
  // to 0.2 must then not reach the plate.
  follow->label = Ref<Label>();
  label->color.a = 0.2f;
  frames(1);
  EXPECT_FLOAT_EQ(plate->color.a, 0.9f) << "without a label the plate keeps what it has";
}
