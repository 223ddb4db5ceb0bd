// The two horn cars on a small fixture (the scene kit's pair at the top of an empty scene),
// followed trip by trip, and their place in the JumpUp stage.
#include <cmath>
#include <map>

#include "match/game_controller.h"
#include "minigames/traffic/car_roam.h"
#include "platform/audio.h"
#include "scenes/lane_traffic_kit.h"
#include "support/engine_fixture.h"
#include "support/party_scene.h"

namespace {

using engine::Vector3;

struct Trip {
  double start = 0, end = -1;
  Vector3 from, to;
};

class CarRoamTest : public testing_support::EngineTest {
 protected:
  // Plays `seconds`, noting every trip (a new position tween) and the heading at the end of every
  // turn (a rotation tween that has just ended).
  void play(double seconds) {
    const double end = eng().time().time() + seconds;
    while (eng().time().time() < end) {
      frames(1);
      for (int car = 0; car < 2; ++car) follow(car);
    }
  }
  void follow(int car) {
    game::carRoam& r = *cars_.roam;
    const engine::Tween pos = car == 0 ? r.arac1PosTween : r.arac2PosTween;
    const engine::Tween rot = car == 0 ? r.arac1RotTween : r.arac2RotTween;
    engine::GameObject* vehicle = (car == 0 ? r.arac1 : r.arac2).get();
    if (!vehicle) return;
    engine::Transform* t = vehicle->transform();
    const double now = eng().time().time();
    auto& list = trips_[car];
    if (pos.id() != 0 && (list.empty() || lastPos_[car] != pos.id())) {
      lastPos_[car] = pos.id();
      if (!list.empty() && list.back().end < 0) list.back().end = now;
      list.push_back({now, -1, t->position(), {}});
    }
    if (!list.empty() && list.back().end < 0) {
      list.back().to = t->position();
      if (!pos.active()) list.back().end = now;
    }
    if (rot.id() != 0 && rot.id() != doneRot_[car] && !rot.active()) {
      doneRot_[car] = rot.id();
      turns_[car].push_back(t->forward());
    }
    if ((car == 0 ? r.carLight_1 : r.carLight_2)->activeSelf()) ++lightFrames_[car];
  }

  scenes::traffic::HornCars cars_;
  std::map<int, std::vector<Trip>> trips_;
  std::map<int, std::vector<Vector3>> turns_;
  std::uint64_t lastPos_[2] = {0, 0}, doneRot_[2] = {0, 0};
  int lightFrames_[2] = {0, 0};
};

// Car 1 goes 130 toward -z first and then turns to yaw 0; its next trip goes back and it turns to
// 180; car 2 mirrors it. Every trip lasts 5 to 7 whole seconds and ends at height 0.
TEST_F(CarRoamTest, CarsShuttleAndTurnAboutAtEveryEnd) {
  eng().prefs().setInt("effectToggleStatus", 1);
  cars_ = scenes::traffic::BuildHornCars(nullptr, {10.0f, 4.0f, 100.0f}, {30.0f, 2.0f, -20.0f});
  play(60.0);
  for (int car = 0; car < 2; ++car) {
    const std::vector<Trip>& trips = trips_[car];
    ASSERT_GE(trips.size(), 6u) << "car " << car + 1;
    const float firstWay = car == 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i + 1 < trips.size(); ++i) {
      const Trip& trip = trips[i];
      const float way = i % 2 == 0 ? firstWay : -firstWay;
      ASSERT_GE(trip.end, 0.0) << "car " << car + 1 << " trip " << i;
      const double d = trip.end - trip.start;
      EXPECT_NEAR(d, std::round(d), 2.0 / 60.0) << "car " << car + 1 << " trip " << i;
      EXPECT_GE(std::round(d), 5.0);
      EXPECT_LE(std::round(d), 7.0);
      EXPECT_NEAR(trip.to.z - trip.from.z, way * 130.0f, 1e-3f) << "car " << car + 1 << " trip " << i;
      EXPECT_NEAR(trip.to.x, trip.from.x, 1e-4f);
      EXPECT_NEAR(trip.to.y, 0.0f, 1e-4f);
      // The next trip starts 0 to 2 s after this one ends (the turn may still be running).
      EXPECT_LE(trips[i + 1].start - trip.end, 2.0 + 2.0 / 60.0);
    }
    // After a trip toward -z a car faces +z (yaw 0) and the other way round.
    ASSERT_GE(turns_[car].size(), 5u);
    for (std::size_t i = 0; i < turns_[car].size(); ++i) {
      const float way = i % 2 == 0 ? firstWay : -firstWay;
      EXPECT_LT(Vector3::Distance(turns_[car][i], Vector3{0.0f, 0.0f, -way}), 1e-3f) << "car " << car + 1 << " turn " << i;
    }
  }
  // Sound effects off: no engine, no horn, no light.
  EXPECT_TRUE(engine::audio().plays().empty());
  EXPECT_EQ(lightFrames_[0] + lightFrames_[1], 0);
}

