/*
 * Converts between a slot index and the colour string, display colour or object name that stands
 * for it. Input outside the four slots gives nullopt, an empty string, white or 0, so no table is
 * read past its end.
 */
#include "core/player_slots.h"

namespace game {

std::optional<int> SlotIndexOfColour(std::string_view colour) {
  for (int i = 0; i < kSlotCount; ++i)
    if (colour == kSlotColours[static_cast<std::size_t>(i)]) return i;
  return std::nullopt;
}

std::string_view ColourOfSlot(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kSlotCount) return {};
  return kSlotColours[static_cast<std::size_t>(slotIndex)];
}

engine::Color PlayerColour(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kSlotCount) return engine::Color::white();
  return kPlayerColours[static_cast<std::size_t>(slotIndex)];
}

int SlotsInPlay(int playerCount) {
  switch (playerCount) {
    case 1: return 4;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return 0;
  }
}

std::optional<int> SlotIndexFromObjectName(std::string_view name) {
  // The underscore must stand just before the last character: "Run_3" gives 2, while "Run_12" is
  // refused. The size check keeps the index from wrapping on shorter names.
  if (name.size() < 2 || name[name.size() - 2] != '_') return std::nullopt;
  char c = name.back();
  if (c < '1' || c > '4') return std::nullopt;
  return c - '1';
}

}  // namespace game
