// What the match controller knows of every game type: the family of per-player controllers that
// serves it, the object array its set-up hides by player count, its hat fitter, its game-over
// flag and its map key; and the 27 match-end entry points with their result routines and flags.
#pragma once

#include <array>
#include <string_view>

#include "core/game_types.h"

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

// The game-over flag of a game family (`tankGameOver` and so on).
enum class OverFlag : unsigned char {
  None,
  Tank,
  WarShips,
  Combat,
  Sumo,
  KnockOut,
  RunAway,
  Run,
  PushCars,
  Reflex,
  Racing,
  MotoCross,
  MonsterTrucks,
  Soccer,
  Steal,
  Chicken,
  Basketball,
};
inline constexpr int kOverFlagCount = 17;  // None included

// The object array that the set-up hides or greys by player count.
enum class SetupArray : unsigned char { None, TankObjects, SumoObjects, RunObjects };

struct GameTypeInfo {
  GameType type = GameType::Unknown;
  Family family = Family::None;
  SetupArray setupArray = SetupArray::None;
  bool usesPushCars = false;  // the set-up also hides cars of `pushCarObjs`
  int hatFitter = 0;          // 1 `inGameCustomizationHats` .. 4 `inGameCustomizationHats_4`; 0 none
  OverFlag overFlag = OverFlag::None;
  std::string_view mapKey;  // the preference the set-up reads the map from; "" none
};

// The row of a game type; Unknown gets an empty row (no family, no fitter, no flag, no map).
const GameTypeInfo& InfoOf(GameType type);

// The 27 match-end entry points `<game>GameEnd`.
enum class EndMember : unsigned char {
  Tank,
  WarShips,
  Combat,
  ShootingRange,
  Sumo,
  KnockOut,
  RunAway,
  Run,
  PushCars,
  PullTheRope,
  PumpUp,
  JumpUp,
  Reflex,
  Racing,
  MotoCross,
  MonsterTrucks,
  Soccer,
  Steal,
  GiftPack,
  RugbyRun,
  Street,
  WreckedShip,
  Camping,
  Seed,
  Tractor,
  Chicken,
  Basketball,
};
inline constexpr int kEndMemberCount = 27;

struct EndMemberInfo {
  EndMember member;
  std::string_view entry;    // "tankGameEnd"
  std::string_view routine;  // "tankGameEndNum", started by name with the winner
  OverFlag overFlag;         // set by the first step of the routine
};
const EndMemberInfo& InfoOf(EndMember member);

}  // namespace game
