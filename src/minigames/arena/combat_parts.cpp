/*
 * Registers three scene components and implements the line drawer's checked write, which replaces
 * an existing point and never lengthens the line.
 */
#include "minigames/arena/combat_parts.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LineDrawer);
ENGINE_REGISTER_COMPONENT(BarMesh);
ENGINE_REGISTER_COMPONENT(CharacterSkin);

void LineDrawer::SetPosition(int index, engine::Vector3 p) {
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
    engine::log().error(describe() + ": no point " + std::to_string(index) + " on the line");
    return;
  }
  points[static_cast<std::size_t>(index)] = p;
}

}  // namespace game
