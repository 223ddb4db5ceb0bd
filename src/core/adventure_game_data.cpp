/*
 * Sets up, clears and checks the board state, which lives in static vectors shared by everything
 * that touches the board. initialize clears first and then sizes each vector to the resulting pawn
 * count; ready tells whether the vectors it checks still agree with that count. isCompleteOrder
 * stands apart: it judges a vector passed in and touches no shared state.
 */
#include "core/adventure_game_data.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"

namespace game {

std::string pathCode::text() const {
  return "(" + std::to_string(listID) + ", " + std::to_string(forkID) + ", " + std::to_string(tileID) + ")";
}

void AdventureGameData::initialize(int _playerCount) {
  resetData();
  if (_playerCount < 1 || _playerCount > 4) {
    engine::log().error("board game: a player count of " + std::to_string(_playerCount) +
                        " is outside 1 to 4; one human with three bots plays");
    _playerCount = 1;
  }
  if (_playerCount == 1) {
    hasBots = true;
    playerCount = 4;
  } else {
    // resetData leaves hasBots alone, so without this line a value of true from an earlier game
    // would carry over.
    hasBots = false;
    playerCount = _playerCount;
  }
  const auto n = static_cast<std::size_t>(playerCount);
  playerCoords.assign(n, engine::Vector3{});
  playerPathCodes.assign(n, std::nullopt);
  playerKeys.assign(n, 5);
  playerTropies.assign(n, 0);
  // All zeros repeats index 0, so isCompleteOrder rejects this order until a real one is written.
  playerOrder.assign(n, 0);
  diceDatas.assign(n, 0);
}

void AdventureGameData::resetData() {
  playerCount = 0;
  isNewGame = true;
  playerCoords.clear();
  playerPathCodes.clear();
  playerKeys.clear();
  playerTropies.clear();
  playerOrder.clear();
  diceDatas.clear();
}

bool AdventureGameData::ready() {
  if (playerCount < 2 || playerCount > 4) return false;
  const auto n = static_cast<std::size_t>(playerCount);
  return playerCoords.size() == n && playerPathCodes.size() == n && playerKeys.size() == n &&
         playerTropies.size() == n && diceDatas.size() == n;
}

bool AdventureGameData::isCompleteOrder(const std::vector<int>& order, int count) {
  if (count < 0 || order.size() != static_cast<std::size_t>(count)) return false;
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const int p = order[k];
    // The range test comes first because p then indexes seen. The size already equals count, so no
    // repeat means no gap: for count 3, {2, 0, 1} passes and {2, 0, 2} fails at its third element.
    if (p < 0 || p >= count || seen[static_cast<std::size_t>(p)]) return false;
    seen[static_cast<std::size_t>(p)] = true;
  }
  return true;
}

}  // namespace game
