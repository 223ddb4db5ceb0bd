/*
 * Checks the animator as a small state machine driven by named parameters and by time. A test
 * fills in states and transitions, calls Restart() to enter the first state, sets parameters and
 * then steps frames, since transitions and timed events are worked out as frames pass. Events
 * reach methods of a component on the same object by name, and Die is the receiver that counts
 * those calls. Frame counts are chosen around a rate of 60 per second.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A die: its roll animation calls finishEvent at its end and particleSpawn half way.
class Die : public Component {
  ENGINE_COMPONENT(Die)
 public:
  bool isCenter = true;
  int finished = 0;
  int sparks = 0;
  std::vector<int> stepsHeard;
  // The two ways a die ends its roll, both run from inside the animator's own event call: the
  // centre die switches off only the animator, a corner die deactivates the whole object, animator
  // included.
  void finishEvent() {
    ++finished;
    if (isCenter) GetComponent<Animator>()->setEnabled(false);
    else gameObject()->SetActive(false);
  }
  void particleSpawn() { ++sparks; }
  void step(int n) { stepsHeard.push_back(n); }
  // Events name their method as a string, so a method has to be registered here before an event
  // can call it.
  static void Describe(Describer<Die>& d) {
    d.method("finishEvent", &Die::finishEvent).method("particleSpawn", &Die::particleSpawn).method("step", &Die::step);
  }
};

// Builds a looping Idle and a one-second Roll that falls back to Idle. The object needs a Die
// already or later, before the events fire, to receive them.
Animator* DieAnimator(GameObject* o) {
  auto* a = o->AddComponent<Animator>();
  AnimatorState idle{"Idle", 1.0f, true, "", {}};
  AnimatorState roll{"Roll", 1.0f, false, "Idle", {{0.5f, "particleSpawn", {}}, {1.0f, "finishEvent", {}}}};
  a->states = {idle, roll};
  // The empty source name means any state, so the trigger can start the roll from wherever the
  // animator is.
  a->transitions = {{"", "Roll", "Clicked", AnimatorTransition::Condition::Trigger, 0}};
  // Needed after the states are assigned: it enters the first one, Idle.
  a->Restart();
  return a;
}

}  // namespace

class AnimatorTest : public EngineTest {};

// A parameter set every frame of a long run keeps the record of changes bounded, with the latest
// changes in it, in order.
TEST_F(AnimatorTest, TheRecordOfChangesKeepsTheLatestAndStaysBounded) {
  auto* a = CreateObject("Runner")->AddComponent<Animator>();
  // Set first so that it is the oldest change and the first to be dropped.
  a->SetBool("Death_b", false);
  constexpr int kSets = 100000;
  for (int i = 1; i <= kSets; ++i) a->SetFloat("Speed_f", static_cast<float>(i));
  const auto& all = a->changes();
  EXPECT_GE(all.size(), Animator::kChangesKept);
  // The record may grow past kChangesKept before it is cut back, so the test allows a range and
  // not one exact size.
  EXPECT_LE(all.size(), 2 * Animator::kChangesKept);
  EXPECT_EQ(all.back().value, static_cast<float>(kSets));
  // Each set adds 1 to the value, so a gap, a repeat or a swap would break the step. Floats hold
  // whole numbers up to 100000 exactly.
  for (std::size_t i = 1; i < all.size(); ++i) ASSERT_EQ(all[i].value, all[i - 1].value + 1) << i;
  EXPECT_TRUE(a->changesOf("Death_b").empty()) << "the oldest change was let go";
  EXPECT_FLOAT_EQ(a->GetFloat("Speed_f"), static_cast<float>(kSets));
  EXPECT_FALSE(a->GetBool("Death_b")) << "the parameter itself is kept";
}

TEST_F(AnimatorTest, ParametersAreKeptByNameAndEveryChangeIsRecorded) {
  auto* a = CreateObject("SumoGuy")->AddComponent<Animator>();
  a->SetFloat("Speed_f", 0.6f);
  frames(3);
  a->SetBool("Death_b", true);
  a->SetInteger("Level", 3);
  a->SetTrigger("Jump");
  a->SetFloat("Speed_f", 0.0f);
  EXPECT_FLOAT_EQ(a->GetFloat("Speed_f"), 0.0f);
  EXPECT_TRUE(a->GetBool("Death_b"));
  EXPECT_EQ(a->GetInteger("Level"), 3);
  EXPECT_TRUE(a->IsTriggerSet("Jump"));
  // Two floats, one bool, one integer and one trigger: setting a trigger counts as a change too,
  // and so does setting Speed_f again.
  ASSERT_EQ(a->changes().size(), 5u);
  EXPECT_EQ(a->changes()[1].name, "Death_b");
  EXPECT_EQ(a->changes()[1].kind, Animator::ParamKind::Bool);
  EXPECT_EQ(a->changes()[1].value, 1.0f);
  EXPECT_EQ(a->changes()[1].frame, 3u);
  auto speeds = a->changesOf("Speed_f");
  ASSERT_EQ(speeds.size(), 2u);
  EXPECT_FLOAT_EQ(speeds[0].value, 0.6f);
  EXPECT_EQ(speeds[0].time, 0.0);

  // Neither this nor the NaN below is stored, which is why the count stays at 5.
  a->SetBool("Speed_f", true);  // a float set as a bool
  a->SetFloat("Level", NAN);
  EXPECT_EQ(a->changes().size(), 5u);
  EXPECT_TRUE(log().containsError("is a float, not a bool"));
  EXPECT_FALSE(a->GetBool("Missing"));
  EXPECT_FALSE(a->GetBool("Missing"));
  std::size_t reports = 0;
  // The missing name was asked for twice but may be reported only once, so a query made every
  // frame doesn't flood the log.
  for (const auto& l : log().lines()) reports += l.text.find("\"Missing\"") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

TEST_F(AnimatorTest, ATriggerStartsTheRollWhoseEventsCallTheDiesMethods) {
  GameObject* o = CreateObject("Dice_1");
  auto* die = o->AddComponent<Die>();
  Animator* a = DieAnimator(o);
  frames(10);
  EXPECT_EQ(a->currentState(), "Idle");
  a->SetTrigger("Clicked");
  frames(1);
  EXPECT_EQ(a->currentState(), "Roll");
  EXPECT_FALSE(a->IsTriggerSet("Clicked")) << "the transition consumed the trigger";
  frames(27);  // 28 frames into the one-second roll
  EXPECT_EQ(die->sparks, 0);
  // Now 32 frames in, about 0.53 s, so the event at 0.5 s has fired and the one at 1.0 s has not.
  frames(4);
  EXPECT_EQ(die->sparks, 1);
  EXPECT_EQ(die->finished, 0);
  frames(30);
  EXPECT_EQ(die->finished, 1);
  EXPECT_FALSE(a->enabled()) << "the centre die stopped its animator at the end";
  const float held = a->stateTime();
  frames(30);
  EXPECT_EQ(a->stateTime(), held);
  // Rolled again on the same visit: switched on, it starts over and rolls on the trigger.
  a->setEnabled(true);
  // Switching the animator back on restarts it in the first state and does not resume the held
  // time.
  EXPECT_EQ(a->currentState(), "Idle");
  a->SetTrigger("Clicked");
  // 70 frames outlast the 60 of the roll, so both events fire once more.
  frames(70);
  EXPECT_EQ(die->finished, 2);
  EXPECT_EQ(die->sparks, 2);
}

TEST_F(AnimatorTest, ACornerDieThatHidesItselfInItsEventStopsCleanly) {
  GameObject* o = CreateObject("Dice_corner");
  auto* die = o->AddComponent<Die>();
  die->isCenter = false;
  Animator* a = DieAnimator(o);
  a->SetTrigger("Clicked");
  // Runs half a second past the end of the roll, so a second finishEvent or an error after the
  // object went inactive would be seen.
  frames(90);
  EXPECT_EQ(die->finished, 1);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(log().errorCount(), 0u);
}

TEST_F(AnimatorTest, LoopingStatesFireTheirEventsEveryLoopAndArgumentsReachTheMethod) {
  GameObject* o = CreateObject("walker");
  auto* die = o->AddComponent<Die>();
  auto* a = o->AddComponent<Animator>();
  // Half a second is 30 frames, with a step at the start and one at the middle of each loop.
  a->states = {{"Walk", 0.5f, true, "", {{0.0f, "step", 1}, {0.25f, "step", 2}}}};
  a->Restart();
  EXPECT_EQ(die->stepsHeard, (std::vector<int>{1})) << "an event at time 0 fires on entry";
  frames(61);  // a little over two loops
  EXPECT_EQ(die->stepsHeard, (std::vector<int>{1, 2, 1, 2, 1}));
  // Counts whole loops as well, 61 / 30 or about 2.03, while stateTime() wraps and stays below the
  // length.
  EXPECT_NEAR(a->normalizedTime(), 61.0f / 30.0f, 1e-3f);
  EXPECT_LT(a->stateTime(), 0.5f);
  a->speed = 0;
  frames(30);
  EXPECT_EQ(die->stepsHeard.size(), 5u);
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndNumbersChooseTheNextState) {
  auto* a = CreateObject("runner")->AddComponent<Animator>();
  a->states = {{"Stand", 1, true, "", {}}, {"Run", 1, true, "", {}}, {"Dead", 1, false, "", {}}};
  using C = AnimatorTransition::Condition;
  // The thresholds leave a gap: 0.6 starts the run, and only a speed below 0.1 ends it, so a value
  // between them changes nothing.
  a->transitions = {{"Stand", "Run", "Speed_f", C::Greater, 0.5f},
                    {"Run", "Stand", "Speed_f", C::Less, 0.1f},
                    {"", "Dead", "Death_b", C::IsTrue, 0}};
  a->Restart();
  a->SetFloat("Speed_f", 0.6f);
  frames(1);
  EXPECT_EQ(a->currentState(), "Run");
  a->SetFloat("Speed_f", 0.0f);
  frames(1);
  EXPECT_EQ(a->currentState(), "Stand");
  a->SetBool("Death_b", true);
  frames(5);
  EXPECT_EQ(a->currentState(), "Dead");
  EXPECT_GT(a->stateTime(), 0.0f) << "an any-state transition does not re-enter its own state";
  EXPECT_FALSE(a->Play("Fly"));
  // Run is 1 second long, so a start of 0.5 reads the same as seconds or as a share of the length.
  EXPECT_TRUE(a->Play("Run", 0.5f));
  EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsLogged) {
  auto* a = CreateObject("prop")->AddComponent<Animator>();
  a->states = {{"Spin", 0.1f, false, "", {{0.05f, "noSuchMethod", {}}}}};
  a->Restart();
  // Ten frames are about 0.17 s, enough to pass the event at 0.05 s.
  frames(10);
  EXPECT_TRUE(log().containsError("animation event 'noSuchMethod'"));
}
