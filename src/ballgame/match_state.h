// The match state that the ball game's components read (the ball, the goals, the limb sensors,
// the kick buttons, the bots, the power-ups, the sounds, the frame counter), as one narrow port of
// the match controller `MainScript` on "MainObj", which keeps it. A component holds the match as
// this and includes nothing else of the controller's, so the controller stands above the
// components it drives and the arrows between them run one way.
#pragma once

#include "platform/engine.h"

namespace game {

class BallMatchState : public engine::Component {
 public:
  // Which side is on the attack, and whose kick-off it is.
  bool blueAttacking = false, redttacking = false;
  bool sira_Red = false;
  // Goals count; outs count; the match is over; the match has been decided (no more play).
  bool canGoal = false;
  bool canAutTrig = false;
  bool gameEndFlag = false;
  bool macBittimi = false;
  // A bot plays (one player), and bots play both sides.
  bool cpuMode = false;
  bool _cpuvscpumode = false;
  bool powerUps = false;
  // A kick sounds and smokes once per cool-down; the changers start the cool-down.
  bool kickFlagEnable = true, kickFriendFlagEnable = true;
  engine::Ref<engine::GameObject> hitSmokeObj;
  engine::Ref<engine::GameObject> takenObj;  // the power-up taken last

  virtual void kickFlagFuncChanger() = 0;
  virtual void kickFriendFlagFuncChanger() = 0;
};

}  // namespace game
