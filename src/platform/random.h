// The game's random source: seedable, the same sequence on every run for one seed.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { setSeed(seed); }
  void setSeed(std::uint64_t seed);

  // An integer in [lo, hi): lo included, hi excluded. With hi == lo the answer is lo; with
  // hi < lo the bounds swap roles: an integer in (hi, lo], hi excluded and lo included.
  int range(int lo, int hi);
  // A float in [a, b], both included, in either order of the bounds.
  float range(float a, float b);
  // A float in [0, 1].
  float value();
  Vector3 insideUnitSphere();
  Vector2 insideUnitCircle();
  Vector3 onUnitSphere();
  Quaternion rotation();

  std::uint64_t next();  // raw 64 bits

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
