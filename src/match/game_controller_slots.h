// The match controller's walks over the players of a family's four slots, through their port.
// Private to the controller's source files and the dressing, which reach a game's own fields only
// through its family's hooks (match/slot_hooks.h).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/slot_player.h"
#include "match/game_controller.h"

namespace game {

// The players of a family's four slots (any may be empty; all are for Family::None).
inline std::array<SlotPlayer*, 4> PlayersOf(const GameController& gc, Family family) {
  std::array<SlotPlayer*, 4> out{};
  if (family == Family::None) return out;
  const auto& refs = gc.slots(family).players;
  for (std::size_t i = 0; i < 4; ++i) out[i] = refs[i].get();
  return out;
}

// The player of slot index `i` (0 Blue .. 3 Yellow) in a family, or nullptr when the index is
// outside 0..3 or the slot is empty.
inline SlotPlayer* PlayerAt(const GameController& gc, Family family, int i) {
  if (family == Family::None || i < 0 || i >= 4) return nullptr;
  return gc.slots(family).players[static_cast<std::size_t>(i)].get();
}

// Calls `methods` by name, in order, on the player of slot index `i`; false (nothing called) when
// the slot has no player.
inline bool CallOnSlot(const GameController& gc, Family family, int i,
                       std::initializer_list<std::string_view> methods) {
  SlotPlayer* p = PlayerAt(gc, family, i);
  if (!p) return false;
  for (std::string_view m : methods) p->CallMethod(m);
  return true;
}

}  // namespace game
