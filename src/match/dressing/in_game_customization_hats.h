// inGameCustomizationHats: the hat fitter of game group 1: Chicken, Basketball, Combat, ShootingRange and KnockOut.
// A thin named class over the shared core (match/dressing/hat_fitter.h).
#pragma once

#include "match/dressing/hat_fitter.h"

namespace game {

class inGameCustomizationHats : public HatFitter {
  ENGINE_COMPONENT(inGameCustomizationHats)
 public:
  inGameCustomizationHats() : HatFitter(1) {}

  static void Describe(engine::Describer<inGameCustomizationHats>& d) { DescribeHatFitter(d); }
};

}  // namespace game
