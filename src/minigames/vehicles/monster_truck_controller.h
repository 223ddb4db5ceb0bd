// MonsterTruckController: the per-player controller of one monster truck, on each truck
// "MonsterTrucks_1" to "MonsterTrucks_4", in two game types:
//   MonsterTrucks  a one-lap race: the eight gates guide the bots, and the first truck to touch
//                  "FinishLine" wins at once
//   Derby          each truck pushes the wrecks "crashedCars" of its colour (derbyCrashedCars) into
//                  the chainsaws; the bots aim at their own set, the last surviving wreck first
// It is the MotoCross rider (the vehicle layer) with these differences: a truck that touches a
// "Chainsaw" bursts (its model and wheels fly apart as a clone) and comes back at its start 3 s
// later; a death clears the lap in MonsterTrucks; the finish scores without the flags and shows no
// blink. Leaving "ColSphere" is out for the match, as in MotoCross.
#pragma once

#include <string>
#include <vector>

#include "minigames/vehicle_layer.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game {

class MonsterTruckController : public VehicleRider<MonsterTruckController> {
  ENGINE_COMPONENT(MonsterTruckController)
 public:
  using ShapeTraits = shape::VehicleLayer<MonsterTruckController>;
  static const vehicle::Track kTrack;
  static constexpr std::string_view kModelName = "SR_Veh_MonsterTruck";
  static constexpr std::string_view kShadowName = "shadow_";
  static constexpr float kBurstScale = 1.146734f;
  static constexpr float kHiddenLift = 5000.0f;  // the model and shadow are raised out of sight
  static constexpr float kBurstSeconds = 3.0f;   // the pieces' life and the time until the comeback

  // Derby: this truck's own colour's wrecks; entry 0 is the first target.
  std::vector<engine::Ref<engine::GameObject>> thisCarSet;
  int findedCarTargets = 0;
  std::vector<engine::Ref<engine::GameObject>> RescueGuys_;
  int totalRescueGuyCount = 0;
  engine::AudioClip blowSound;  // a wreck bursts at a chainsaw (Derby)
  engine::Vector3 crashedCarForceVector;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // A wreck of this truck's colour burst at a chainsaw (Derby only).
  void sumoHitObjectPlayBlow();
  void DestroyTank();
  // The chainsaw: the burst, and back at the start 3 s later.
  void deadSteal();
  // Back at the start after a burst.
  void resetSumoPlayer();
  // Derby: the target becomes the last wreck of the set that still exists.
  void findNextCar();
  engine::Routine deadStealNum();
  engine::Routine truckChainsawHitNum();

  static void Describe(engine::Describer<MonsterTruckController>& d);

 private:
  bool isDerby() const;
  void burst();
};

}  // namespace game
