/*
 * Keeps two cars shuttling along z, each by a routine that waits, drives one trip, begins the turn
 * and then starts itself again by name. One shared trip and one shared horn routine serve both
 * cars, reaching each car's fields through the member pointers in kCars. The direction flag links
 * one trip to the next: it picks the way to drive, is flipped as the drive begins, and then picks
 * the new heading.
 */
#include "minigames/traffic/car_roam.h"

#include "core/match_port.h"

namespace game {

ENGINE_REGISTER_COMPONENT(carRoam);
ENGINE_REGISTER_COMPONENT(CamBounds);

namespace {

constexpr float kTripOffset = 130.0f;
constexpr float kTurnSeconds = 1.0f;
constexpr float kStartWaitMax = 2.0f;

}  // namespace

// The offset and yaws must agree, or a car drives backwards. Car 1 with its flag true goes 130
// down z, the flag turns false and it faces yaw 0 for the way back up; car 2 mirrors this.
const std::array<carRoam::Car, 2> carRoam::kCars{{
    {&carRoam::arac1, &carRoam::carLight_1, &carRoam::yon1, &carRoam::s1, &carRoam::engineSound1,
     &carRoam::arac1PosTween, &carRoam::arac1RotTween, &carRoam::engineSoundVolTween_1, "arac1YurumeNum",
     "playHornRandomNum", -kTripOffset, 180.0f, 0.0f, engine::Ease::InOutBack},
    {&carRoam::arac2, &carRoam::carLight_2, &carRoam::yon2, &carRoam::s2, &carRoam::engineSound2,
     &carRoam::arac2PosTween, &carRoam::arac2RotTween, &carRoam::engineSoundVolTween_2, "arac2YurumeNum",
     "playHornRandomNum2", kTripOffset, 0.0f, 180.0f, engine::Ease::Linear},
}};

// The routine names in kCars have to match methods listed here, since trips and horns are started
// by name.
void carRoam::Describe(engine::Describer<carRoam>& d) {
  d.field("arac1", &carRoam::arac1)
      .field("arac2", &carRoam::arac2)
      .field("carLight_1", &carRoam::carLight_1)
      .field("carLight_2", &carRoam::carLight_2)
      .field("yon1", &carRoam::yon1)
      .field("yon2", &carRoam::yon2)
      .field("gitmeSuresi_1", &carRoam::gitmeSuresi_1)
      .field("gitmeSuresi_2", &carRoam::gitmeSuresi_2)
      .field("s1", &carRoam::s1)
      .field("s2", &carRoam::s2)
      .field("hornSounds", &carRoam::hornSounds)
      .field("engineSound1", &carRoam::engineSound1)
      .field("engineSound2", &carRoam::engineSound2)
      .field("arac1PosTween", &carRoam::arac1PosTween)
      .field("arac1RotTween", &carRoam::arac1RotTween)
      .field("arac2PosTween", &carRoam::arac2PosTween)
      .field("arac2RotTween", &carRoam::arac2RotTween)
      .field("engineSoundVolTween_1", &carRoam::engineSoundVolTween_1)
      .field("engineSoundVolTween_2", &carRoam::engineSoundVolTween_2)
      .method("arac1YurumeNum", &carRoam::arac1YurumeNum)
      .method("arac2YurumeNum", &carRoam::arac2YurumeNum)
      .method("playHornRandom", &carRoam::playHornRandom)
      .method("playHornRandom2", &carRoam::playHornRandom2)
      .method("playHornRandomNum", &carRoam::playHornRandomNum)
      .method("playHornRandomNum2", &carRoam::playHornRandomNum2);
}

void carRoam::Start() {
  for (const Car& car : kCars) StartCoroutine(car.tripRoutine);
}

engine::Routine carRoam::arac1YurumeNum() { return trip(kCars[0]); }
engine::Routine carRoam::arac2YurumeNum() { return trip(kCars[1]); }
void carRoam::playHornRandom() { StartCoroutine(kCars[0].hornRoutine); }
void carRoam::playHornRandom2() { StartCoroutine(kCars[1].hornRoutine); }
engine::Routine carRoam::playHornRandomNum() { return horn(kCars[0]); }
engine::Routine carRoam::playHornRandomNum2() { return horn(kCars[1]); }

engine::Routine carRoam::horn(const Car& car) {
  return traffic::HornPass(*this, {this->*car.source, this->*car.engineClip, hornSounds, this->*car.fade, &(this->*car.light), once_},
                           traffic::kCarHorn);
}

// The parameter is a reference held across waits, so it must name a lasting entry such as those of
// kCars, not a temporary.
engine::Routine carRoam::trip(const Car& car) {
  co_await engine::WaitForSeconds(random().range(0.0f, kStartWaitMax));
  // The upper bound is left out: 5 and 8 give 5, 6 or 7.
  const int d = random().range(gitmeSuresi_1, gitmeSuresi_2);
  StartCoroutine(car.hornRoutine);
  engine::GameObject* vehicle = (this->*car.car).get();
  if (!vehicle) {
    once_.error(*this, std::string(car.tripRoutine) + ": the car is not set; it stays parked");
    co_return;
  }
  bool& flag = this->*car.flag;
  const engine::Vector3 at = vehicle->transform()->position();
  // Measured from where the car stands now, so consecutive trips undo each other along z.
  const float offset = flag ? car.offsetWhileTrue : -car.offsetWhileTrue;
  this->*car.posTween = engine::tweens().move(vehicle->transform(), {at.x, 0.0f, at.z + offset}, static_cast<float>(d));
  (this->*car.posTween).setEase(engine::Ease::Linear);
  // Flipped before the wait, so during the drive the flag already names the next trip's direction.
  flag = !flag;
  co_await engine::WaitForSeconds(static_cast<float>(d));
  // Fetched again because the car may have been destroyed during the wait, which would leave the
  // old pointer dangling.
  vehicle = (this->*car.car).get();
  if (!vehicle) {
    once_.error(*this, std::string(car.tripRoutine) + ": the car is gone");
    co_return;
  }
  this->*car.rotTween =
      engine::tweens().rotate(vehicle->transform(), engine::Vector3{0.0f, flag ? car.yawIfTrue : car.yawIfFalse, 0.0f}, kTurnSeconds);
  (this->*car.rotTween).setEase(car.turnEase);
  // Started without waiting for the turn: the next trip's random wait of 0 to 2 s can be shorter
  // than the 1 s turn, and the car then moves off while still rotating.
  StartCoroutine(car.tripRoutine);
}

}  // namespace game
