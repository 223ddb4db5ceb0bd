// inGameCustomizationHats_2: the hat fitter of game group 2: MonsterTrucks, Derby, MotoCross, PushCars, PullTheRope,
// PumpUp, JumpUp, Racing, Parking, Taxi and Trucks.
// A thin named class over the shared core (match/dressing/hat_fitter.h).
#pragma once

#include "match/dressing/hat_fitter.h"

namespace game {

class inGameCustomizationHats_2 : public HatFitter {
  ENGINE_COMPONENT(inGameCustomizationHats_2)
 public:
  inGameCustomizationHats_2() : HatFitter(2) {}

  static void Describe(engine::Describer<inGameCustomizationHats_2>& d) { DescribeHatFitter(d); }
};

}  // namespace game
