// The core of the four hat fitters (inGameCustomizationHats .. inGameCustomizationHats_4): each sits
// on "_Scene" beside the match controller, keyed by its game group, and the scene entry calls
// checkHats on the one fitter of the match's game type. For now checkHats only hides the result
// panel "EndGamePanel" (which every fitter does, and which the minigame scenes rely on); putting
// the hats on the players and on the championship end-screen characters comes here, once for all
// four groups.
#pragma once

#include "platform/engine.h"

namespace game {

class HatFitter : public engine::Component {
 public:
  explicit HatFitter(int group) : group_(group) {}
  // The game group this fitter serves, 1 to 4.
  int group() const { return group_; }
  virtual void checkHats();

 private:
  int group_;
};

}  // namespace game