// With sound effects on every trip starts the car's engine at 0.25 x 0.3 and one horn on its own
// source, at 0.5-0.75 of the fading volume, while the car's lights are on for 0.1-0.4 s.
TEST_F(CarRoamTest, EveryTripSoundsTheEngineAHornAndTheLights) {
  cars_ = scenes::traffic::BuildHornCars(nullptr, {0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f});
  play(60.0);
  for (int car = 0; car < 2; ++car) {
    const std::string engineClip = car == 0 ? "engineSound1" : "engineSound2";
    const std::string sourceName = car == 0 ? "hornCar_1" : "hornCar_2";
    const auto engines = engine::audio().playsOf(engineClip);
    EXPECT_EQ(engines.size(), trips_[car].size()) << "car " << car + 1;
    for (const auto& p : engines) {
      EXPECT_EQ(p.sourceName, sourceName);
      EXPECT_NEAR(p.volume, 0.075f, 1e-5f);
    }
    int horns = 0;
    for (const auto& p : engine::audio().plays()) {
      if (p.clip.rfind("hornSound_", 0) != 0 || p.sourceName != sourceName) continue;
      ++horns;
      const float fallen = p.volume / p.volumeScale;
      EXPECT_GT(fallen, 0.25f * std::pow(1.0f - 2.5f / 15.0f, 3.0f) - 1e-3f);
      EXPECT_LT(fallen, 0.25f * std::pow(1.0f - 1.5f / 15.0f, 3.0f) + 1e-3f);
    }
    // The horn comes 1.5-2.5 s into a trip, so the last trip may not have reached it.
    EXPECT_GE(horns, static_cast<int>(engines.size()) - 1);
    EXPECT_LE(horns, static_cast<int>(engines.size()));
    EXPECT_GE(lightFrames_[car], horns * 6 - 1);   // at least 0.1 s a horn
    EXPECT_LE(lightFrames_[car], horns * 24 + 1);  // at most 0.4 s
  }
}

// A pair without its cars logs once per car and goes on.
TEST_F(CarRoamTest, MissingCarsAreToldOnce) {
  cars_ = scenes::traffic::BuildHornCars(nullptr, {}, {});
  cars_.roam->arac2 = engine::Ref<engine::GameObject>();
  cars_.roam->hornSounds.clear();
  play(30.0);
  int parked = 0, noHorns = 0;
  for (const auto& line : log().lines()) {
    if (line.level != engine::Log::Level::Error) continue;
    parked += line.text.find("arac2YurumeNum: the car is not set") != std::string::npos;
    noHorns += line.text.find("no horn sounds") != std::string::npos;
  }
  EXPECT_EQ(parked, 1);
  EXPECT_EQ(noHorns, 1);
  EXPECT_GE(trips_[0].size(), 3u);
}

// JumpUp's stage: the horn cars drive beside it and its main camera holds CamBounds.
class JumpUpScenery : public party_match::PartyScene {};

TEST_F(JumpUpScenery, HornCarsDriveBesideTheStageAndTheCameraHoldsCamBounds) {
  start("JumpUp", 2);
  auto* roam = engine::FindComponent<game::carRoam>("carRoam");
  ASSERT_NE(roam, nullptr);
  ASSERT_TRUE(roam->arac1 && roam->arac2);
  auto* bounds = engine::FindComponent<game::CamBounds>("Main Camera");
  ASSERT_NE(bounds, nullptr);
  EXPECT_EQ(bounds->GM.get(), gc_);
  const float z = roam->arac1->transform()->position().z;
  runScaled(9.5);  // at most 2 s of waiting, then at least 5 s of driving
  EXPECT_LT(roam->arac1->transform()->position().z, z - 1.0f);
}

}  // namespace
