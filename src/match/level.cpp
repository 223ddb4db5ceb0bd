/*
 * The experience grant takes its amount and discards it.
 */
#include "match/level.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level);

void Level::xpHandlerInGame(float amount) { (void)amount; }

}  // namespace game
