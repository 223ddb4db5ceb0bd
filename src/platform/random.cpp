/*
 * Turns one seed into repeatable integers, floats, points and rotations, all drawn from the state
 * that next() advances, so adding or dropping a draw changes the values later callers get.
 */
#include "platform/random.h"

#include <cmath>

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(std::uint64_t seed) {
  // The four words come from different inputs to a one-to-one mix, so at most one can be zero;
  // from an all-zero state next() would return 0 forever.
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::range(int lo, int hi) {
  if (lo == hi) return lo;
  // For range(5, 2) this is 3 + range(0, 3), giving 3, 4 or 5.
  if (hi < lo) return hi + 1 + range(0, lo - hi);  // (hi, lo]
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Lemire-free simple rejection keeps the draw uniform.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // Draws past the last full block are rejected: for span 10 the limit ends in 610, so each
  // remainder is equally likely.
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(next() >> 40) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    // A near-zero vector is redrawn, since it has no dependable direction to normalize.
    if (v.sqrMagnitude() > 1e-6f) return v.normalized();
  }
}

Quaternion Random::rotation() {
  return Quaternion::Euler(range(0.0f, 360.0f), range(0.0f, 360.0f), range(0.0f, 360.0f));
}

}  // namespace engine
