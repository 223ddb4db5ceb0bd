// The constraint solver of the current engine's 3D physics world.
//
// In every physics step Bullet's sequential-impulse solver sweeps over all joint rows and contact
// points of the awake bodies `iterations` times (10 unless set). Fewer sweeps cost less; joints
// and resting contacts then converge a little less within one step (a chain of joints stretches
// a little more under load, and takes a step or two longer to settle).
//
// With a `residualThreshold` above 0 a step stops sweeping early, after the first sweep that
// changed the rows' relative velocities by no more than the threshold (the sum over all rows of
// the squared change, in (m/s)^2). The last sweep allowed by `iterations` always ends the step;
// 0 (the default) runs every sweep.
//
// The settings belong to the engine's world, not to a scene: like the layer collision table they
// stay in force when another scene loads, until set again.
#pragma once

namespace engine {

struct SolverSettings {
  int iterations = 10;          // sweeps per physics step: 1 to 1000
  float residualThreshold = 0;  // (m/s)^2; 0 or more, finite
  bool operator==(const SolverSettings&) const = default;
};

// The current engine's solver settings.
SolverSettings GetSolverSettings();
// Hands the settings to the solver from the next physics step on. Values out of range are refused
// with one error line and change nothing; returns whether they were taken.
bool SetSolverSettings(const SolverSettings& settings);

}  // namespace engine
