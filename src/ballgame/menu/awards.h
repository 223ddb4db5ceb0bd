// The flight shapes of the ball game's coin and experience sprites: eight waypoint lists in the
// widget root's space, all from its origin to (500, 290, 0), some with a randomly placed bend.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/random.h"

namespace game::ballgame {

inline constexpr int kFlightShapes = 8;
// Shape `shape` (0 to 7) with its random values drawn from `random`, x before y.
std::vector<engine::Vector3> FlightPath(int shape, engine::Random& random);

}  // namespace game::ballgame
