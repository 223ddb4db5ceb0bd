// What the match controller knows of every game type, one row a type: the family of per-player
// controllers that serves it, the object array and block its set-up hides by player count, its hat
// fitter and outfits, its map key, the model it dresses, its controls, bots and start signal, what
// its referee watches, its instant end and its time-out rule. Method names in a row are called by
// name. Each family gives the rows of the game types it serves with its description
// (match/family.h); the helpers below are what the families' rows share.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/family_id.h"
#include "core/game_types.h"

namespace game {

// The object array that the set-up hides or greys by player count.
enum class SetupArray : unsigned char { None, TankObjects, SumoObjects, RunObjects };

// The slots whose bot routine "AI_" starts with one human player: slot index 1 up to `last`.
struct BotStart {
  int last = 0;               // 0: no bots
  bool withArgument = false;  // the routine starts in its first state, 1
};

// What GO does for the game: the start indicators, then the start call of slot 1's controller.
struct StartSignal {
  bool indicators = false;     // the start indicators and the call below; off: nothing at all
  std::string_view method;     // called by name on slot 1's controller ("scoreSumo" ...)
  std::string_view then;       // called next on slot 1's controller; "" none
  std::string_view routine;    // started on the match controller; "" none
  bool scoreSound = false;     // slot 1's "scoreTankSound" on its own source in place of a call
};

// What the referee watches every frame.
enum class RefereeBlock : unsigned char {
  None,          // the timer, the point handlers or the game's own controllers end the match
  LastStanding,  // the alive flags: the last one in play wins
  RunTrack,      // the Run race
  Totals,        // a count the game reaches (see TotalsRule)
};

// The last-standing referee's row: the end it calls with the winner.
struct Standing {
  std::string_view end;      // a method of the match controller taking the winner
  bool timerOff = false;     // the clock stops with the end
  bool instaButton = false;  // the instant-end button follows the human's alive flag
};

// The counts of the totals referee.
enum class TotalsRule : unsigned char {
  None,
  AllChickens,    // every chicken of the scene is scored
  AllBalls,       // every ball of the scene is scored
  BalloonBurst,   // a balloon grows past 100
  FirstPoint,     // the first point wins
  AllSeeds,       // the scores add up to `seedCount`
  AllTractors,    // the scores add up to `tractorCount`
  SevenPoints,    // a player reaches 7
  TaxiRescued,    // slot 1's taxi has saved everyone
};

struct Totals {
  TotalsRule rule = TotalsRule::None;
  std::string_view end;  // a method of the match controller taking the winner
  Family scores = Family::None;  // the family whose scores count
  bool timerOff = true;
};

// The instant-end button's row (one human player): a random survivor among the bots wins.
struct InstantEnd {
  bool offered = false;
  bool drawWhenEmpty = false;  // nobody left: "Draw" (else nothing happens)
  std::string_view end;        // a method of the match controller taking the winner; "" the Sumos round end
  bool timerOff = false;
};

// How the clock's 00:00 decides.
enum class TimeOutRule : unsigned char { None, HighestScore, LastAlive, TwoTeams, Draw };

struct TimeOut {
  TimeOutRule rule = TimeOutRule::None;  // None: the clock stops at 00:00 and the match goes on
  bool banner = true;                    // the time-out banner shows first
  std::string_view end;                  // the end entry point called with the winner
  Family scores = Family::None;          // the family whose scores decide
};

// The hide-and-grey block of the set-up (by player count).
enum class SetupBlock : unsigned char {
  None,
  Arena,
  ShootingRange,
  Greyed35,
  Greyed15,
  Greyed50,
  PushCars,
  PumpUp,
  Racing,
  Parking,
  MonsterTrucks,
  Derby,
  Soccer,
  Steal,
  Basketball,
};

// The set-up steps after the hiding.
enum class AfterSetup : unsigned char { None, MapAndSettings, Fish, StealHomes, BasketballThree };

// The characters' weapon pose before the hiding.
enum class WeaponPose : unsigned char { None, Combat, Range };

// The objects the set-up gathers by their tag into the match controller's list.
enum class Gathered : unsigned char { None, Chickens, BasketballBalls };

// The map placement of the set-up, for a game with maps "1" .. "6" (of its map key): the camera at
// `mapCamPositions[map - 1]` and the four players "Tank_1" .. "Tank_4" at `mapObjectPositions`
// from element `perMap * (map - 1)` on, then the map's own scenery, which the game's family gives
// (what it shows, hides, moves or starts of the scene for that map; `where` heads its log lines).
struct MapRule {
  bool placed = false;  // the game has maps
  int perMap = 0;       // player positions a map: 0 when every map starts the players at one place
  void (*scenery)(int map, const std::string& where) = nullptr;
};

// The match settings of the settings menu, each a float-array preference of four values (one a
// slot), each applied as twice its value: times the factor for the speeds, clamped for the size
// and the reload divisor.
struct MatchSettings {
  std::string_view forwardKey;  // "" none: the game has no settings
  std::string_view rotateKey;
  std::string_view sizeKey;
  std::string_view reloadKey;  // "" no reload setting
  float forwardFactor = 0.0f;  // the forward speed per unit
  float rotateFactor = 0.0f;   // the spin, degrees per second per unit
  float sizeMin = 0.0f, sizeMax = 0.0f;
  float reloadMin = 0.0f, reloadMax = 0.0f;
};

struct GameTypeInfo {
  GameType type = GameType::Unknown;
  std::string_view championshipCounter;  // the championship's play counter ("parkingPlayedCount"); "" none
  Family family = Family::None;  // the family whose description gives the row
  SetupArray setupArray = SetupArray::None;
  bool usesPushCars = false;  // the set-up also hides cars of `pushCarObjs`
  int hatFitter = 0;          // 1 `inGameCustomizationHats` .. 4 `inGameCustomizationHats_4`; 0 none
  bool hats = false;          // that fitter puts the hats on the family's characters
  bool dressed = false;       // the outfits, glasses and shoes hang on them (and the end screen's)
  std::string_view mapKey;     // the preference the set-up reads the map from; "" none
  std::string_view modelPath;  // each slot's model under its controller, dressed at the start; "" none
  bool joysticks = false;      // the second control group (the joysticks) fades with the controls
  BotStart bots;
  StartSignal start;
  RefereeBlock referee = RefereeBlock::None;
  Standing standing;
  Totals totals;
  InstantEnd instant;
  TimeOut timeOut;
  SetupBlock setup = SetupBlock::None;
  AfterSetup after = AfterSetup::None;
  WeaponPose weapon = WeaponPose::None;
  bool stealRound = false;   // a point starts the steal family's round routine
  float cashVolume = -1.0f;  // the cash sound of a steal point; below 0 none
  // The count-down and the start of play.
  std::string_view countdownCall;  // called by name on each slot's player at the count-down's "2"; "" none
  std::string_view joystickKey;    // 3 s after GO the joystick canvas shows while this preference is 0; "" never
  bool hint = false;               // the hint label "infoGameTrick" lights up at the start
  // The set-up.
  Gathered gathered = Gathered::None;
  std::string_view setupModelPath;  // dressed and named at the set-up, not at the count-down; "" none
  MapRule maps;
  MatchSettings settings;
  // Points, names and sounds.
  int roundLimit = 0;           // the last-standing referee rests once the round count passes it; 0 never
  bool negativeRound = false;   // a wrong delivery starts "restaurantGameRoundNumNeg"
  int namesWithOneHuman = 0;    // players named on their "HudText" in a one-human match; 0: nobody is named
  bool chefNames = false;       // the chefs of the steal family's players are named "Chef" too
  Family taunts = Family::None; // the family whose "HudText" shows the winner's taunt; None: no taunt
  int botsClickWith = 0;        // the click entry (2 playGameClick2, 3 playGameClick3) on which bots click too
  int winScore = 0;             // the race's win score (`racingWinScore`) the set-up sets; 0: as the scene set it
};

// The row of a game type; Unknown, and a type no family gives a row, get an empty row (nothing to
// set up, start or referee).
const GameTypeInfo& InfoOf(GameType type);

// Whether the game's players score points during play: its clock is decided by the highest score
// or by the two teams' goals. The last-standing games, the drawn ones and the Run race count none.
constexpr bool KeepsScores(const GameTypeInfo& info) {
  return info.timeOut.rule == TimeOutRule::HighestScore || info.timeOut.rule == TimeOutRule::TwoTeams;
}
// How many slots, from the first, can score: the two teams' games count Blue and Red only.
constexpr int ScoringSlots(const GameTypeInfo& info) { return info.timeOut.rule == TimeOutRule::TwoTeams ? 2 : 4; }
// How many slots, from the first, play a match of `playerCount` humans: one human plays with the
// game's bots; two or three play alone; any other count fills the four slots.
constexpr int SlotsInPlay(const GameTypeInfo& info, int playerCount) {
  if (playerCount == 1) return 1 + info.bots.last;
  return playerCount == 2 || playerCount == 3 ? playerCount : 4;
}

// What the families' rows share.
namespace rows {

// The short names the rows are written with.
using G = GameType;
using F = Family;
using A = SetupArray;
using B = SetupBlock;
using R = RefereeBlock;
using TR = TotalsRule;

inline constexpr std::string_view kGameMap = "gameMap";
// The character's root below a player's object, where the hats go, and its hip joint, where the
// outfits hang (a family's hatLead and rigPath).
inline constexpr std::string_view kCharacterRoot = "SumoGuy";
inline constexpr std::string_view kHips = "SumoGuy/Hips_jnt";
inline constexpr std::string_view kModel = "SumoGuy/SC_Character_WeightLifter";
inline constexpr std::string_view kArmedModel = "SumoGuy/SumoGuy/SC_Character_WeightLifter";

inline constexpr BotStart kBots{3, false};
inline constexpr BotStart kOneBot{1, false};
inline constexpr BotStart kNoBots{0, false};

constexpr StartSignal Call(std::string_view method, std::string_view then = {}, std::string_view routine = {}) {
  return {true, method, then, routine, false};
}
inline constexpr StartSignal kScoreSound{true, {}, {}, {}, true};

constexpr TimeOut Highest(std::string_view end, Family scores) { return {TimeOutRule::HighestScore, true, end, scores}; }
constexpr TimeOut LastAlive(std::string_view end, bool banner = true) {
  return {TimeOutRule::LastAlive, banner, end, Family::None};
}
constexpr TimeOut DrawAt(std::string_view end) { return {TimeOutRule::Draw, true, end, Family::None}; }
constexpr TimeOut TwoTeams(std::string_view end) { return {TimeOutRule::TwoTeams, true, end, Family::None}; }

}  // namespace rows

}  // namespace game
