// BasketballController: the per-player controller of Basketball, on each player object
// "Basketball_1" to "Basketball_4", and on every loose ball (named and tagged "BasketballBalls_",
// `isThisChicken` set; a ball's component only holds its grab flag).
//
// Players pick up a loose ball by running into it with the stick held, carry one at a time and
// score it in a zone "boatTrigger_<Colour>" for that zone's colour (the catch-and-deliver core of
// chase_carry.h); a ball is then thrown straight up from the zone's release point and removed
// 3 s later. A carrier dribbles every 1.25 s. With one human, players 2 to 4 are bots pushing with
// a force by difficulty: they run at the first ball not yet taken and carry it to their own zone.
//
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <string>

#include "core/fx.h"
#include "minigames/chase/chase_carry.h"
#include "platform/engine.h"

namespace game {

class BasketballController : public CarryChasePlayer<BasketballController> {
  ENGINE_COMPONENT(BasketballController)
 public:
  static const chase::CarryGame& Game();

  float basketballShootYFactor = 125.0f;  // the thrown ball's upward force
  engine::AudioClip basketballerShootSound, basketScoreSumo, basketballerGrabBallSound;

  // ---- engine callbacks (nothing on a ball) ----
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The start sound.
  virtual void scoreSumo();
  // The basket sound of a point, called by the match controller on the zone's colour.
  virtual void BasketballerBasketSound();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  // The pick-up sound and the dribble loop.
  void BasketballerGrabBall();
  void BasketballerGrabBallLoop();
  engine::Routine BasketballerGrabBallLoopNum();
  void BasketballerShoot();

  // The catch-and-deliver hooks.
  void afterCatch();
  void afterThrow();
  engine::Vector3 throwForce(int) const { return {0.0f, basketballShootYFactor, 0.0f}; }

  static void Describe(engine::Describer<BasketballController>& d) {
    DescribeCarryChase(d, "releaseAnimatonPoint", "BasketballBalls_");
    d.field("basketballShootYFactor", &BasketballController::basketballShootYFactor)
        .field("basketballerShootSound", &BasketballController::basketballerShootSound)
        .field("basketScoreSumo", &BasketballController::basketScoreSumo)
        .field("basketballerGrabBallSound", &BasketballController::basketballerGrabBallSound)
        .method("scoreSumo", &BasketballController::scoreSumo)
        .method("BasketballerBasketSound", &BasketballController::BasketballerBasketSound)
        .method("AI_", &BasketballController::AI_)
        .method("BasketballerGrabBall", &BasketballController::BasketballerGrabBall)
        .method("BasketballerGrabBallLoop", &BasketballController::BasketballerGrabBallLoop)
        .method("BasketballerGrabBallLoopNum", &BasketballController::BasketballerGrabBallLoopNum)
        .method("BasketballerShoot", &BasketballController::BasketballerShoot);
  }
};

}  // namespace game
