// The families of per-player controllers by name: the key under which the match keeps each
// family's four players, scores and game-over flag. What a family is and does is its description
// (match/family.h); this is only its enumerator, so that a player reaches its family's entry on
// the match through the match port (core/match_port.h).
#pragma once

#include <cstddef>

namespace game {

// A family of four per-player controller references on the match controller (`Tank_1C` ..
// `Tank_4C` and so on).
enum class Family : unsigned char {
  None,
  Tank,
  WarShip,
  Combat,
  Sumo,
  KnockOut,
  RunAway,
  Run,
  Reflex,
  Push,
  Race,
  MotoCross,
  MonsterTrucks,
  Soccer,
  Steal,
  Chicken,
  Basketball,
};

inline constexpr std::size_t kFamilyCount = static_cast<std::size_t>(Family::Basketball) + 1;  // None included

}  // namespace game
