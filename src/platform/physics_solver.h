// The constraint solver of the current engine's 3D physics world.
//
// In every physics step Bullet's sequential-impulse solver sweeps over all joint rows and contact
// points of the awake bodies a number of times (10 unless set). Fewer sweeps cost less; joints
// and resting contacts then converge a little less within one step (a chain of joints stretches
// a little more under load, and takes a step or two longer to settle).
//
// The setting belongs to the engine's world, not to a scene: like the layer collision table it
// stays in force when another scene loads, until set again.
#pragma once

namespace engine {

// The current engine's solver sweeps per physics step.
int SolverIterations();
// Sweeps per physics step from the next step on, 1 to 1000. A value out of range is refused with
// one error line and changes nothing; returns whether it was taken.
bool SetSolverIterations(int iterations);

}  // namespace engine
