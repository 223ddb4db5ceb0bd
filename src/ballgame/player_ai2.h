// Player_AI2: the side view's one-sided bot. It runs one set of the ball game's bot routines
// (bot_routines.h) under the same routine names as Player_AI, watches the two blue players, finds
// the ball by the name "Top" and presses through the one-button kick handlers on
// "ControlButtonsPanel". No code of the game starts or resets it: a host scene calls `startDelay`
// at each kick-off and `resetVariables` before it.
#pragma once

#include "ballgame/bot_routines.h"
#include "platform/engine.h"

namespace game {

class BallMatchState;

class Player_AI2 : public engine::Component {
  ENGINE_COMPONENT(Player_AI2)
 public:
  bool cpuFlag = false;
  bool canKick = false, canKick2 = false, startWaitFlag = true;
  engine::Ref<engine::Transform> ballPoint;
  engine::Ref<engine::GameObject> p1, p2;
  engine::Ref<BallMatchState> m;

  void Start() override;
  void Update() override;

  void resetVariables();
  engine::Routine startDelay(float t);
  void defence_FirstRedAttack();
  engine::Routine kickFunc() { return ballgame::BotKick(set()); }
  engine::Routine firstkickFunc() { return ballgame::BotFirstKick(set()); }
  engine::Routine canKick2Changer() { return ballgame::BotNearTimer(set()); }
  engine::Routine defence_FirstRedAttackNum() { return ballgame::BotHandOff(set()); }
  engine::Routine AI_TurnNormalMode() { return ballgame::BotTurnNormal(set()); }

  // The side the kicks press (ballgame::kBlue / kRed), or -1 for none: blue offline; online, while
  // the match runs, blue for "currentSide" 0 and red for 1.
  int kickSide() const;

  static void Describe(engine::Describer<Player_AI2>& d);

 private:
  // The routine set on this component, made at its first use.
  const ballgame::BotSet& set();
  ballgame::BotSet set_;
  void press(int side, bool hold);
  bool warnedTop_ = false;
};

}  // namespace game
