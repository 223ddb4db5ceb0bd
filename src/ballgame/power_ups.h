// Power-ups of the two-a-side ball game. powerUps_ (on "SoccerBall") spawns one pick-up every 4 to
// 12 s while the match has them on, keeps the list of spawned pick-ups, runs the timed effects and
// undoes them; powerUps_Taken (on each pick-up) dispatches the effect when the ball enters it.
//
// The fourteen kinds are one table (colour, index, name, whom it acts on, effect); the effect
// pairs (head, jump, goal, ball, freeze) share one routine each with a side parameter. Sides: 1
// blue, 0 red; any other value changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace game {

class BallMatchState;

namespace ballgame {
enum class Effect { BallBigger, BallSmaller, JumpIncrease, JumpDecrease, Freeze, BasketIncrease, BasketDecrease,
                    HeadIncrease, HeadDecrease };
enum class Target { Ball, Own, Other };
struct PickUpKind {
  const char* colour;  // "yellow", "red", "green"
  int index;           // within its colour; -1 for the two further names
  const char* name;
  Target target;
  Effect effect;
};
// The fourteen kinds and the two further names the trigger accepts.
const std::vector<PickUpKind>& PickUpKinds();
const PickUpKind* PickUpByName(std::string_view name);
const PickUpKind* PickUpOf(std::string_view colour, int index);
// The routine name of an effect ("powerUp_PlayerHeadIncrease", ...).
const char* RoutineOf(Effect e);
}  // namespace ballgame

class powerUps_ : public engine::Component {
  ENGINE_COMPONENT(powerUps_)
 public:
  engine::Ref<engine::GameObject> YELLOWpowerupballBiggerObj, YELLOWpowerupballSmallerObj,
      GREENpowerupPlayerJumpIncrease, REDpowerupPlayerJumpDecrease, REDpowerupPlayerOwnFreeze,
      GREENpowerupPlayerOppFreeze, GREENpowerupBasketOwnDecrease, REDpowerupBasketOppDecrease,
      GREENpowerupBasketOppIncrease, REDpowerupBasketOwnIncrease, REDpowerupHeadOppIncrease,
      GREENpowerupHeadOwnIncrease, GREENpowerupHeadOppDecrease, REDpowerupHeadOwnDecrease;
  std::vector<engine::Ref<engine::GameObject>> currentPowerUpList;
  engine::Vector3 SpawnLocation;
  engine::Vector3 lastSpawnLocation;
  int randlastSpawnLocation = -1;
  int randYellow = 0, randRed = 0, randGreen = 0;
  int randYellowLast = -1, randRedLast = -1, randGreenLast = -1;
  engine::Vector3 BallbigVector3{0.7f, 0.7f, 0.7f};
  engine::Vector3 BallnormalVector3{0.46f, 0.46f, 0.46f};
  engine::Vector3 BallsmallVector3{0.3f, 0.3f, 0.3f};
  float resetTimer = 0.01f;
  std::string lastHit;

  void startpowerUpSpawn();
  void stoppowerUpSpawn();
  void deleteCurrentPowerUps();
  void fullReset();
  void PlayerHeadIncrease(int team) { startEffect(ballgame::Effect::HeadIncrease, team); }
  void PlayerHeadDecrease(int team) { startEffect(ballgame::Effect::HeadDecrease, team); }
  void PlayerJumpIncrease(int team) { startEffect(ballgame::Effect::JumpIncrease, team); }
  void PlayerJumpDecrease(int team) { startEffect(ballgame::Effect::JumpDecrease, team); }
  void PlayerBasketIncrease(int team) { startEffect(ballgame::Effect::BasketIncrease, team); }
  void PlayerBasketDecrease(int team) { startEffect(ballgame::Effect::BasketDecrease, team); }
  void PlayerFreeze(int team) { startEffect(ballgame::Effect::Freeze, team); }
  void ballBig() { startEffect(ballgame::Effect::BallBigger, 1); }
  void ballSmall() { startEffect(ballgame::Effect::BallSmaller, 1); }
  // Starts the routine of `e` for side `team` after stopping the running ones of its pair; the
  // side whose change was cut short gets its normal values back at once.
  void startEffect(ballgame::Effect e, int team);
  void cancelHeadMeasures();
  void cancelBasketMeasures();
  void cancelPlayerJumpEffect();
  void cancelPlayerFreeze();
  void cancelBallMeasures();
  // The template of a colour's index, or nullptr.
  engine::GameObject* templateOf(std::string_view colour, int index) const;

  engine::Routine powerUpGenerator();
  engine::Routine powerUp_PlayerHeadIncrease(int team) { return effectRoutine(ballgame::Effect::HeadIncrease, team); }
  engine::Routine powerUp_PlayerHeadDecrease(int team) { return effectRoutine(ballgame::Effect::HeadDecrease, team); }
  engine::Routine powerUp_PlayerJumpIncrease(int team) { return effectRoutine(ballgame::Effect::JumpIncrease, team); }
  engine::Routine powerUp_PlayerJumpDecrease(int team) { return effectRoutine(ballgame::Effect::JumpDecrease, team); }
  engine::Routine powerUp_BasketIncrease(int team) { return effectRoutine(ballgame::Effect::BasketIncrease, team); }
  engine::Routine powerUp_BasketDecrease(int team) { return effectRoutine(ballgame::Effect::BasketDecrease, team); }
  engine::Routine powerUp_PlayerFreeze(int team) { return effectRoutine(ballgame::Effect::Freeze, team); }
  engine::Routine powerUp_BallBigger(int team) { return effectRoutine(ballgame::Effect::BallBigger, team); }
  engine::Routine powerUp_BallSmaller(int team) { return effectRoutine(ballgame::Effect::BallSmaller, team); }

  // The sides whose change of a pair is running (bit 1 blue, bit 0 red), for the undo of a cut.
  int runningSides(ballgame::Effect e) const;

  static void Describe(engine::Describer<powerUps_>& d);

 private:
  engine::Routine effectRoutine(ballgame::Effect e, int team);
  void apply(ballgame::Effect e, int team);
  void undo(ballgame::Effect e, int team);
  int& runningMask(ballgame::Effect e);
  int drawOther(int hi, int last);
  int headMask_ = 0, jumpMask_ = 0, basketMask_ = 0, ballMask_ = 0, freezeMask_ = 0;
};

class powerUps_Taken : public engine::Component {
  ENGINE_COMPONENT(powerUps_Taken)
 public:
  engine::Ref<BallMatchState> m;
  engine::Ref<powerUps_> u;
  std::string thisPowerUp;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Describer<powerUps_Taken>& d);
};

}  // namespace game
