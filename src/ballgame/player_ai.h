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

#include "platform/engine.h"

namespace game {

class MainScript;

class Player_AI : public engine::Component {
  ENGINE_COMPONENT(Player_AI)
 public:
  bool cpuFlag = false;
  bool canKick = false, canKick2 = false, startWaitFlag = true;
  bool canKick_ = false, canKick2_ = false, startWaitFlag_ = true;
  bool canJumpNow_ExternalFactor = true;
  engine::Ref<engine::Transform> ballPoint;
  engine::Ref<engine::GameObject> p1, p2, p3, p4;
  engine::Ref<MainScript> m;

  void Start() override;
  void Update() override;

  void resetVariables();
  engine::Routine startDelay(float t);
  engine::Routine startDelay_(float t);
  void defence_FirstRedAttack();
  void defence_FirstRedAttack_();
  engine::Routine kickFunc() { return kick(0); }
  engine::Routine kickFunc_() { return kick(1); }
  engine::Routine firstkickFunc() { return firstKick(0); }
  engine::Routine firstkickFunc_() { return firstKick(1); }
  engine::Routine canKick2Changer() { return nearTimer(0); }
  engine::Routine canKick2Changer_() { return nearTimer(1); }
  engine::Routine defence_FirstRedAttackNum() { return handOff(0); }
  engine::Routine defence_FirstRedAttackNum_() { return handOff(1); }
  engine::Routine AI_TurnNormalMode() { return turnNormal(0); }
  engine::Routine AI_TurnNormalMode_() { return turnNormal(1); }

  // The side (ballgame::kBlue / kRed) the set's kicks press now, or -1 for none.
  int kickSide(int set) const;

  static void Describe(engine::Describer<Player_AI>& d);

 private:
  struct SetFlags {
    bool* canKick;
    bool* canKick2;
    bool* startWait;
    const char* suffix;  // "" or "_"
  };
  SetFlags set(int s);
  std::string name(const char* base, int s) const;
  void decide(int s, bool near);
  engine::Routine kick(int s);
  engine::Routine firstKick(int s);
  engine::Routine nearTimer(int s);
  engine::Routine handOff(int s);
  engine::Routine turnNormal(int s);
  // Presses (hold) or releases the one-button pair of `side` through the kick buttons.
  void press(int side, bool hold);
};

}  // namespace game
