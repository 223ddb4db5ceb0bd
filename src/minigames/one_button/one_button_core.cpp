/*
 * Pure arithmetic and name matching behind the core's templates; neither function touches the
 * scene.
 */
#include "minigames/one_button/one_button_core.h"

#include <algorithm>

namespace game::onebutton {

bool IsMuscleCar(std::string_view name) {
  return std::find(kCarNames.begin(), kCarNames.end(), name) != kCarNames.end();
}

// At x -100 a velocity of -40 becomes -28 and -20 stays; at x -130 -40 passes uncapped.
float CappedXVelocity(float x, float vx) { return x > kCapFromX && vx <= kCapSpeed ? kCapSpeed : vx; }

}  // namespace game::onebutton
