// MotoCrossController: the per-player controller of MotoCross, on each rider "MotoCross_1" to
// "MotoCross_4". A lap race on joysticks: the ten gates "CheckPoint_1" .. "CheckPoint_10" in order,
// then "FinishLine", score a lap (the match controller ends the match at four); leaving the arena
// "ColSphere" is out for the match. Bots steer for their next gate. The engine loop follows the
// stick; a crash plays on the shared "MotoCross_SoundSource".
#pragma once

#include <string>

#include "minigames/vehicle_layer.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game {

class MotoCrossController : public VehicleRider<MotoCrossController> {
  ENGINE_COMPONENT(MotoCrossController)
 public:
  using ShapeTraits = shape::VehicleLayer<MotoCrossController>;
  static const vehicle::Track kTrack;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Out of the race for good.
  void DestroyTank();
  void deadSteal();
  // Nothing: a rider who is out stays out.
  void resetSumoPlayer();
  engine::Routine deadStealNum();

  static void Describe(engine::Describer<MotoCrossController>& d);
};

}  // namespace game
