// Ray casts and overlap tests: layer masks, triggers, order, and what they see between steps.
#include <gtest/gtest.h>

#include "platform/physics.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class PhysicsQueryTest : public EngineTest {
 protected:
  // Three unit boxes on the x axis at x = 2, 4 and 6 on layers 0, 8 and 9, a trigger at x = 1
  // and a box on the ray-ignoring layer 2 at x = 3.
  void SetUp() override {
    // Creation order matters: the overlap test expects its lists in this order, which differs from
    // the order along the x axis (trigger, near, hidden, middle, far).
    near_ = box("near", {2, 0, 0}, 0);
    middle_ = box("middle", {4, 0, 0}, 8);
    far_ = box("far", {6, 0, 0}, 9);
    trigger_ = box("trigger", {1, 0, 0}, 0);
    trigger_->GetComponent<BoxCollider>()->isTrigger = true;
    hidden_ = box("hidden", {3, 0, 0}, kIgnoreRaycastLayer);
  }
  // The edge length is 0.5, so a box centred at x = 2 spans x = 1.75 to 2.25.
  GameObject* box(const std::string& name, Vector3 at, int layer) {
    GameObject* o = CreateObject(name);
    o->transform()->setPosition(at);
    o->setLayer(layer);
    o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    return o;
  }
  // Casts from the origin along +x, so the answer is the box with the smallest x that passes mask,
  // trigger choice and reach. Triggers are ignored by default, or the one at x = 1 would win on
  // every mask that holds layer 0.
  std::string firstHit(int mask, QueryTriggerInteraction q = QueryTriggerInteraction::Ignore, float reach = INFINITY) {
    RaycastHit hit;
    if (!Raycast({0, 0, 0}, {1, 0, 0}, &hit, reach, mask, q)) return "none";
    return hit.gameObject()->name();
  }
  GameObject *near_, *middle_, *far_, *trigger_, *hidden_;
};

TEST_F(PhysicsQueryTest, TheLayerMaskChoosesWhatARayCanHit) {
  struct Case {
    int mask;
    const char* expected;
  };
  // A mask of several layers gives the nearest box among them: 8 and 9 give x = 4, not 6. A mask
  // without bits hits nothing.
  const Case cases[] = {
      {kDefaultRaycastLayers, "near"},
      {LayerMask({8}), "middle"},
      {LayerMask({9}), "far"},
      {LayerMask({8, 9}), "middle"},
      {LayerMask({kIgnoreRaycastLayer}), "hidden"},
      {kAllLayers, "near"},
      {LayerMask({5}), "none"},
      {0, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(firstHit(c.mask), c.expected) << "mask " << c.mask;
}

TEST_F(PhysicsQueryTest, TriggersAreHitByChoice) {
  EXPECT_EQ(firstHit(kAllLayers, QueryTriggerInteraction::Collide), "trigger");
  EXPECT_EQ(firstHit(kAllLayers, QueryTriggerInteraction::Ignore), "near");
  // UseGlobal follows the world's setting, which starts out counting triggers; switching it off
  // turns the same query from trigger to near.
  EXPECT_EQ(firstHit(kAllLayers, QueryTriggerInteraction::UseGlobal), "trigger");
  physics().setQueriesHitTriggers(false);
  EXPECT_EQ(firstHit(kAllLayers, QueryTriggerInteraction::UseGlobal), "near");
}

TEST_F(PhysicsQueryTest, TheHitTellsWhereAndWhat) {
  RaycastHit hit;
  // The near face of the box at x = 2 lies at 2 - 0.25 = 1.75. The direction has length 2, and a
  // distance counted in direction lengths would be 0.875 instead.
  ASSERT_TRUE(Raycast({0, 0, 0}, {2, 0, 0}, &hit, 10, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 1.75f, 1e-3f) << "the direction need not be of unit length";
  EXPECT_NEAR(hit.point.x, 1.75f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_EQ(hit.collider.get(), near_->GetComponent<BoxCollider>());
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.transform.get(), near_->transform());
  EXPECT_EQ(firstHit(kAllLayers, QueryTriggerInteraction::Ignore, 1.7f), "none") << "out of reach";
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(Raycast({0, 0, 0}, {1, 0, 0}, nullptr, -1));
}

TEST_F(PhysicsQueryTest, RaycastAllGivesEveryHitNearestFirst) {
  auto hits = RaycastAll({0, 0, 0}, {1, 0, 0}, INFINITY, kAllLayers, QueryTriggerInteraction::Collide);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"trigger", "near", "hidden", "middle", "far"}));
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  EXPECT_EQ(RaycastAll({0, 0, 0}, {1, 0, 0}, INFINITY, LayerMask({8, 9})).size(), 2u);
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformChangesAndNewCollidersAtOnce) {
  // No step runs between the move and the query. The next box along the ray, at x = 3, is on the
  // layer the default mask leaves out, so middle answers.
  near_->transform()->setPosition({0, 10, 0});
  EXPECT_EQ(firstHit(kDefaultRaycastLayers), "middle");
  GameObject* wall = box("wall", {0.5f, 0, 0}, 0);
  EXPECT_EQ(firstHit(kDefaultRaycastLayers), "wall");
  wall->GetComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(firstHit(kDefaultRaycastLayers), "middle");
  // A body that moved in the last step is found where it is now.
  GameObject* ball = CreateObject("ball");
  ball->transform()->setPosition({1.5f, 5, 0});
  ball->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* rb = ball->AddComponent<Rigidbody>();
  // Without gravity the speed stays at 50 units a second, so a step of 0.02 s moves the ball 1
  // unit.
  rb->setUseGravity(false);
  rb->setVelocity({0, -50, 0});
  physics().fixedStep(0.02f);
  physics().fixedStep(0.02f);
  physics().fixedStep(0.02f);
  physics().fixedStep(0.02f);
  physics().fixedStep(0.02f);  // 5 units down: at the origin's height
  EXPECT_NEAR(ball->transform()->position().y, 0, 1e-3f);
  EXPECT_EQ(firstHit(kDefaultRaycastLayers), "ball");
}

