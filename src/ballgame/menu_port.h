// What the ball game's match asks of its menu, as one narrow port: the hint arrows over the
// control groups, the set-up screens a back button or a mission start opens again, and the
// missions screen a mission start closes. The menu's MainMenuScript on "MainMenuButtonsPanel"
// implements it; the match (`MainScript.mms`, missions) calls nothing else of the menu's, so the
// menu stands above the match and includes it while the match includes nothing of the menu.
#pragma once

#include "platform/engine.h"

namespace game {

class BallMenuPort : public engine::Component {
 public:
  // The hint arrows over team 1's (blue) or team 2's (red) controls; stopping hides them.
  virtual void arrowActivatorTrig(int team) = 0;
  virtual void arrowActivatorStop() = 0;
  // The set-up screens of a one-player or a two-player match.
  virtual void onePlayerStart() = 0;
  virtual void twoPlayerStart() = 0;
  virtual void closeMissionModeScreen() = 0;
};

}  // namespace game
