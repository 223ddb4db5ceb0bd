/*
 * One static table answers the lookups: names and tags by a linear scan over four rows, side and
 * role by computing the index. Since PlayerOf and the mate fields rely on positions, the row order
 * must not change.
 */
#include "ballgame/ball_table.h"

namespace game::ballgame {

// The rows are built on first use and stay in place, so callers may keep pointers to them and
// compare players by address.
const std::array<PlayerRow, 4>& Players() {
  static const std::array<PlayerRow, 4> rows{{
      {"BluePlayer1", kBlue, 1, "player1_1", "BluePlayer1LowerLeg_Right_jnt", "BluePlayer1UpperLeg_Right_jnt",
       "BluePlayer1LowerLeg_Right_jnt", 1.0f, 1},
      {"BluePlayer2", kBlue, 2, "player1_2", "BluePlayer2LowerLeg_Right_jnt", "BluePlayer2UpperLeg_Right_jnt",
       "BluePlayer2LowerLeg_Right_jnt", 1.0f, 0},
      {"RedPlayer1", kRed, 1, "player2_1", "RedPlayer1LowerLeg_Left_jnt", "RedPlayer1UpperLeg_Right_jnt",
       "RedPlayer1LowerLeg_Right_jnt", -1.0f, 3},
      {"RedPlayer2", kRed, 2, "player2_2", "RedPlayer2LowerLeg_Left_jnt", "RedPlayer2UpperLeg_Right_jnt",
       "RedPlayer2LowerLeg_Right_jnt", -1.0f, 2},
  }};
  return rows;
}

const PlayerRow* PlayerByName(std::string_view name) {
  for (const PlayerRow& r : Players())
    if (name == r.name) return &r;
  return nullptr;
}

const PlayerRow* PlayerByTag(std::string_view tag) {
  for (const PlayerRow& r : Players())
    if (tag == r.tag) return &r;
  return nullptr;
}

const PlayerRow& PlayerOf(int side, int role) {
  const auto& rows = Players();
  // Blue starts at row 0 and red at row 2, and the striker follows his goalkeeper: PlayerOf(kRed,
  // 2) gives 2 + 1 = 3, "RedPlayer2".
  int base = side == kBlue ? 0 : 2;
  return rows[static_cast<std::size_t>(base + (role == 2 ? 1 : 0))];
}

const char* SideText(int side) { return side == kBlue ? "blue" : side == kRed ? "red" : ""; }

int SideOfText(std::string_view text) {
  if (text == "blue") return kBlue;
  if (text == "red") return kRed;
  return -1;
}

}  // namespace game::ballgame
