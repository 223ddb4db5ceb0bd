#include <gtest/gtest.h>

#include "platform/engine.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Routines : public Component {
  ENGINE_COMPONENT(Routines)
 public:
  std::vector<std::string> j;
  int ticks = 0;
  bool flag = false;

  Routine countNum() {
    j.push_back("count:first");
    co_await WaitForSeconds(1.0);
    j.push_back("count:second");
  }
  Routine tickNum(int every) {
    for (;;) {
      ++ticks;
      for (int i = 0; i < every; ++i) co_await NextFrame();
    }
  }
  Routine zeroNum() {
    j.push_back("zero:first@" + std::to_string(time().frameCount()));
    co_await WaitForSeconds(0);
    j.push_back("zero:second@" + std::to_string(time().frameCount()));
  }
  Routine brokenNum() {
    j.push_back("broken:first");
    co_await NextFrame();
    throw MissingReferenceError("gone");
  }
  Routine childNum() {
    j.push_back("child:first");
    co_await WaitForSeconds(0.5);
    j.push_back("child:end");
  }
  Routine parentNum() {
    j.push_back("parent:first");
    co_await childNum();
    j.push_back("parent:after-child");
  }
  Routine untilNum() {
    co_await WaitUntil([this] { return flag; });
    j.push_back("until:done");
  }
  Routine endOfFrameNum() {
    co_await WaitForEndOfFrame();
    j.push_back("eof@" + std::to_string(time().frameCount()));
  }
  Routine starterNum() {
    co_await NextFrame();
    // Started inside the resume pass: must not run its second step in this same pass.
    StartCoroutine("zeroNum");
  }
  Routine greetNum(std::string who) {
    j.push_back("greet:" + who);
    co_return;
  }
  void ping() { j.push_back("ping@" + std::to_string(time().frameCount())); }

  static void Describe(Describer<Routines>& d) {
    d.method("countNum", &Routines::countNum)
        .method("tickNum", &Routines::tickNum)
        .method("zeroNum", &Routines::zeroNum)
        .method("brokenNum", &Routines::brokenNum)
        .method("parentNum", &Routines::parentNum)
        .method("untilNum", &Routines::untilNum)
        .method("endOfFrameNum", &Routines::endOfFrameNum)
        .method("starterNum", &Routines::starterNum)
        .method("greetNum", &Routines::greetNum)
        .method("ping", &Routines::ping);
  }
};

// Notes the phase of the frame it is in, and runs a routine that goes from one kind of wait to
// another, noting where each wait ended.
class Phases : public Component {
  ENGINE_COMPONENT(Phases)
 public:
  std::string phase = "outside";
  std::vector<std::string> j;
  void FixedUpdate() override { phase = "fixed"; }
  void Update() override { phase = "update"; }
  void LateUpdate() override { phase = "late"; }
  void note(const char* wait) { j.push_back(std::string(wait) + ":" + phase + "@" + std::to_string(time().frameCount())); }
  Routine mixedNum() {
    for (int round = 0; round < 2; ++round) {
      co_await WaitForEndOfFrame();
      note("end");
      co_await WaitForFixedUpdate();
      note("step");
      co_await NextFrame();
      note("next");
      co_await WaitForEndOfFrame();
      note("end");
      co_await WaitForSeconds(0.05);
      note("seconds");
      co_await WaitForFixedUpdate();
      note("step");
    }
  }
  static void Describe(Describer<Phases>& d) { d.method("mixedNum", &Phases::mixedNum); }
};

// Starts a routine of its neighbour while it is torn down.
class StartsOnDestroy : public Component {
  ENGINE_COMPONENT(StartsOnDestroy)
 public:
  Routines* other = nullptr;
  void OnDestroy() override { other->StartCoroutine("tickNum", 1); }
  static void Describe(Describer<StartsOnDestroy>&) {}
};

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() {
    obj = CreateObject("host");
    r = obj->AddComponent<Routines>();
  }
  GameObject* obj;
  Routines* r;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
  r->StartCoroutine("countNum");
  EXPECT_EQ(r->j, (std::vector<std::string>{"count:first"}));
  r->StartCoroutine("greetNum", std::string("Blue"));
  EXPECT_EQ(r->j.back(), "greet:Blue");
}

