// inGameCustomizationHats_3: the hat fitter of game group 3: Reflex, Run, RunAway, Soccer and Hockey.
// It sits on "_Scene" beside the match controller, whose scene entry calls checkHats on the one
// fitter of the match's game type. For now checkHats only hides the result panel "EndGamePanel"
// (which every fitter does, and which the minigame scenes rely on); putting the hats on the
// players and on the championship end-screen characters comes with the hat fitters, which fill
// this class in place.
#pragma once

#include "platform/engine.h"

namespace game {

class inGameCustomizationHats_3 : public engine::Component {
  ENGINE_COMPONENT(inGameCustomizationHats_3)
 public:
  virtual void checkHats();

  static void Describe(engine::Describer<inGameCustomizationHats_3>& d) {
    d.method("checkHats", &inGameCustomizationHats_3::checkHats);
  }
};

}  // namespace game
