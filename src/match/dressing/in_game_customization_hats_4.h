// inGameCustomizationHats_4: the hat fitter of game group 4: Steal, ZombieRun, PartyAdventure, Restaurant, GiftPack,
// RugbyRun, Street, WreckedShip, Camping, PopABalloon, Seed, Tractor, Sumos, Tanks and WarShips.
// A thin named class over the shared core (match/dressing/hat_fitter.h).
#pragma once

#include "match/dressing/hat_fitter.h"

namespace game {

class inGameCustomizationHats_4 : public HatFitter {
  ENGINE_COMPONENT(inGameCustomizationHats_4)
 public:
  inGameCustomizationHats_4() : HatFitter(4) {}

  static void Describe(engine::Describer<inGameCustomizationHats_4>& d) { DescribeHatFitter(d); }
};

}  // namespace game
