// VehicleFields: the fields every vehicle player holds (Racing, Parking and Taxi; MotoCross;
// MonsterTrucks and Derby), declared once. A named controller derives from it, describes the block
// with `DescribeVehicleFields`, then its own fields.
#pragma once

#include "core/slot_player.h"
#include "platform/engine.h"

namespace game {

class GameController;

class VehicleFields : public SlotPlayer {
 public:
  engine::Ref<GameController> GM;         // the scene's match controller
  float standardEngineSoundLevel = 0.1f;  // the engine sound's volume

 protected:
  template <class C>
  static void DescribeVehicleFields(engine::Describer<C>& d) {
    d.field("GM", &C::GM)
        .field("thisPlayerColor", &C::thisPlayerColor)
        .field("standardEngineSoundLevel", &C::standardEngineSoundLevel);
  }
};

}  // namespace game
