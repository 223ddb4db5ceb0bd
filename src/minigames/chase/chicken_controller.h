// ChickenController: the per-player controller of Chicken, on each player object "Chicken_1" to
// "Chicken_4", and the controller of every loose chicken (named "Chicken_", tagged "Chickens_",
// `isThisChicken` set).
//
// Players catch a chicken by running into it with the stick held, carry one at a time and deliver
// it in a pen "boatTrigger_<Colour>" for that pen's colour (the catch-and-deliver core of
// chase_carry.h); a chicken of the pen's colour is then thrown into the pen. A chicken stands and
// pecks until a player close by faces it while steering; then it runs along that player's stick
// for a moment. The fence's edge volumes push it along the fence, away from its chaser. With one
// human, players 2 to 4 are bots: they chase the first chicken not yet caught and run a caught one
// to their own pen.
//
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <string>
#include <string_view>

#include "core/fx.h"
#include "minigames/chase/chase_carry.h"
#include "platform/engine.h"

namespace game {

class ChickenController : public CarryChasePlayer<ChickenController> {
  ENGINE_COMPONENT(ChickenController)
 public:
  static const chase::CarryGame& Game();

  // ---- the chicken role ----
  bool isThisChicken_IdleSound = false;            // runs the idle routine
  bool chickenAvailableForNextRoamTarget = true;   // calm (true) or fleeing
  engine::Vector2 lastDirectionsOfLastPlayer;      // the flight's direction
  ObjectRef lastChasedPlayerObj;                   // who last scared it
  bool isThisChickenOnEdge = false;
  engine::Vector2 lastDirectionsOfLastWall;
  bool isThisChickenCanHitNewTrigger = true;       // an edge volume may act
  engine::Vector3 middleVector{-57.11f, 2.0f, -89.03f};  // the yard's centre
  int chickenWallHitCount = 10;                    // fence-bump sounds left
  engine::AudioClip chickenIdleSound;

  // ---- engine callbacks ----
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The start and score sound.
  virtual void scoreSumo();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  // ---- the chicken role's routines and queries ----
  engine::Routine chickenAI_FollowPass();
  engine::Routine playChickenIdleSound();
  engine::Routine isThisChickenCanHitNewTriggerNum();
  bool IsLookingAtObject(engine::Transform* looker, engine::Vector3 targetPos, float FOVAngle) const;
  // "Right" when this chicken's x is greater than the chaser's, else "Left" (the chaser: the given
  // object, or Blue's player when it is unset).
  std::string isDirRightorLeft_X(engine::GameObject* chicken, engine::GameObject* lastChased) const;
  // "Up" when this chicken's z is greater than the chaser's, else "Down".
  std::string isDirRightorLeft_Z(engine::GameObject* chicken, engine::GameObject* lastChased) const;

  // The catch-and-deliver hooks.
  void afterCatch();
  void afterThrow() {}
  engine::Vector3 throwForce(int i) const { return Game().throwForce[static_cast<std::size_t>(i)]; }

  // The per-frame scare check of a calm chicken (public for the benchmark and tests).
  void scareCheck();
  // The edge push of one physics step inside the volume named `name`.
  void edgePush(std::string_view name);

  static void Describe(engine::Describer<ChickenController>& d) {
    DescribeCarryChase(d, "chickenReleasePoints", "Chickens_");
    d.field("isThisChicken_IdleSound", &ChickenController::isThisChicken_IdleSound)
        .field("chickenAvailableForNextRoamTarget", &ChickenController::chickenAvailableForNextRoamTarget)
        .field("lastDirectionsOfLastPlayer", &ChickenController::lastDirectionsOfLastPlayer)
        .field("lastChasedPlayerObj", &ChickenController::lastChasedPlayerObj)
        .field("isThisChickenOnEdge", &ChickenController::isThisChickenOnEdge)
        .field("lastDirectionsOfLastWall", &ChickenController::lastDirectionsOfLastWall)
        .field("isThisChickenCanHitNewTrigger", &ChickenController::isThisChickenCanHitNewTrigger)
        .field("middleVector", &ChickenController::middleVector)
        .field("chickenWallHitCount", &ChickenController::chickenWallHitCount)
        .field("chickenIdleSound", &ChickenController::chickenIdleSound)
        .method("scoreSumo", &ChickenController::scoreSumo)
        .method("AI_", &ChickenController::AI_)
        .method("chickenAI_FollowPass", &ChickenController::chickenAI_FollowPass)
        .method("playChickenIdleSound", &ChickenController::playChickenIdleSound)
        .method("isThisChickenCanHitNewTriggerNum", &ChickenController::isThisChickenCanHitNewTriggerNum);
  }

 private:
  engine::GameObject* chaser() const;
  void runStep();

  std::string_view pose_;  // the pose last written to the animator
};

}  // namespace game
