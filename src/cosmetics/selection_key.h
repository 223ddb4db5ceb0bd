// The key of a player's choice of one customization kind, which the customization screen writes
// and the match's dressing reads: "PlayerSelect<p><t>" ("PlayerSelect14" holds player 1's choice
// of kind 4, the outfits), its text the chosen item's ID.
#pragma once

#include <string>

namespace game {

inline std::string SelectKey(int player, int kind) {
  return "PlayerSelect" + std::to_string(player) + std::to_string(kind);
}

}  // namespace game