TEST_F(PhysicsQueryTest, OverlapTestsListCollidersInCreationOrder) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject()->name());
    return out;
  };
  // The sphere spans x = 1.7 to 4.3: it meets near (up to 2.25), hidden and middle (from 3.75),
  // but not the trigger (up to 1.25) or far (from 5.75). The default mask takes the ray-ignoring
  // layer too.
  EXPECT_EQ(names(OverlapSphere({3, 0, 0}, 1.3f)), (std::vector<std::string>{"near", "middle", "hidden"}));
  EXPECT_EQ(names(OverlapSphere({3, 0, 0}, 1.3f, LayerMask({8}))), (std::vector<std::string>{"middle"}));
  EXPECT_EQ(names(OverlapSphere({1, 0, 0}, 0.1f, kAllLayers, QueryTriggerInteraction::Ignore)).size(), 0u);
  EXPECT_EQ(names(OverlapSphere({1, 0, 0}, 0.1f)), (std::vector<std::string>{"trigger"}));
  // A thin box turned by 90 degrees about y reaches along z, not x.
  EXPECT_TRUE(OverlapBox({4, 0, 1.5f}, {0.1f, 0.1f, 2}, Quaternion::identity()).size() == 1);
  // The sizes are half extents. Unturned, the box spans z = -0.5 to 3.5 and meets middle, whose
  // face is at z = 0.25; turned, it spans only z = 1.4 to 1.6.
  EXPECT_TRUE(OverlapBox({4, 0, 1.5f}, {0.1f, 0.1f, 2}, Quaternion::Euler(0, 90, 0)).empty());
  EXPECT_TRUE(CheckSphere({6, 0.4f, 0}, 0.2f));
  EXPECT_FALSE(CheckSphere({6, 0.6f, 0}, 0.2f));
  EXPECT_TRUE(OverlapSphere({0, 0, 0}, NAN).empty());
  EXPECT_TRUE(log().containsError("OverlapSphere"));
}

TEST_F(PhysicsQueryTest, ABodysCollidersAreHitWithTheirBody) {
  GameObject* o = CreateObject("body");
  o->transform()->setPosition({0, 0, 5});
  auto* rb = o->AddComponent<Rigidbody>();
  rb->setIsKinematic(true);
  GameObject* arm = CreateObject("arm", o->transform());
  arm->transform()->setLocalPosition({0, 0, 1});
  arm->setLayer(8);
  arm->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  RaycastHit hit;
  // The mask passes over the body's own box at z = 5 and takes the arm at z = 6. The collider's
  // object and the hit's transform differ here: the transform is the one of the object with the
  // Rigidbody.
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100, LayerMask({8})));
  EXPECT_EQ(hit.gameObject(), arm) << "the child collider of the compound, on its own layer";
  EXPECT_EQ(hit.rigidbody.get(), rb);
  EXPECT_EQ(hit.transform.get(), o->transform());
  ASSERT_TRUE(Raycast({0, 0, 0}, {0, 0, 1}, &hit, 100));
  EXPECT_EQ(hit.gameObject(), o);
}

TEST_F(PhysicsQueryTest, BadRaysAreRefusedWithALogLine) {
  EXPECT_FALSE(Raycast({NAN, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(RaycastAll({0, 0, 0}, {INFINITY, 0, 0}).empty());
  EXPECT_EQ(log().errorCount(), 2u);
}

}  // namespace
