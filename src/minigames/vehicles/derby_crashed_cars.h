// derbyCrashedCars: one wreck "crashedCars" of the Derby arena, owned by one colour. The trucks
// push it (at most once every 0.5 s, along the pushing truck's forward), the walls
// "collider_Left", "_Right", "_Up" and "_Down" bounce it back (at most once a second), and a
// wreck that reaches a "Chainsaw" bursts and scores one point for its own colour, whoever pushed
// it, once. Its sounds play through its colour's truck.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match_port.h"
#include "minigames/vehicle_layer.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace game {

class MonsterTruckController;

class derbyCrashedCars : public engine::Component {
  ENGINE_COMPONENT(derbyCrashedCars)
 public:
  std::string lastHitColor;        // the last truck to touch it (recorded only)
  std::string thisColorCar;        // the colour that scores with this wreck
  bool isCrashedCarDestroyedTotally = false;  // it has scored
  engine::Ref<MatchPort> GM;
  engine::Ref<engine::GameObject> destroyFX;  // the burst effect's template
  bool canWallForce = true;
  std::vector<engine::AudioClip> carCrashSounds;  // unused: the truck plays the wreck's sounds
  int kuvvetMiktari = 2000;        // a wall's bounce
  float lastButtonClick = 0.0f;
  float parkingCarHitForceFactor = 400.0f;  // a truck's push
  bool canThisCarApplyForce = true;

  void OnCollisionEnter(const engine::Collision& collision) override;
  // A wreck that has all but stopped goes to sleep at once (a push or a contact wakes it again),
  // rather than drifting for the physics' own two seconds: the arena holds 28 of them.
  void FixedUpdate() override;

  // The crash sound of the wreck's truck; nothing for a wreck of no colour.
  void sumoHitObjectPlayCollider();
  // The burst effect at `at`, turned -90 about x and -45 about y.
  void fxSpawn(engine::Transform* at);
  engine::Routine canThisCarApplyForceNum();
  engine::Routine wallForceNum();

  // The wall bounce of a wall's name; nullopt for any other name.
  static std::optional<engine::Vector3> WallForce(std::string_view wall, float strength);

  static void Describe(engine::Describer<derbyCrashedCars>& d) {
    d.field("lastHitColor", &derbyCrashedCars::lastHitColor)
        .field("thisColorCar", &derbyCrashedCars::thisColorCar)
        .field("isCrashedCarDestroyedTotally", &derbyCrashedCars::isCrashedCarDestroyedTotally)
        .field("GM", &derbyCrashedCars::GM)
        .field("destroyFX", &derbyCrashedCars::destroyFX)
        .field("canWallForce", &derbyCrashedCars::canWallForce)
        .field("carCrashSounds", &derbyCrashedCars::carCrashSounds)
        .field("kuvvetMiktari", &derbyCrashedCars::kuvvetMiktari)
        .field("lastButtonClick", &derbyCrashedCars::lastButtonClick)
        .field("parkingCarHitForceFactor", &derbyCrashedCars::parkingCarHitForceFactor)
        .field("canThisCarApplyForce", &derbyCrashedCars::canThisCarApplyForce)
        .method("sumoHitObjectPlayCollider", &derbyCrashedCars::sumoHitObjectPlayCollider)
        .method("canThisCarApplyForceNum", &derbyCrashedCars::canThisCarApplyForceNum)
        .method("wallForceNum", &derbyCrashedCars::wallForceNum);
  }

 private:
  vehicle::Settling settling_;  // the body and its slow steps
  // The truck of the wreck's colour; nullptr for no colour (or an unset slot, logged).
  MonsterTruckController* truck() const;
};

}  // namespace game
