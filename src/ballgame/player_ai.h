// Player_AI, on "PluginDeposu": the bot of the two-a-side ball game. It plays a whole side through
// the one-button kick handlers of PlayerButtonControls, deciding only when to hold and release:
// from how close players are to the ball (the near rule) and from random timers.
//
// One routine set, written once and run as the first set (names without a trailing underscore)
// and as the second set (with one), which plays only in bot-against-bot matches. The first set
// watches the blue players and plays the bot's side; the second watches the red players and
// plays blue.
#pragma once

#include <array>

#include "ballgame/bot_routines.h"
#include "platform/engine.h"

namespace game {

class BallMatchState;

class Player_AI : public engine::Component {
  ENGINE_COMPONENT(Player_AI)
 public:
  bool cpuFlag = false;
  bool canKick = false, canKick2 = false, startWaitFlag = true;
  bool canKick_ = false, canKick2_ = false, startWaitFlag_ = true;
  bool canJumpNow_ExternalFactor = true;
  engine::Ref<engine::Transform> ballPoint;
  engine::Ref<engine::GameObject> p1, p2, p3, p4;
  engine::Ref<BallMatchState> m;

  void Start() override;
  void Update() override;

  void resetVariables();
  engine::Routine startDelay(float t);
  engine::Routine startDelay_(float t);
  void defence_FirstRedAttack();
  void defence_FirstRedAttack_();
  engine::Routine kickFunc() { return ballgame::BotKick(set(0)); }
  engine::Routine kickFunc_() { return ballgame::BotKick(set(1)); }
  engine::Routine firstkickFunc() { return ballgame::BotFirstKick(set(0)); }
  engine::Routine firstkickFunc_() { return ballgame::BotFirstKick(set(1)); }
  engine::Routine canKick2Changer() { return ballgame::BotNearTimer(set(0)); }
  engine::Routine canKick2Changer_() { return ballgame::BotNearTimer(set(1)); }
  engine::Routine defence_FirstRedAttackNum() { return ballgame::BotHandOff(set(0)); }
  engine::Routine defence_FirstRedAttackNum_() { return ballgame::BotHandOff(set(1)); }
  engine::Routine AI_TurnNormalMode() { return ballgame::BotTurnNormal(set(0)); }
  engine::Routine AI_TurnNormalMode_() { return ballgame::BotTurnNormal(set(1)); }

  // The side (ballgame::kBlue / kRed) the set's kicks press now, or -1 for none.
  int kickSide(int set) const;

  static void Describe(engine::Describer<Player_AI>& d);

 private:
  // The first (0) or second (1) routine set on this component, made at its first use.
  const ballgame::BotSet& set(int s);
  ballgame::BotSet sets_[2];
  // Presses (hold) or releases the one-button pair of `side` through the kick buttons.
  void press(int side, bool hold);
};

}  // namespace game
