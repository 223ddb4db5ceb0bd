// The random source of the dressing (the bots' hats, outfits and uniforms). It starts from the
// game's random state without drawing from it, so dressing a scene varies from match to match
// but leaves the play's own sequence of draws as it was.
#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace game::fitting {

// A source seeded from a copy of the game's current random state and `salt` (one per user, so
// two dressers of one scene do not draw alike).
inline engine::Random DressingRandom(std::uint64_t salt) {
  engine::Random copy = engine::random();
  return engine::Random(copy.next() ^ (salt * 0x9e3779b97f4a7c15ull));
}

}  // namespace game::fitting
