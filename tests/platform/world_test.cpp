/*
 * Exercises the engine's world: callback order, activation, destruction, references, cloning,
 * lookups and parenting. Small components write each callback into a string journal or bump
 * counters, and the tests step whole frames with frames(n), then compare the journal's order or
 * the counts. The journal comes from the fixture and components hold only a raw pointer to it, so
 * a test must set that pointer before the callbacks it wants recorded. Where Awake matters, the
 * component is therefore set up inside a scene builder or on an inactive object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::Recorder;

namespace {

// Gives the first position of s, or -1 when it is absent. The EXPECT_GE and EXPECT_GT checks below
// thus fail on a missing entry as well as on a misplaced one.
int IndexOf(const std::vector<std::string>& v, const std::string& s) {
  auto it = std::find(v.begin(), v.end(), s);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

class Early : public Component {
  ENGINE_COMPONENT(Early)
 public:
  // Not owned, and Update uses it without a null check, so it must be set before the first frame
  // runs.
  std::vector<std::string>* journal = nullptr;
  void Update() override { journal->push_back("early"); }
  // Order -100 places this class ahead of classes that declare no order, such as Late.
  static void Describe(Describer<Early>& d) { d.order(-100); }
};

class Late : public Component {
  ENGINE_COMPONENT(Late)
 public:
  std::vector<std::string>* journal = nullptr;
  void Update() override { journal->push_back("late"); }
};

// Uses a reference that may be missing; counts how far it got.
class Fragile : public Component {
  ENGINE_COMPONENT(Fragile)
 public:
  Ref<GameObject> target;
  // The two counters differ by the number of updates that broke off at the dereference between
  // them.
  int before = 0, after = 0;
  void Update() override {
    ++before;
    target->SetActive(true);  // throws when the target is gone
    ++after;
  }
  static void Describe(Describer<Fragile>& d) { d.field("target", &Fragile::target); }
};

// Holds one field for each case a clone must tell apart: plain values, a reference into the copied
// subtree, one out of it, one to the component itself, and a list mixing both kinds.
class Holder : public Component {
  ENGINE_COMPONENT(Holder)
 public:
  int count = 3;
  std::string text = "x";
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Holder> self;
  std::vector<Ref<GameObject>> list;
  // Left out of Describe on purpose: a clone starts with this initial 0, whatever the source
  // holds.
  int notDeclared = 0;
  static void Describe(Describer<Holder>& d) {
    d.field("count", &Holder::count)
        .field("text", &Holder::text)
        .field("inside", &Holder::inside)
        .field("outside", &Holder::outside)
        .field("self", &Holder::self)
        .field("list", &Holder::list);
  }
};

}  // namespace

TEST_F(EngineTest, SceneObjectsAllAwakeBeforeAnyStartAndStartBeforeFirstUpdate) {
  auto& j = journal;
  SceneList::add("LifecycleScene", -1, [&] {
    for (const char* n : {"a", "b"}) {
      // Awake runs only after the builder has returned, so the journal and label set here are in
      // place for the first callback.
      auto* r = CreateObject(n)->AddComponent<Recorder>();
      r->journal = &j;
      r->label = n;
    }
  });
  ASSERT_TRUE(eng().scenes().loadNow("LifecycleScene"));
  // Loading alone gives each object Awake directly followed by OnEnable, one object after the
  // other. Start is not among the entries yet; it comes with the first frame.
  EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  frames(1);
  // The last object's Start must precede the first object's Update, so all starts are done before
  // any update.
  EXPECT_LT(IndexOf(j, "b:Start"), IndexOf(j, "a:Update"));
  EXPECT_GE(IndexOf(j, "a:Start"), 0);
}

TEST_F(EngineTest, InactiveObjectsGetNoCallbacksUntilActivated) {
  auto& j = journal;
  GameObject* parent = CreateObject("parent");
  // Deactivated before the child gets its component, which holds Awake back until the journal and
  // label are set.
  parent->SetActive(false);
  GameObject* child = CreateObject("child", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->journal = &j;
  r->label = "c";
  frames(2);
  EXPECT_TRUE(j.empty());
  // The child's own flag stays true under an inactive parent; only the state derived from the
  // hierarchy turns false.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  // No frame runs between the activation and this check, so Awake and OnEnable happen inside
  // SetActive itself.
  EXPECT_EQ(j, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  frames(1);
  // Awake is at 0 and OnEnable at 1, so Start is the next entry.
  EXPECT_EQ(IndexOf(j, "c:Start"), 2);
  parent->SetActive(false);
  EXPECT_EQ(j.back(), "c:OnDisable");
  // Two further frames must leave the size unchanged, which shows that deactivation stops the
  // updates too.
  std::size_t n = j.size();
  frames(2);
  EXPECT_EQ(j.size(), n);
}

TEST_F(EngineTest, DisabledComponentIsAwakeButNotStartedOrUpdated) {
  auto& j = journal;
  GameObject* o = CreateObject("o");
  // Kept inactive during the set-up, so that Awake is recorded and finds the component already
  // disabled.
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  r->journal = &j;
  r->label = "r";
  r->setEnabled(false);
  o->SetActive(true);
  frames(2);
  // Awake needs only an active object; OnEnable, Start and Update also wait for the component to
  // be enabled.
  EXPECT_EQ(j, (std::vector<std::string>{"r:Awake"}));
  r->setEnabled(true);
  frames(1);
  EXPECT_EQ(IndexOf(j, "r:OnEnable"), 1);
  EXPECT_EQ(IndexOf(j, "r:Start"), 2);
  EXPECT_GT(IndexOf(j, "r:Update"), 2);
}

TEST_F(EngineTest, ExecutionOrderPutsAClassFirstWhateverTheCreationOrder) {
  auto& j = journal;
  // Late is created first, so only the declared order can bring "early" to the front.
  CreateObject("l")->AddComponent<Late>()->journal = &j;
  CreateObject("e")->AddComponent<Early>()->journal = &j;
  frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"early", "late"}));
}

// A class set up early (a negative execution order) is created and enabled before the others of a
// loaded scene too, wherever the scene puts it; classes of one order keep the scene's order.
class EarlySetUp : public Recorder {
  ENGINE_COMPONENT(EarlySetUp)
 public:
  static void Describe(Describer<EarlySetUp>& d) { d.order(-50); }
};

TEST_F(EngineTest, ExecutionOrderHoldsForCreatedAndEnabledOfALoadedScene) {
  auto& j = journal;
  SceneList::add("OrderScene", -1, [&] {
    auto* a = CreateObject("a")->AddComponent<Recorder>();
    GameObject* holder = CreateObject("holder");
    // Sits one level down, which shows that the order reaches across the hierarchy and not just
    // over root objects.
    auto* child = CreateObject("child", holder->transform())->AddComponent<EarlySetUp>();
    auto* b = CreateObject("b")->AddComponent<Recorder>();
    auto* early = CreateObject("early")->AddComponent<EarlySetUp>();
    // Only the first pair spells out its type; the others convert to it, which also turns the
    // EarlySetUp pointers into Recorder pointers.
    for (auto [r, label] : {std::pair<Recorder*, const char*>{a, "a"}, {child, "child"}, {b, "b"}, {early, "early"}}) {
      r->journal = &j;
      r->label = label;
    }
  });
  ASSERT_TRUE(eng().scenes().loadNow("OrderScene"));
  // The two classes of order -50 come first, child before early as the scene has them, then a and
  // b in their own scene order.
  EXPECT_EQ(j, (std::vector<std::string>{"child:Awake", "child:OnEnable", "early:Awake", "early:OnEnable", "a:Awake",
                                         "a:OnEnable", "b:Awake", "b:OnEnable"}));
  frames(1);
  EXPECT_LT(IndexOf(j, "early:Start"), IndexOf(j, "a:Start"));
}

TEST_F(EngineTest, MissingReferenceIsLoggedTheStepStopsAndTheGameGoesOn) {
  GameObject* target = CreateObject("target");
  auto* f = CreateObject("f")->AddComponent<Fragile>();
  f->target = target;
  auto& j = journal;
  auto* r = CreateObject("r")->AddComponent<Recorder>();
  r->journal = &j;
  frames(1);
  EXPECT_EQ(f->after, 1);
  Destroy(target);
  EXPECT_TRUE(static_cast<bool>(f->target));  // deferred to the end of the frame
  frames(1);
  EXPECT_FALSE(static_cast<bool>(f->target));
  frames(2);
  // Frame by frame, before/after go 1/1, then 2/2 in the frame of the destroy, then 3/2 and 4/2
  // once the target is gone. The component is still called each frame after a failure.
  EXPECT_EQ(f->before, 4);
  EXPECT_EQ(f->after, 2);  // the destroy frame still saw its target
  EXPECT_TRUE(log().containsError("Update of Fragile on \"f\" stopped"));
  // The recorder has no label, so its entries begin with the colon; four frames give at least four
  // of them.
  EXPECT_GE(std::count(j.begin(), j.end(), ":Update"), 4);  // others run on
}

TEST_F(EngineTest, StaleReferenceNeverReachesANewObjectInTheSameSlot) {
  GameObject* a = CreateObject("a");
  Ref<GameObject> ref(a);
  // Takes effect at once, unlike Destroy, so the slot is free before the next objects are created.
  world().destroyImmediate(a);
  // The freed registry slot is reused by the next objects.
  std::vector<GameObject*> fresh;
  for (int i = 0; i < 4; ++i) fresh.push_back(CreateObject("n"));
  // A stale reference reads as null through get(), while using it with the arrow throws.
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_THROW(ref->name(), MissingReferenceError);
}

TEST_F(EngineTest, DestroyIsDeferredIdempotentAndCanWait) {
  auto& j = journal;
  GameObject* o = CreateObject("o");
  auto* r = o->AddComponent<Recorder>();
  r->journal = &j;
  r->label = "o";
  frames(1);
  Destroy(o);
  // A second request while the first is pending must add nothing: OnDestroy is counted once below.
  Destroy(o);
  EXPECT_EQ(Find("o"), o);  // still there until the frame ends
  frames(1);
  EXPECT_EQ(Find("o"), nullptr);
  EXPECT_EQ(std::count(j.begin(), j.end(), "o:OnDestroy"), 1);

  GameObject* later = CreateObject("later");
  Ref<GameObject> lr(later);
  eng().time().setTimeScale(2.0f);
  Destroy(later, 1.0f);  // one scaled second: half a real second at scale 2
  // At 1/60 s a frame and scale 2, 29 frames make about 0.97 scaled seconds, just short of the
  // delay; two more make about 1.03 and pass it.
  frames(29);
  EXPECT_TRUE(static_cast<bool>(lr));
  frames(2);
  EXPECT_FALSE(static_cast<bool>(lr));
}

TEST_F(EngineTest, CloneCopiesDeclaredFieldsAndRemapsReferencesInsideTheSubtree) {
  GameObject* outside = CreateObject("outside");
  GameObject* src = CreateObject("src");
  src->setTag("Player");
  src->setLayer(8);
  GameObject* kid = CreateObject("kid", src->transform());
  GameObject* hidden = CreateObject("hidden", src->transform());
  hidden->SetActive(false);
  auto* h = src->AddComponent<Holder>();
  // These values differ from the initial ones, so a clone that merely kept its defaults would
  // fail.
  h->count = 7;
  h->text = "seven";
  h->inside = kid;
  h->outside = outside;
  h->self = h;
  h->list = {kid, outside};
  h->notDeclared = 5;

  GameObject* copy = Instantiate(*src, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(copy->name(), "src(Clone)");
  EXPECT_EQ(copy->tag(), "Player");
  EXPECT_EQ(copy->layer(), 8);
  EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(hc->count, 7);
  EXPECT_EQ(hc->text, "seven");
  EXPECT_EQ(hc->notDeclared, 0);
  // Looked up under the copy, because the source's child has the same name.
  GameObject* kidCopy = copy->transform()->Find("kid")->gameObject();
  EXPECT_NE(kidCopy, kid);
  // References into the subtree move to the copied counterpart, while those leading out of it keep
  // their target; the list follows the same rule for each element.
  EXPECT_EQ(hc->inside.get(), kidCopy);
  EXPECT_EQ(hc->outside.get(), outside);
  EXPECT_EQ(hc->self.get(), hc);
  // Stops the test here if the size is wrong, as the next lines index into the list.
  ASSERT_EQ(hc->list.size(), 2u);
  EXPECT_EQ(hc->list[0].get(), kidCopy);
  EXPECT_EQ(hc->list[1].get(), outside);
  Transform* hiddenCopy = copy->transform()->Find("hidden");
  ASSERT_NE(hiddenCopy, nullptr);
  EXPECT_FALSE(hiddenCopy->gameObject()->activeSelf());
}

TEST_F(EngineTest, LookupsByNameTagAndPath) {
  GameObject* first = CreateObject("same");
  first->SetActive(false);
  GameObject* second = CreateObject("same");
  GameObject* root = CreateObject("root");
  GameObject* mid = CreateObject("mid", root->transform());
  GameObject* leaf = CreateObject("leaf", mid->transform());
  mid->SetActive(false);
  for (GameObject* o : {first, second, leaf}) o->setTag("T");

  EXPECT_EQ(Find("same"), second);  // inactive ones are not seen
  EXPECT_EQ(Find("leaf"), nullptr);
  EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());  // children: inactive too
  EXPECT_EQ(root->transform()->Find("mid/nothing"), nullptr);
  // The first is inactive itself and leaf sits under the inactive mid, which leaves only second.
  EXPECT_EQ(FindGameObjectsWithTag("T"), (std::vector<GameObject*>{second}));
  mid->SetActive(true);
  first->SetActive(true);
  EXPECT_EQ(Find("same"), first);
  // Results follow creation order, not activation order: mid was switched on before first, yet
  // first leads.
  EXPECT_EQ(FindGameObjectsWithTag("T"), (std::vector<GameObject*>{first, second, leaf}));
  EXPECT_EQ(Find("root/mid/leaf"), leaf);
  // Root has a single child, so index 3 is out of range and throws instead of returning null.
  EXPECT_THROW(root->transform()->GetChild(3), IndexError);
}

TEST_F(EngineTest, ParentingKeepsWorldPoseAndRefusesCycles) {
  GameObject* p = CreateObject("p");
  p->transform()->setPosition({10, 0, 0});
  p->transform()->setRotation(Quaternion::Euler(0, 90, 0));
  p->transform()->setLocalScale({2, 2, 2});
  GameObject* c = CreateObject("c");
  c->transform()->setPosition({10, 0, 5});
  c->transform()->SetParent(p->transform());
  Vector3 w = c->transform()->position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.z, 5, 1e-4);
  // The world scale stays 1 under a parent of scale 2, so the local scale must have become 0.5.
  EXPECT_NEAR(c->transform()->lossyScale().x, 1, 1e-5);
  // c is already a child of p, so this would close a loop; the call is refused with a logged error
  // and p stays a root.
  p->transform()->SetParent(c->transform());
  EXPECT_EQ(p->transform()->parent(), nullptr);
  EXPECT_TRUE(log().containsError("child of itself"));
}

// The per-frame callbacks go only to classes that override them; a subclass without a type table
// of its own, whose class table says "none", still gets every one it overrides.
namespace {
class Quiet : public Component {
  ENGINE_COMPONENT(Quiet)
};
class QuietButLate : public Quiet {
 public:
  int late = 0, fixed = 0;
  void LateUpdate() override { ++late; }
  void FixedUpdate() override { ++fixed; }
};
}  // namespace

TEST_F(EngineTest, FrameCallbacksReachTheClassesThatOverrideThem) {
  EXPECT_EQ(Quiet::staticType().frameCallbacks, 0u);
  EXPECT_EQ(Late::staticType().frameCallbacks, unsigned{TypeInfo::kUpdate});
  EXPECT_EQ(Recorder::staticType().frameCallbacks, unsigned{TypeInfo::kEveryFrameCallback});
  // A subclass of Recorder inherits its overrides.
  EXPECT_EQ(EarlySetUp::staticType().frameCallbacks, unsigned{TypeInfo::kEveryFrameCallback});

  GameObject* o = CreateObject("o");
  o->AddComponent<Quiet>();
  auto* sub = o->AddComponent<QuietButLate>();
  auto* rec = o->AddComponent<Recorder>();
  rec->journal = &journal;
  rec->label = "r";
  frames(6);
  EXPECT_EQ(sub->late, 6);
  // Six frames make 0.1 s, or five steps of 0.02 s; the bound of 4 allows for rounding in the
  // accumulated time.
  EXPECT_GE(sub->fixed, 4);  // 0.02 s steps in 1/60 s frames
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:Update"), 6);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:LateUpdate"), 6);
  // Compared with the other component's count, not a number, since both must see the same fixed
  // steps.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:FixedUpdate"), sub->fixed);
}
