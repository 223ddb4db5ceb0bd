// The lane traffic of three steal-family games: GiftPack and RugbyRun (carRoamGiftPack, eight
// lanes) and Street (carRoamStreet, six lanes). Each lane is an endless routine: a random wait, a
// clone "car_Body" of a random template at the lane's spawn point, slid in a straight line across
// the map over a travel time drawn from the lane's two bounds, removed 2 s after it arrives (d + 2 s
// after its creation), and the lane started again by name. Beside the lanes runs the horn routine.
// The traffic scores nothing and never stops by itself; the players' contact code knows the
// clones by their name.
//
// One lane engine serves both components; each component is its lane table and a few fixed
// settings. The lane routines `lane_1_Spawner` ... stay entry points of their own, since each
// pass starts the next one by name.
//
// Travel-time draw: a whole number from the first bound (included) to the second (excluded), in
// either order: 6 and 9 give 6, 7 or 8; 14 and 12 give 13 or 14 (the second bound + 1 up to the
// first); equal bounds give that value.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "minigames/traffic/traffic_horn.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace game {

namespace traffic {

// One row of a lane table.
struct Lane {
  std::string_view routine;  // the lane routine's name
  int spawnPoint;            // 1-based: entry spawnPoint - 1 of carSpawnPoints
  float yaw;                 // the clone's rotation about the vertical axis, degrees
  int axis;                  // the world axis the clone moves on (0 x, 2 z)
  float movement;            // added to the clone's position on that axis
  int firstBound;            // travel-time bounds: gitmeSuresi_<firstBound>, gitmeSuresi_<secondBound>
  int secondBound;
  int boundShift;            // added to both bounds
  bool inRugbyRun;           // the lane carries traffic in RugbyRun
};

// What tells the two components apart besides their tables.
struct LaneRules {
  std::span<const Lane> lanes;
  bool waitsForArrival;  // the next pass waits the travel time (else 1 to 1.05 s)
  bool rugbyRunAware;    // reads "gameType": RugbyRun's slower, sparser traffic and running players
};

// The shared fields and the lane engine; carRoamGiftPack and carRoamStreet are thin named
// classes over it.
class LaneTraffic : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> carSpawnPoints;  // one per lane, in lane order
  std::vector<engine::Ref<engine::GameObject>> cars_Lane;       // the templates
  engine::Ref<engine::AudioSource> s1;                          // engine sound and horns
  engine::AudioClip engineSound1;
  std::vector<engine::AudioClip> hornSounds;
  engine::Tween engineSoundVolTween_1;                          // the running fade of s1's volume
  int gitmeSuresi_1 = 0, gitmeSuresi_2 = 0, gitmeSuresi_3 = 0, gitmeSuresi_4 = 0, gitmeSuresi_5 = 0,
      gitmeSuresi_6 = 0;
  float timer_1 = 0.0f, timer_2 = 0.0f;                         // the wait before each clone

  void Start() override { startTraffic(); }
  // The lane routines, one pass each, started by name (GiftPack adds lanes 7 and 8).
  engine::Routine lane_1_Spawner() { return lanePass("lane_1_Spawner"); }
  engine::Routine lane_2_Spawner() { return lanePass("lane_2_Spawner"); }
  engine::Routine lane_3_Spawner() { return lanePass("lane_3_Spawner"); }
  engine::Routine lane_4_Spawner() { return lanePass("lane_4_Spawner"); }
  engine::Routine lane_5_Spawner() { return lanePass("lane_5_Spawner"); }
  engine::Routine lane_6_Spawner() { return lanePass("lane_6_Spawner"); }

  // One more horn routine beside the running one (for a button or an animation event).
  void playHornRandom();
  engine::Routine playHornRandomNum();

  // The travel-time bound gitmeSuresi_<n> (n 1..6); 0, logged, for another n.
  int travelBound(int n) const;
  // The travel time of a lane's next clone, in whole seconds.
  int drawTravelTime(const Lane& lane);

 protected:
  explicit LaneTraffic(LaneRules rules) : rules_(rules) {}

  // The start-up: the horn routine, then the lanes in table order (in RugbyRun only its lanes,
  // after the bounds and timers were changed).
  void startTraffic();
  // One pass of the lane with this routine name.
  engine::Routine lanePass(std::string_view routine);

