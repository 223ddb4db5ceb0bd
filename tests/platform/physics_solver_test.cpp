// The solver setting of the physics world: the default, refused values, and what the sweeps do to
// a chain of joints swinging under gravity.
#include <gtest/gtest.h>

#include <cmath>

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
  // A new engine, and with it a new world at the default settings.
  void freshEngine() {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{});
  }
};

TEST_F(PhysicsSolverTest, StartsAtTenSweepsAndRefusesValuesOutOfRange) {
  EXPECT_EQ(SolverIterations(), 10);
  ASSERT_TRUE(SetSolverIterations(6));
  EXPECT_EQ(SolverIterations(), 6);
  for (int refused : {0, -3, 1001}) {
    const std::size_t errors = log().errorCount();
    EXPECT_FALSE(SetSolverIterations(refused)) << refused;
    EXPECT_EQ(log().errorCount(), errors + 1) << "one line for " << refused;
    EXPECT_EQ(SolverIterations(), 6) << "nothing changed by " << refused;
  }
  EXPECT_TRUE(SetSolverIterations(1000));
  EXPECT_TRUE(SetSolverIterations(1));
}

TEST_F(PhysicsSolverTest, MoreSweepsHoldAJointChainTighter) {
  ASSERT_TRUE(SetSolverIterations(2));
  const float loose = chainStretch(40);
  freshEngine();
  ASSERT_TRUE(SetSolverIterations(40));
  const float tight = chainStretch(40);
  EXPECT_LT(tight, loose * 0.25f) << "2 sweeps: " << loose << " m, 40 sweeps: " << tight << " m";
  EXPECT_LT(tight, 0.1f) << "seven joints, 40 sweeps";
}

TEST_F(PhysicsSolverTest, TheSettingOutlastsASceneLoad) {
  ASSERT_TRUE(SetSolverIterations(7));
  SceneList::add("SolverEmpty", -1, [] { CreateObject("thing"); });
  ASSERT_TRUE(eng().scenes().loadNow("SolverEmpty"));
  EXPECT_EQ(SolverIterations(), 7);
}

}  // namespace