TEST_F(RoutineTest, ScaledWaitFollowsTheTimeScaleAndZeroFreezesIt) {
  eng().time().setTimeScale(2.0f);
  r->StartCoroutine("countNum");
  frames(29);  // 29/60 real s = 0.967 scaled s
  EXPECT_EQ(r->j.size(), 1u);
  frames(1);   // 1.0 scaled s
  EXPECT_EQ(r->j.back(), "count:second");

  eng().time().setTimeScale(0.0f);
  r->StartCoroutine("countNum");
  frames(600);
  EXPECT_EQ(r->j.back(), "count:first");
}

// A routine started between frames counts as started in the frame about to run.
TEST_F(RoutineTest, WaitOfZeroResumesOnTheNextFrameNeverTheSame) {
  frames(3);
  r->StartCoroutine("zeroNum");
  frames(1);
  EXPECT_EQ(r->j, (std::vector<std::string>{"zero:first@3"}));
  frames(1);
  EXPECT_EQ(r->j.back(), "zero:second@4");
  // Started from within the routine pass: its second step waits for the next frame's pass.
  r->j.clear();
  r->StartCoroutine("starterNum");
  frames(2);
  EXPECT_EQ(r->j, (std::vector<std::string>{"zero:first@6"}));
  frames(1);
  EXPECT_EQ(r->j.back(), "zero:second@7");
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnThatComponentOnly) {
  auto* other = CreateObject("other")->AddComponent<Routines>();
  r->StartCoroutine("tickNum", 1);
  r->StartCoroutine("tickNum", 1);
  r->StartCoroutine("countNum");
  other->StartCoroutine("tickNum", 1);
  frames(2);
  EXPECT_EQ(r->ticks, 4);
  r->StopCoroutine("tickNum");
  r->StopCoroutine("noSuchRoutine");  // does nothing
  frames(2);
  EXPECT_EQ(r->ticks, 4);
  EXPECT_EQ(other->ticks, 4);
  frames(60);
  EXPECT_EQ(r->j.back(), "count:second");  // the other name runs on
  EXPECT_FALSE(log().containsError("noSuchRoutine"));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesDisablingDoesNotAndInactiveHostsRefuse) {
  r->StartCoroutine("tickNum", 1);
  r->setEnabled(false);
  frames(2);
  EXPECT_EQ(r->ticks, 2);
  obj->SetActive(false);
  obj->SetActive(true);
  frames(2);
  EXPECT_EQ(r->ticks, 2);
  obj->SetActive(false);
  Coroutine c = r->StartCoroutine("tickNum", 1);
  EXPECT_FALSE(static_cast<bool>(c));
  EXPECT_TRUE(log().containsError("its object is inactive"));
}

// An object asked to go within this frame is still active: a routine starts on it (a contact it
// hears before it goes may start one) and ends when it goes; while it is torn down none starts.
TEST_F(RoutineTest, AnObjectWhoseDestroyIsPendingStartsRoutinesThatEndWithIt) {
  auto* watcher = obj->AddComponent<StartsOnDestroy>();
  watcher->other = r;
  Destroy(obj);
  EXPECT_TRUE(obj->destroyPending());
  Coroutine c = r->StartCoroutine("tickNum", 1);
  ASSERT_TRUE(static_cast<bool>(c));
  EXPECT_EQ(r->ticks, 1) << "the first step runs at once";
  EXPECT_TRUE(c.running());
  EXPECT_FALSE(log().containsError("cannot start"));
  const ObjectId id = obj->id();
  frames(1);
  EXPECT_EQ(Object::resolve(id), nullptr);
  EXPECT_FALSE(c.running()) << "it went with its object";
  EXPECT_TRUE(log().containsError("it is being destroyed"));
}