  template <class C>
  static void DescribeTraffic(engine::Describer<C>& d) {
    d.field("carSpawnPoints", &C::carSpawnPoints)
        .field("cars_Lane", &C::cars_Lane)
        .field("s1", &C::s1)
        .field("engineSound1", &C::engineSound1)
        .field("hornSounds", &C::hornSounds)
        .field("engineSoundVolTween_1", &C::engineSoundVolTween_1)
        .field("gitmeSuresi_1", &C::gitmeSuresi_1)
        .field("gitmeSuresi_2", &C::gitmeSuresi_2)
        .field("gitmeSuresi_3", &C::gitmeSuresi_3)
        .field("gitmeSuresi_4", &C::gitmeSuresi_4)
        .field("gitmeSuresi_5", &C::gitmeSuresi_5)
        .field("gitmeSuresi_6", &C::gitmeSuresi_6)
        .field("timer_1", &C::timer_1)
        .field("timer_2", &C::timer_2)
        .method("playHornRandom", &C::playHornRandom)
        .method("playHornRandomNum", &C::playHornRandomNum)
        .method("lane_1_Spawner", &C::lane_1_Spawner)
        .method("lane_2_Spawner", &C::lane_2_Spawner)
        .method("lane_3_Spawner", &C::lane_3_Spawner)
        .method("lane_4_Spawner", &C::lane_4_Spawner)
        .method("lane_5_Spawner", &C::lane_5_Spawner)
        .method("lane_6_Spawner", &C::lane_6_Spawner);
  }

 private:
  bool inRugbyRun() const;
  engine::GameObject* spawnPointOf(const Lane& lane);
  engine::GameObject* drawTemplate();
  void startRunning(engine::GameObject* clone);

  LaneRules rules_;
  OnceLog once_;
};

// RugbyRun's changes to the GiftPack settings.
inline constexpr int kRugbyRunBoundRaise = 5;
inline constexpr float kRugbyRunTimer1 = 3.0f, kRugbyRunTimer2 = 4.0f;
inline constexpr float kRemovalAfterArrival = 2.0f;  // seconds a clone rests at its end point

inline constexpr std::array<Lane, 8> kGiftPackLanes{{
    {"lane_1_Spawner", 1, 180.0f, 2, 275.0f, 1, 2, 0, true},
    {"lane_2_Spawner", 2, 0.0f, 2, -275.0f, 1, 2, 0, true},
    {"lane_3_Spawner", 3, 180.0f, 2, 275.0f, 3, 4, 0, false},
    {"lane_4_Spawner", 4, 0.0f, 2, -275.0f, 3, 4, 0, false},
    {"lane_5_Spawner", 5, 180.0f, 2, 275.0f, 5, 6, 0, true},
    {"lane_6_Spawner", 6, 0.0f, 2, -275.0f, 5, 6, 0, true},
    {"lane_7_Spawner", 7, 90.0f, 0, -375.0f, 5, 6, 0, true},
    {"lane_8_Spawner", 8, -90.0f, 0, 375.0f, 5, 6, -1, true},
}};

// Street's lane 4 pairs the first bound with the fourth.
inline constexpr std::array<Lane, 6> kStreetLanes{{
    {"lane_1_Spawner", 1, 180.0f, 2, 200.0f, 1, 2, 0, true},
    {"lane_2_Spawner", 2, 0.0f, 2, -200.0f, 1, 2, 0, true},
    {"lane_3_Spawner", 3, 180.0f, 2, 200.0f, 3, 4, 0, true},
    {"lane_4_Spawner", 4, 0.0f, 2, -200.0f, 1, 4, 0, true},
    {"lane_5_Spawner", 5, 180.0f, 2, 200.0f, 5, 6, 0, true},
    {"lane_6_Spawner", 6, 0.0f, 2, -200.0f, 5, 6, 0, true},
}};

}  // namespace traffic

// The eight lanes of GiftPack (and of RugbyRun, which runs six of them slower).
class carRoamGiftPack : public traffic::LaneTraffic {
  ENGINE_COMPONENT(carRoamGiftPack)
 public:
  static constexpr std::span<const traffic::Lane> kLanes = traffic::kGiftPackLanes;
  carRoamGiftPack();

  engine::Routine lane_7_Spawner() { return lanePass("lane_7_Spawner"); }
  engine::Routine lane_8_Spawner() { return lanePass("lane_8_Spawner"); }

  static void Describe(engine::Describer<carRoamGiftPack>& d);
};

// The six lanes of Street.
class carRoamStreet : public traffic::LaneTraffic {
  ENGINE_COMPONENT(carRoamStreet)
 public:
  static constexpr std::span<const traffic::Lane> kLanes = traffic::kStreetLanes;
  carRoamStreet();

  static void Describe(engine::Describer<carRoamStreet>& d) { DescribeTraffic(d); }
};

}  // namespace game
