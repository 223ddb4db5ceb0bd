// The port through which a player of a minigame reaches its match: the match as the scene set it
// up (game type, player count, one human against bots), whether play has started and the tutorial
// is open, its family's players and game-over flag, points and rounds, deaths and the tutorial's
// marks, the match's own sounds and camera shake, the clock and the bots' delay factors. The match
// controller on "_Scene" implements it; the per-player controllers hold it as their `GM`.
//
// What a game scores and when it ends stays the match's: a player says what happened (a point for a
// colour, a goal, the finish line reached, the number of seeds to collect) and the match applies
// its rule for the game type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/family_id.h"
#include "core/game_types.h"
#include "core/match_rewards.h"
#include "core/slot_player.h"
#include "platform/engine.h"

namespace game {

// What a player reports to its match with a colour: each is the match controller's handler of the
// same name (the scenes and rows call those by name too).
enum class MatchRound : unsigned char {
  ShootingRange,   // shootingRangeGameRound: a target hit
  ReflexPos,       // reflexGameRoundPos: the good fish caught
  ReflexNeg,       // reflexGameRoundNeg: the bad fish caught
  Racing,          // racingGameRound: a lap, a parking or a rescue
  MotoCross,       // motoCrossGameRound
  MonsterTrucks,   // monsterTrucksGameRound (Derby's points too)
  Soccer,          // soccerGameRound
  SoccerGoal,      // the ball in a goal: soccerGameRound once, until the kick-off opens the goals again
  Steal,           // stealGameRound
  RestaurantNeg,   // restaurantGameRoundNeg: a wrong delivery
  Chicken,         // chickenGameRound
  Basketball,      // basketballGameRound
  RunFinish,       // the Run track's finish reached: the first colour there wins at the next frame
};

// The fish of Reflex a catch would take now (both at once never happens).
struct CatchUp {
  bool good = false;
  bool bad = false;
};

class MatchPort : public MatchRewards {
 public:
  // ---- the match as the scene sets it up ----
  std::string gameType;        // the game type's name ("Tanks")
  int playerCount = 0;         // local players, 1..4
  bool isAI = false;           // one human player: the other slots are bots
  bool GAMESTARTED_ = false;   // play has begun (GO)
  bool isTutorialOpen = true;  // the tutorial marks are shown

  // The game type of `gameType`.
  virtual GameType currentGameType() const = 0;

  // ---- a family's players and its game-over flag ----
  // The player in slot index `i` (0 Blue .. 3 Yellow) of `family`; nullptr outside 0..3 or empty.
  virtual SlotPlayer* slotPlayer(Family family, int i) const = 0;
  // The controller of class C in that slot; nullptr also when it is of another class.
  template <class C>
  C* player(Family family, int i) const {
    return dynamic_cast<C*>(slotPlayer(family, i));
  }
  virtual bool over(Family family) const = 0;
  virtual bool& over(Family family) = 0;

  // ---- points, rounds and the end ----
  // Adds `change` to the score of slot index `slot` of `family`; false (nothing changed) once the
  // match is decided, for Family::None and for a slot outside 0..3.
  virtual bool addPoints(Family family, int slot, int change) = 0;
  // What happened, for the colour `Winner`; the match applies its rule for the game.
  virtual void roundPoint(MatchRound round, std::string Winner) = 0;
  // The end entry point `entry` of a family ("pushCarsGameEnd") with the winner.
  virtual void EndMatch(std::string_view entry, const std::string& Winner) = 0;
  // The number of things the totals referee waits for, counted by the players at their set-up
  // (the seeds of Seed, the tractors of Tractor); other games ignore it.
  virtual void setTotalsTarget(int count) = 0;

  // ---- deaths and the tutorial's marks, by colour ----
  virtual void clickTutorialDone(std::string playerColor) = 0;
  virtual void clickTutorialDead(std::string playerColor) = 0;
  virtual void failIndicatorPlayer(std::string playerColor) = 0;
  virtual void resetFailIndicatorPlayer(std::string playerColor) = 0;

  // ---- the match's sounds and camera ----
  virtual void ShakeCam() = 0;
  virtual void playGameClick() = 0;
  virtual void playGameClick2(std::string Color) = 0;
  virtual void playGameClick3(std::string Color) = 0;
  virtual void playBallHitSound() = 0;
  virtual void playBallHitCollideSound() = 0;

  // ---- the clock ----
  // The time-up banner fades and the clock stops.
  virtual void timerFadeOutFunc() = 0;

  // ---- the fish of Reflex ----
  virtual CatchUp catchUp() const = 0;
  virtual void resetFishes() = 0;

  // ---- bots and controls ----
  // The delay factor of a bot difficulty (0 easy, 1 normal, 2 hard); nullopt for other values.
  virtual std::optional<float> botDelayFactor(int difficulty) const = 0;
  // The one human's button of a one-player match (the first object of the set-up's SumoObjects);
  // nullptr when the scene gave none.
  virtual engine::GameObject* soloButton() const = 0;
};

}  // namespace game
