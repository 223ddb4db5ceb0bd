// inGameCustomizationHats_3: the hat fitter of game group 3: Reflex, Run, RunAway, Soccer and Hockey.
// A thin named class over the shared core (match/dressing/hat_fitter.h).
#pragma once

#include "match/dressing/hat_fitter.h"

namespace game {

class inGameCustomizationHats_3 : public HatFitter {
  ENGINE_COMPONENT(inGameCustomizationHats_3)
 public:
  inGameCustomizationHats_3() : HatFitter(3) {}

  static void Describe(engine::Describer<inGameCustomizationHats_3>& d) { DescribeHatFitter(d); }
};

}  // namespace game
