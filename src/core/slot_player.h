// The port through which the match controller talks to the player of a slot, whatever its game:
// the player's colour, its alive flag, the start signal and the bot's start, the match settings and
// the character's animator. The per-player controllers of every game derive from it; what the
// match calls beyond this it calls by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/animator.h"
#include "platform/engine.h"

namespace game {

// A match setting of the settings menu, as the set-up applies it to a player.
enum class SlotSetting : unsigned char {
  ForwardSpeed,   // the forward speed, set
  SpinSpeed,      // the spin about y in degrees per second, set
  ReloadDivisor,  // the reload time, divided
};

class SlotPlayer : public engine::Component {
 public:
  std::string thisPlayerColor;  // the player's colour string, "Blue" to "Yellow"

  // Still in play (the game's alive flag); nullopt for a game whose players have none.
  virtual std::optional<bool> slotInPlay() const { return std::nullopt; }
  // The start signal at GO: `method`, then `then` (when given), called by name.
  void slotStartSignal(std::string_view method, std::string_view then);
  // The player's own start sound at GO, for a game whose start signal is a sound and no call;
  // a player without one logs it.
  virtual void slotStartSound();
  // Starts the bot routine "AI_", in its first state (1) when `withState`.
  void slotStartBot(bool withState);
  // Applies a match setting; false (nothing changed) for a player without that setting.
  virtual bool slotSetting(SlotSetting setting, float value);
  // The character's animator; empty for a player without one.
  virtual engine::Ref<engine::Animator> slotAnimator() const { return {}; }
};

}  // namespace game
