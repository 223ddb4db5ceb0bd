// The families of per-player controllers, as each plugs into the match.
//
// A family is a kind of per-player controller that serves one or more game types (the steal
// family serves eleven, Sumos has a family of its own). Each family registers one description at
// start-up, in a source file of its own folder (`minigames/<folder>/<folder>_families.cpp`): the
// prefix of its four references on the match controller, the names of its score quartet and its
// game-over flag, its match-end entry points with their result rows, where its hats and outfits
// hang on its characters, the rows of the game types it serves and the hooks through which the
// match reads a field of its players. The match controller keeps one table entry a family and
// shows the scene the names the descriptions give ("Tank_1C", "sumo1_Score", "tankGameOver",
// "tankGameEnd", "tankGameEndNum"); nothing in src/match/ names a family's controller class.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/fish_pond.h"
#include "match/game_table.h"
#include "match/point_rule.h"
#include "match/result_table.h"
#include "match/slot_hooks.h"

namespace game {

// One match-end entry point `<game>GameEnd` and its result routine `<game>GameEndNum`, started by
// name with the winner: the per-game play counter the routine raises, the gold it pays and how it
// departs from the common result sequence. The routine's first step sets its family's game-over
// flag.
struct EndEntry {
  std::string_view entry;    // "tankGameEnd"
  std::string_view routine;  // "tankGameEndNum"
  std::string_view counter;  // "tanksPlayedCount"
  int gold = 25;
  unsigned departures = 0;   // ResultDeparture bits (match/result_table.h)
};

struct FamilyDescription {
  Family family = Family::None;
  std::string_view prefix;    // "Tank_": the references "Tank_1C" .. "Tank_4C"
  std::string_view controller;  // the class of the players those references hold ("TankController")
  std::string_view scores;    // "sumo": the score fields "sumo1_Score" .. "sumo4_Score"; "" none
  std::string_view overFlag;  // "tankGameOver"
  bool aliveFlags = false;    // its players have an alive flag (the last-standing games)
  std::span<const EndEntry> ends;
  // The path from a controller's object to its character's root "SumoGuy", where the hats go
  // ("{colour}" stands for the player's colour), and to the hip joint "Hips_jnt", where the
  // outfits hang; "" where the family's characters wear none.
  std::string_view hatLead;
  std::string_view rigPath;
  // The rows of the game types the family serves (their `family` is this one).
  std::span<const GameTypeInfo> rows;
  SlotHooks hooks;
  // The family's own point rules (match/point_rule.h), one a report at most.
  std::span<const PointRule> points;
  // The fish routines of Reflex (match/fish_pond.h); empty for the other families.
  FishHooks fish;
};

// Registers a family's description, once, at start-up. A second description of a family, a row
// for a game type that already has one, a second point rule for one report, or an end entry whose
// name is taken stops the program at start-up with a message. Returns true, for use as a static initialiser.
bool RegisterFamily(FamilyDescription description);

// The description of `family`; nullptr for None and for a family that registered none.
const FamilyDescription* FamilyOf(Family family);
// Every registered description, in Family order.
const std::vector<const FamilyDescription*>& Families();

// An end entry by its name ("tankGameEnd"), with its family; nullptr for another name.
struct EndEntryOfFamily {
  const EndEntry* end = nullptr;
  Family family = Family::None;
};
EndEntryOfFamily FindEndEntry(std::string_view entry);

// The point rule of `family` for `round`; nullptr when the family gives none.
const PointRule* PointRuleOf(Family family, MatchRound round);

// The prefix of a family's references: "Tank_" names `Tank_1C` .. `Tank_4C`; "" for None.
std::string_view FamilyName(Family family);
// Whether the players of a family have an alive flag (the last-standing games).
bool HasAliveFlags(Family family);

}  // namespace game
