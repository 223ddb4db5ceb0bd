// The solver setting of the physics world (see physics_solver.h).
#include "platform/physics_solver.h"

#include <string>

#include "platform/physics_internal.h"

namespace engine {

namespace {
constexpr int kMaxIterations = 1000;
}

int SolverIterations() { return physics().impl().solverInfo().m_numIterations; }

// Writes straight into the solver info that SolverIterations reads back. The bounds themselves are
// accepted: 1 and 1000 pass, while 0 and 1001 are refused before anything is written.
bool SetSolverIterations(int iterations) {
  physics_detail::PhysicsWorld& world = physics().impl();
  if (iterations < 1 || iterations > kMaxIterations) {
    world.log().error("physics: " + std::to_string(iterations) + " solver iterations refused: they are 1 to " +
                      std::to_string(kMaxIterations));
    return false;
  }
  world.solverInfo().m_numIterations = iterations;
  return true;
}

}  // namespace engine