TEST_F(RoutineTest, AnErrorInAStepEndsOnlyThatRoutine) {
  r->StartCoroutine("brokenNum");
  r->StartCoroutine("tickNum", 1);
  frames(3);
  EXPECT_TRUE(log().containsError("routine 'brokenNum' of Routines on \"host\" stopped: gone"));
  EXPECT_EQ(r->ticks, 3);
}

TEST_F(RoutineTest, NestedRoutineConditionEndOfFrameAndUnknownNames) {
  r->StartCoroutine("parentNum");
  EXPECT_EQ(r->j, (std::vector<std::string>{"parent:first", "child:first"}));
  frames(40);
  EXPECT_EQ(r->j.back(), "parent:after-child");

  r->StartCoroutine("untilNum");
  frames(3);
  EXPECT_NE(r->j.back(), "until:done");
  r->flag = true;
  frames(1);
  EXPECT_EQ(r->j.back(), "until:done");

  frames(1);
  std::uint64_t f = time().frameCount();
  r->StartCoroutine("endOfFrameNum");
  frames(1);
  EXPECT_EQ(r->j.back(), "eof@" + std::to_string(f));

  EXPECT_FALSE(static_cast<bool>(r->StartCoroutine("missing")));
  EXPECT_TRUE(log().containsError("no routine named 'missing'"));
  EXPECT_FALSE(static_cast<bool>(r->StartCoroutine("greetNum", 3)));
  EXPECT_TRUE(log().containsError("takes a string"));
}

// Each wait ends in its own pass of the frame, however the waits of one routine follow each other:
// end of frame after LateUpdate, a physics step right after the step's FixedUpdate, the next frame
// and timed waits in the pass after Update.
TEST_F(RoutineTest, EachKindOfWaitEndsInItsOwnPassWhateverCameBefore) {
  auto* p = CreateObject("phases")->AddComponent<Phases>();
  frames(1);
  const std::uint64_t f = time().frameCount();
  p->StartCoroutine("mixedNum");
  frames(30);
  ASSERT_EQ(p->j.size(), 12u);
  std::uint64_t last = f;
  for (std::size_t i = 0; i < p->j.size(); ++i) {
    SCOPED_TRACE(p->j[i]);
    const std::string& e = p->j[i];
    const std::string wait = e.substr(0, e.find(':'));
    const std::string phase = e.substr(e.find(':') + 1, e.find('@') - e.find(':') - 1);
    const std::uint64_t at = std::stoull(e.substr(e.find('@') + 1));
    const char* expected = wait == "end" ? "late" : wait == "step" ? "fixed" : "update";
    EXPECT_EQ(phase, expected);
    // An end of frame comes in the frame it was asked in (the first frame, for the first one,
    // asked between frames); every other wait goes on into a later frame.
    if (wait == "end") EXPECT_EQ(at, last);
    else EXPECT_GT(at, last) << "ended in the frame it was asked in";
    last = at;
  }
  EXPECT_EQ(log().errorCount(), 0u);
}

TEST_F(RoutineTest, DestroyAndSceneLoadEndRoutines) {
  r->StartCoroutine("tickNum", 1);
  Destroy(obj);
  frames(3);
  EXPECT_EQ(eng().scheduler().runningCount(), 0u);

  SceneList::add("RoutineScene", -1, [] { CreateObject("x"); });
  auto* again = CreateObject("again")->AddComponent<Routines>();
  again->StartCoroutine("tickNum", 1);
  eng().scenes().loadScene("RoutineScene");
  frames(1);
  EXPECT_EQ(eng().scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, InvokeCallsByNameLaterAndCanBeCancelled) {
  frames(1);
  r->Invoke("ping", 0.5f);
  frames(10);
  EXPECT_TRUE(r->j.empty());
  frames(21);
  ASSERT_EQ(r->j.size(), 1u);
  EXPECT_EQ(r->j[0], "ping@30");
  r->Invoke("ping", 0.1f);
  EXPECT_TRUE(r->IsInvoking("ping"));
  r->CancelInvoke("ping");
  frames(20);
  EXPECT_EQ(r->j.size(), 1u);
}
