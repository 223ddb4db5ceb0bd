// The four ragdoll players of the two-a-side ball game, as one table: every rule that differs by
// side or role looks the player up here by its object name or its limb tag, so no name test is
// written twice.
//
// The pitch runs along z. Blue ("BluePlayer1" goalkeeper, "BluePlayer2" striker) defends the goal
// at negative z and attacks toward +z; red ("RedPlayer1", "RedPlayer2") the reverse. As integers
// the sides are 1 blue and 0 red; as texts "blue" and "red".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::ballgame {

inline constexpr int kBlue = 1;
inline constexpr int kRed = 0;

struct PlayerRow {
  const char* name;        // "BluePlayer1"
  int side;                // kBlue or kRed
  int role;                // 1 goalkeeper (back), 2 striker (front)
  const char* tag;         // every collider of the player: "player1_1"
  const char* kickLeg;     // the kicking lower leg the limb sensors look for
  const char* rightUpper;  // the right leg's colliders the ball tells leg kicks by
  const char* rightLower;
  float attack;            // +1 blue (toward +z), -1 red: the sign of "forward"
  int mate;                // index of the team-mate in the table
};

// In the order "BluePlayer1", "BluePlayer2", "RedPlayer1", "RedPlayer2".
const std::array<PlayerRow, 4>& Players();
// The row of a player object name or a limb tag; nullptr for any other text.
const PlayerRow* PlayerByName(std::string_view name);
const PlayerRow* PlayerByTag(std::string_view tag);
// The row of side `side` (kBlue / kRed) and role 1 or 2.
const PlayerRow& PlayerOf(int side, int role);

// "blue" / "red" and back; any other text gives -1.
const char* SideText(int side);
int SideOfText(std::string_view text);

// The pitch angle used by the lean rules, in degrees in [0, 360): the x Euler angle.
inline bool Inside(float low, float p, float high) { return low < p && p < high; }

}  // namespace game::ballgame
