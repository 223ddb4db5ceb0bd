// Scenery of a stage.
//
// carRoam: two cars drive back and forth along a straight road, each turning about at the end of
// every trip (1 s, car 1 with a back ease, car 2 linear) and sounding its engine, a horn and a
// flash of its lights as a trip begins. A trip lasts a random 5 to 7 s and ends at height 0. The
// two cars' routines are twins that differ only in the per-car table; the horn is the traffic's
// horn pass with the horn cars' options. It reads no match state and runs until the scene goes.
//
// CamBounds: an empty component holding the match controller.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/match_port.h"
#include "minigames/traffic/traffic_horn.h"
#include "platform/audio.h"
#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace game {


class carRoam : public engine::Component {
  ENGINE_COMPONENT(carRoam)
 public:
  engine::Ref<engine::GameObject> arac1, arac2;            // car 1 and car 2
  engine::Ref<engine::GameObject> carLight_1, carLight_2;  // shown while the car's horn sounds
  bool yon1 = true, yon2 = true;                           // which way each car's next trip goes
  int gitmeSuresi_1 = 5, gitmeSuresi_2 = 8;                // a trip: 5 to 7 whole seconds
  engine::Ref<engine::AudioSource> s1, s2;
  std::vector<engine::AudioClip> hornSounds;               // shared by both cars
  engine::AudioClip engineSound1, engineSound2;
  engine::Tween arac1PosTween, arac1RotTween, arac2PosTween, arac2RotTween;
  engine::Tween engineSoundVolTween_1, engineSoundVolTween_2;

  void Start() override;
  // Trip routines, one trip each, started again by name.
  engine::Routine arac1YurumeNum();
  engine::Routine arac2YurumeNum();
  // One horn of car 1 or car 2 (also for a button or an animation event).
  void playHornRandom();
  void playHornRandom2();
  engine::Routine playHornRandomNum();
  engine::Routine playHornRandomNum2();

  // What tells the two cars apart.
  struct Car {
    engine::Ref<engine::GameObject> carRoam::*car;
    engine::Ref<engine::GameObject> carRoam::*light;
    bool carRoam::*flag;
    engine::Ref<engine::AudioSource> carRoam::*source;
    engine::AudioClip carRoam::*engineClip;
    engine::Tween carRoam::*posTween;
    engine::Tween carRoam::*rotTween;
    engine::Tween carRoam::*fade;
    std::string_view tripRoutine, hornRoutine;
    float offsetWhileTrue;             // the trip along z while the flag is true (the other way when false)
    float yawIfTrue, yawIfFalse;       // the heading after a trip, by the flipped flag
    engine::Ease turnEase;
  };
  static const std::array<Car, 2> kCars;

  static void Describe(engine::Describer<carRoam>& d);

 private:
  engine::Routine trip(const Car& car);
  engine::Routine horn(const Car& car);
  traffic::OnceLog once_;
};

class CamBounds : public engine::Component {
  ENGINE_COMPONENT(CamBounds)
 public:
  engine::Ref<MatchPort> GM;

  static void Describe(engine::Describer<CamBounds>& d) { d.field("GM", &CamBounds::GM); }
};

}  // namespace game
