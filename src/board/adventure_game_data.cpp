/*
 * Fills the static state for a new board game; a refused count returns before the first write, so
 * the previous state stays untouched.
 */
#include "board/adventure_game_data.h"

#include <string>

#include "platform/engine.h"

namespace game {

void AdventureGameData::initialize(int humans) {
  if (humans < 1 || humans > 4) {
    engine::log().error("board game: " + std::to_string(humans) + " players; a board game needs 1 to 4");
    return;
  }
  playerOrder.clear();
  newGame = true;
  bots = humans == 1;
  playerCount = bots ? 4 : humans;
  keys.assign(static_cast<std::size_t>(playerCount), 5);
}

}  // namespace game
