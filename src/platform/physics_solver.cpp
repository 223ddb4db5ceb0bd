// The solver settings of the physics world (see physics_solver.h).
#include "platform/physics_solver.h"

#include <cmath>
#include <string>

#include "platform/physics_internal.h"

namespace engine {

namespace {
constexpr int kMaxIterations = 1000;
}

SolverSettings GetSolverSettings() {
  const btContactSolverInfo& info = physics().impl().solverInfo();
  return {info.m_numIterations, info.m_leastSquaresResidualThreshold};
}

bool SetSolverSettings(const SolverSettings& s) {
  physics_detail::PhysicsWorld& world = physics().impl();
  if (s.iterations < 1 || s.iterations > kMaxIterations || !std::isfinite(s.residualThreshold) ||
      s.residualThreshold < 0) {
    world.log().error("physics: solver settings of " + std::to_string(s.iterations) + " iterations and residual " +
                      FormatFloat(s.residualThreshold) + " refused: iterations are 1 to " +
                      std::to_string(kMaxIterations) + ", the residual finite and 0 or more");
    return false;
  }
  btContactSolverInfo& info = world.solverInfo();
  info.m_numIterations = s.iterations;
  info.m_leastSquaresResidualThreshold = s.residualThreshold;
  return true;
}

}  // namespace engine
