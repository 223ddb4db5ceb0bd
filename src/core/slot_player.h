// The port through which the match controller talks to the player of a slot, whatever its game:
// the player's colour, its alive flag, the start signal and the bot's start. The per-player
// controllers of every game derive from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

class SlotPlayer : public engine::Component {
 public:
  std::string thisPlayerColor;  // the player's colour string, "Blue" to "Yellow"

  // Still in play (the game's alive flag); nullopt for a game whose players have none.
  virtual std::optional<bool> slotInPlay() const { return std::nullopt; }
  // The start signal at GO: `method`, then `then` (when given), called by name.
  void slotStartSignal(std::string_view method, std::string_view then);
  // Starts the bot routine "AI_", in its first state (1) when `withState`.
  void slotStartBot(bool withState);
};

}  // namespace game
