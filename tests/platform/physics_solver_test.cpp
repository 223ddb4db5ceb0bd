// The solver settings of the physics world: defaults, refused values, and what the sweeps do to a
// chain of joints hanging under gravity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics.h"
#include "platform/physics_solver.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class PhysicsSolverTest : public EngineTest {
 protected:
  // Six heavy links after a light one, laid out level along z from a hinge on the world at the
  // origin, each on a hinge at its near end; released, the chain swings down. Returns how far the
  // links' near ends have come off the far ends of the links before them (the first off the
  // origin) after `steps` steps, summed: the joints' stretch, which more sweeps keep smaller.
  float chainStretch(int steps) {
    Rigidbody* before = nullptr;
    for (int i = 0; i < 7; ++i) {
      GameObject* o = CreateObject("link" + std::to_string(i));
      o->transform()->setPosition({0, 0, 0.5f + static_cast<float>(i)});
      o->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.9f};
      auto* rb = o->AddComponent<Rigidbody>();
      rb->setMass(i == 0 ? 1.0f : 10.0f);
      auto* hinge = o->AddComponent<HingeJoint>();
      hinge->axis = {1, 0, 0};
      hinge->anchor = {0, 0, -0.5f};
      hinge->connectedBody = before;
      before = rb;
    }
    for (int i = 0; i < steps; ++i) physics().fixedStep(0.02f);
    float stretch = 0;
    Vector3 farEnd;  // of the link before; the world's hinge at the origin for the first
    for (int i = 0; i < 7; ++i) {
      const Transform* t = engine::Find("link" + std::to_string(i))->transform();
      stretch += Vector3::Distance(t->TransformPoint({0, 0, -0.5f}), farEnd);
      farEnd = t->TransformPoint({0, 0, 0.5f});
    }
    return stretch;
  }
  float lastLinkY() { return engine::Find("link6")->transform()->position().y; }
  // A new engine, and with it a new world at the default settings.
  void freshEngine() {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{});
  }
};

TEST_F(PhysicsSolverTest, StartsAtTenSweepsAndRefusesValuesOutOfRange) {
  EXPECT_EQ(GetSolverSettings(), (SolverSettings{10, 0}));
  ASSERT_TRUE(SetSolverSettings({6, 1e-4f}));
  EXPECT_EQ(GetSolverSettings(), (SolverSettings{6, 1e-4f}));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const SolverSettings refused[] = {{0, 0}, {-3, 0}, {1001, 0}, {6, -1e-6f}, {6, nan}, {6, inf}};
  for (const SolverSettings& s : refused) {
    const std::size_t errors = log().errorCount();
    EXPECT_FALSE(SetSolverSettings(s)) << s.iterations << " / " << s.residualThreshold;
    EXPECT_EQ(log().errorCount(), errors + 1) << "one line for " << s.iterations << " / " << s.residualThreshold;
    EXPECT_EQ(GetSolverSettings(), (SolverSettings{6, 1e-4f})) << "nothing changed";
  }
  EXPECT_TRUE(SetSolverSettings({1000, 0}));
  EXPECT_TRUE(SetSolverSettings({1, 0}));
}

TEST_F(PhysicsSolverTest, MoreSweepsHoldAJointChainTighter) {
  ASSERT_TRUE(SetSolverSettings({2, 0}));
  const float loose = chainStretch(40);
  freshEngine();
  ASSERT_TRUE(SetSolverSettings({40, 0}));
  const float tight = chainStretch(40);
  EXPECT_LT(tight, loose * 0.25f) << "2 sweeps: " << loose << " m, 40 sweeps: " << tight << " m";
  EXPECT_LT(tight, 0.1f) << "seven joints, 40 sweeps";
}

TEST_F(PhysicsSolverTest, AResidualThresholdEndsTheSweepsOnceTheyChangeLittle) {
  // A threshold no sweep can stay above stops every step after its first sweep: the chain moves
  // exactly as with one sweep, whatever the iterations allow.
  ASSERT_TRUE(SetSolverSettings({1, 0}));
  chainStretch(20);
  const float oneSweep = lastLinkY();
  freshEngine();
  ASSERT_TRUE(SetSolverSettings({50, 1e9f}));
  chainStretch(20);
  EXPECT_EQ(lastLinkY(), oneSweep);
  // A threshold of 0 runs all fifty.
  freshEngine();
  ASSERT_TRUE(SetSolverSettings({50, 0}));
  chainStretch(20);
  EXPECT_NE(lastLinkY(), oneSweep);
}

TEST_F(PhysicsSolverTest, TheSettingsOutlastASceneLoad) {
  ASSERT_TRUE(SetSolverSettings({7, 0.5f}));
  SceneList::add("SolverEmpty", -1, [] { CreateObject("thing"); });
  ASSERT_TRUE(eng().scenes().loadNow("SolverEmpty"));
  EXPECT_EQ(GetSolverSettings(), (SolverSettings{7, 0.5f}));
}

}  // namespace
