// Coin and experience-icon flights: the icons that fly from the centre of a UI root to the gold
// bar or the level bar when a reward is paid, and the wallet credit the gold flight carries.
//
// One core serves every flight; a row says how it differs: the shift of its end point, its first
// wait, whether it credits the wallet after that wait, the wait before each icon and the UI root
// the icons fly under. The sound of the flight (by effect code) plays after the first wait.
//
// Icon k of n is launched firstWait + k x iconWait after the flight began: cloned from the
// template, parented to the root (looked up at each launch), faded in over 0.25 s, placed at the
// root's origin, destroyed 1 s later, and moved in 1 s along one of eight Catmull-Rom paths to the
// end point in the plane z = 0.
//
// A gold flight owes its amount from the moment it begins: stopped or torn down before its credit
// step (the scene left, its host destroyed), it credits the amount as it goes, so no reward is lost.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine.h"

namespace game {

struct FlightRow {
  engine::Vector3 shift;  // added to the end point when the flight begins
  double firstWait = 0;   // scaled seconds before the sound and the credit
  bool credits = false;   // adds the amount to the wallet (core/wallet.h) after the first wait
  double iconWait = 0;    // scaled seconds before each icon
  std::string_view root;  // the UI root the icons fly under, found by name at each launch
};

// The match's three flights (CoShowTweenMotion1, 2 and 3 of the match controller).
inline constexpr FlightRow kMatchGoldFlight{{82, 0, 0}, 0.25, true, 0.15, "UI Root"};
inline constexpr FlightRow kMatchDecorativeFlight{{82, 0, 0}, 0.15, false, 0.04, "UI Root"};
inline constexpr FlightRow kMatchExperienceFlight{{38, -26, 0}, 0.25, false, 0.15, "UI Root"};

// The menu's three flights, under "2D UI".
inline constexpr FlightRow kMenuGoldFlight{{82, 0, 0}, 0.25, true, 0.05, "2D UI"};
inline constexpr FlightRow kMenuDecorativeFlight{{82, 0, 0}, 0.15, false, 0.04, "2D UI"};
inline constexpr FlightRow kMenuExperienceFlight{{38, -26, 0}, 0.25, false, 0.05, "2D UI"};

// The flight of `count` icons cloned from `icon` towards `end` (before the row's shift); `amount`
// is credited when the row credits; `sound` (may be empty) plays after the first wait.
engine::Routine FlyIcons(const FlightRow& row, int amount, engine::Vector3 end, int count,
                         engine::Ref<engine::GameObject> icon, std::function<void()> sound);

// The eight paths' points after the origin and before the end point E (z 0), for path r (0..7),
// drawing the random coordinates from the engine's random source (x before y).
std::vector<engine::Vector3> FlightPathPoints(int r, engine::Vector3 end);

}  // namespace game
