// Player slots and their colours.
//
// Players 1 to 4 are Blue, Red, Green and Yellow in that order. A slot index here is the slot
// minus one (0 Blue .. 3 Yellow), the index of every per-player array of the game. The colour
// string ("Blue", "Red", "Green", "Yellow", or "Draw" for no winner) is the one currency of
// results between the per-player controllers, the match controller and the result screens.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/math.h"

namespace game {

inline constexpr int kSlotCount = 4;

inline constexpr std::string_view kBlue = "Blue";
inline constexpr std::string_view kRed = "Red";
inline constexpr std::string_view kGreen = "Green";
inline constexpr std::string_view kYellow = "Yellow";
inline constexpr std::string_view kDraw = "Draw";

inline constexpr std::array<std::string_view, kSlotCount> kSlotColours = {kBlue, kRed, kGreen, kYellow};

// The slot index (0 Blue .. 3 Yellow) of an exact colour string; nullopt for anything else,
// "Draw" and "" included.
std::optional<int> SlotIndexOfColour(std::string_view colour);
inline bool IsPlayerColour(std::string_view colour) { return SlotIndexOfColour(colour).has_value(); }
// The colour string of a slot index; "" outside 0..3.
std::string_view ColourOfSlot(int slotIndex);

// The player colours in 0..1 components: Blue (62, 122, 194), Red (212, 56, 35),
// Green (59, 248, 6), Yellow (240, 248, 6), alpha 1.
inline constexpr std::array<engine::Color, kSlotCount> kPlayerColours = {
    engine::Color::FromBytes(62, 122, 194), engine::Color::FromBytes(212, 56, 35), engine::Color::FromBytes(59, 248, 6),
    engine::Color::FromBytes(240, 248, 6)};
// The colour of a slot index; white outside 0..3.
engine::Color PlayerColour(int slotIndex);

// How many slots take part in a match of `playerCount` human players: with one human the three
// bots play too (4); with 2 to 4 humans that many; any other count none. The slots in play are
// always the first ones, in slot order.
int SlotsInPlay(int playerCount);

// The slot index from a player object's name ending in "_1" to "_4" ("Run_3" is 2); nullopt when
// the name does not end so.
std::optional<int> SlotIndexFromObjectName(std::string_view name);

}  // namespace game
