// The lane traffic on a small fixture: a lane set of the scene kit at the top of an empty scene,
// watched frame by frame. Every clone "car_Body" is followed from its first frame to its removal:
// where it started, its heading, where it came to rest, how long it lived, and its lane.
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <set>

#include "minigames/traffic/lane_traffic.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "scenes/lane_traffic_kit.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;
using game::traffic::Lane;
using scenes::traffic::LaneKind;

struct CloneLife {
  int lane = -1;  // 0-based row of the lane table
  Vector3 first, last;
  Vector3 heading;
  double born = 0, gone = -1;
  float speed = -1;  // "Speed_f" of the runner in its first frame (-1: no runner)
};

class LaneTrafficTest : public testing_support::EngineTest {
 protected:
  scenes::traffic::LaneSet& build(LaneKind kind, const std::string& gameType) {
    eng().prefs().setString("gameType", gameType);
    scenes::traffic::LaneSetOptions options;
    options.kind = kind;
    options.rugbyPlayers = gameType == "RugbyRun";
    set_ = scenes::traffic::BuildLaneSet(nullptr, options);
    lanes_ = kind == LaneKind::Street ? std::span<const Lane>(game::traffic::kStreetLanes)
                                      : std::span<const Lane>(game::traffic::kGiftPackLanes);
    return set_;
  }

  // Plays `seconds` of game time, following every clone.
  void play(double seconds) {
    const double end = eng().time().time() + seconds;
    while (eng().time().time() < end) {
      frames(1);
      sample();
    }
  }

  void sample() {
    const double now = eng().time().time();
    std::unordered_set<engine::ObjectId, engine::ObjectIdHash> seen;
    eng().world().forEachObject([&](engine::GameObject& o) {
      if (o.name() != "car_Body") return;
      seen.insert(o.id());
      auto [it, fresh] = lives_.try_emplace(o.id());
      CloneLife& life = it->second;
      life.last = o.transform()->position();
      if (!fresh) return;
      life.born = now;
      life.first = life.last;
      life.heading = o.transform()->forward();
      for (std::size_t i = 0; i < set_.spawnPoints.size(); ++i)
        if (Vector3::Distance(set_.spawnPoints[i]->transform()->position(), life.first) < 1e-3f)
          life.lane = static_cast<int>(i);
      if (engine::Transform* guy = o.transform()->Find("RugbyBot/SumoGuy"))
        life.speed = guy->gameObject()->GetComponent<engine::Animator>()->GetFloat("Speed_f");
    });
    for (auto& [id, life] : lives_)
      if (life.gone < 0 && !seen.count(id)) life.gone = now;
  }

  // The clones of one lane that were created and removed while watched, in creation order.
  std::vector<CloneLife> finished(int lane) const {
    std::vector<CloneLife> out;
    for (const auto& [id, life] : lives_)
      if (life.lane == lane && life.gone >= 0) out.push_back(life);
    std::sort(out.begin(), out.end(), [](const CloneLife& a, const CloneLife& b) { return a.born < b.born; });
    return out;
  }

  // The most clones of one lane alive at one moment.
  int mostAtOnce(int lane) const {
    int most = 0;
    for (const auto& [id, a] : lives_) {
      if (a.lane != lane) continue;
      int n = 0;
      for (const auto& [id2, b] : lives_)
        if (b.lane == lane && b.born <= a.born && (b.gone < 0 || b.gone > a.born)) ++n;
      most = std::max(most, n);
    }
    return most;
  }

  // The lane set and every clone gone, and nothing followed any more.
  void clearTraffic() {
    engine::Destroy(set_.host);
    eng().world().forEachObject([](engine::GameObject& o) {
      if (o.name() == "car_Body") engine::Destroy(&o);
    });
    frames(1);
    lives_.clear();
  }

  static constexpr double kFrame = 1.0 / 60.0 + 1e-6;

  scenes::traffic::LaneSet set_;
  std::span<const Lane> lanes_;
  std::unordered_map<engine::ObjectId, CloneLife, engine::ObjectIdHash> lives_;
};

// Each lane's travel times, by component and game type.
TEST_F(LaneTrafficTest, TravelTimesComeFromEachLanesBounds) {
  struct Case {
    LaneKind kind;
    const char* gameType;
    std::vector<std::set<int>> perLane;
  };
  const std::set<int> gift{6, 7, 8}, rugby{11, 12, 13};
  const std::vector<Case> cases = {
      {LaneKind::GiftPack, "GiftPack", {gift, gift, gift, gift, gift, gift, gift, {5, 6, 7}}},
      {LaneKind::GiftPack, "RugbyRun", {rugby, rugby, rugby, rugby, rugby, rugby, rugby, {10, 11, 12}}},
      // Reversed bounds draw (second, first]: 14 and 13 give 14; lane 4 pairs bounds 1 and 4.
      {LaneKind::Street, "Street", {{14}, {14}, {13}, {13, 14}, {11}, {11}}},
      // Street reads no game type: RugbyRun changes nothing there.
      {LaneKind::Street, "RugbyRun", {{14}, {14}, {13}, {13, 14}, {11}, {11}}},
  };
  for (const Case& c : cases) {
    build(c.kind, c.gameType);
    frames(1);  // the start-up (RugbyRun raises the bounds)
    for (std::size_t lane = 0; lane < c.perLane.size(); ++lane) {
      std::set<int> drawn;
      for (int i = 0; i < 400; ++i) drawn.insert(set_.traffic->drawTravelTime(lanes_[lane]));
      EXPECT_EQ(drawn, c.perLane[lane]) << c.gameType << " lane " << lane + 1;
    }
    clearTraffic();
  }
}

// Every clone of GiftPack: named "car_Body", made at its lane's spawn point with the lane's heading,
// slid by the lane's movement over its travel time, removed 2 s after arriving; the lane's next
// clone starts within 0.1 s of the arrival, so a lane holds at most two.
TEST_F(LaneTrafficTest, GiftPackClonesCrossTheirLanesAndGo) {
  build(LaneKind::GiftPack, "GiftPack");
  play(60.0);
  for (int lane = 0; lane < 8; ++lane) {
    const Lane& row = lanes_[static_cast<std::size_t>(lane)];
    const std::vector<CloneLife> lives = finished(lane);
    ASSERT_GE(lives.size(), 5u) << "lane " << lane + 1;
    const int lo = lane == 7 ? 5 : 6;
    for (std::size_t i = 0; i < lives.size(); ++i) {
      const CloneLife& l = lives[i];
      const double travel = l.gone - l.born - 2.0;
      const double d = std::round(travel);
      EXPECT_NEAR(travel, d, 2 * kFrame) << "lane " << lane + 1;
      EXPECT_GE(d, lo);
      EXPECT_LE(d, lo + 2);
      Vector3 to = l.first;
      (row.axis == 0 ? to.x : to.z) += row.movement;
      EXPECT_LT(Vector3::Distance(l.last, to), 1e-2f) << "lane " << lane + 1;
      const Vector3 heading = engine::Quaternion::Euler(0.0f, row.yaw, 0.0f) * Vector3::forward();
      EXPECT_LT(Vector3::Distance(l.heading, heading), 1e-3f) << "lane " << lane + 1;
      EXPECT_EQ(l.speed, -1.0f);  // vehicles, no runner to touch
      if (i + 1 < lives.size()) {
        const double next = lives[i + 1].born - (l.born + d);
        EXPECT_GE(next, -kFrame);
        EXPECT_LE(next, 0.1 + 2 * kFrame);
      }
    }
    EXPECT_EQ(mostAtOnce(lane), 2) << "lane " << lane + 1;
  }
  // The templates stay where the scene put them, inactive.
  for (engine::GameObject* t : set_.templates) EXPECT_FALSE(t->activeSelf());
}

// RugbyRun: lanes 3 and 4 stay empty; the others run 11-13 s (lane 8: 10-12), every runner with
// "Speed_f" 1 from its first frame, the next one 1-2 s after the previous one was removed.
TEST_F(LaneTrafficTest, RugbyRunRunsSixSlowerLanesOfRunners) {
  build(LaneKind::GiftPack, "RugbyRun");
  play(90.0);
  EXPECT_TRUE(finished(2).empty());
  EXPECT_TRUE(finished(3).empty());
  for (int lane : {0, 1, 4, 5, 6, 7}) {
    const std::vector<CloneLife> lives = finished(lane);
    ASSERT_GE(lives.size(), 4u) << "lane " << lane + 1;
    const int lo = lane == 7 ? 10 : 11;
    for (std::size_t i = 0; i < lives.size(); ++i) {
      const double d = std::round(lives[i].gone - lives[i].born - 2.0);
      EXPECT_GE(d, lo) << "lane " << lane + 1;
      EXPECT_LE(d, lo + 2) << "lane " << lane + 1;
      EXPECT_EQ(lives[i].speed, 1.0f);
      if (i + 1 < lives.size()) {
        const double gap = lives[i + 1].born - lives[i].gone;
        EXPECT_GE(gap, 1.0 - 2 * kFrame) << "lane " << lane + 1;
        EXPECT_LE(gap, 2.0 + 2 * kFrame) << "lane " << lane + 1;
      }
    }
    EXPECT_EQ(mostAtOnce(lane), 1) << "lane " << lane + 1;
  }
}

// Street sends a clone every 3 to 5.05 s whatever the travel time, so clones share a lane.
TEST_F(LaneTrafficTest, StreetSendsClonesOnATimerAndTheyShareLanes) {
  build(LaneKind::Street, "Street");
  play(80.0);
  const std::vector<std::set<int>> travel = {{14}, {14}, {13}, {13, 14}, {11}, {11}};
  for (int lane = 0; lane < 6; ++lane) {
    const std::vector<CloneLife> lives = finished(lane);
    ASSERT_GE(lives.size(), 8u) << "lane " << lane + 1;
    for (std::size_t i = 0; i < lives.size(); ++i) {
      const int d = static_cast<int>(std::lround(lives[i].gone - lives[i].born - 2.0));
      EXPECT_TRUE(travel[static_cast<std::size_t>(lane)].count(d)) << "lane " << lane + 1 << " d " << d;
      if (i + 1 < lives.size()) {
        const double gap = lives[i + 1].born - lives[i].born;
        EXPECT_GE(gap, 3.0 - 2 * kFrame) << "lane " << lane + 1;
        EXPECT_LE(gap, 5.05 + 2 * kFrame) << "lane " << lane + 1;
      }
    }
    EXPECT_GE(mostAtOnce(lane), 3) << "lane " << lane + 1;
    EXPECT_LE(mostAtOnce(lane), 6) << "lane " << lane + 1;
  }
}

// The horn: each pass restarts the engine sound at 0.2 x 0.2 and a horn at 0.5-0.75 of the
// fading volume; with sound effects off nothing plays and the routine goes on, so switching them
// on takes effect at its next step.
TEST_F(LaneTrafficTest, TheHornFollowsTheEffectsSwitch) {
  for (LaneKind kind : {LaneKind::GiftPack, LaneKind::Street}) {
    engine::audio().clear();
    eng().prefs().setInt("effectToggleStatus", 1);
    build(kind, "GiftPack");
    const double t0 = eng().time().time();
    play(30.0);
    EXPECT_EQ(engine::audio().plays().size(), 0u);
    eng().prefs().setInt("effectToggleStatus", 0);
    play(40.0);
    const auto engines = engine::audio().playsOf("engineSound1");
    ASSERT_GE(engines.size(), 7u);  // a pass every 3-5 s (with a horn a little more)
    ASSERT_LE(engines.size(), 14u);
    EXPECT_GE(engines.front().scaledTime, t0 + 30.0);
    EXPECT_LT(engines.front().scaledTime, t0 + 35.5);
    for (const auto& p : engines) {
      EXPECT_FLOAT_EQ(p.volumeScale, 0.2f);
      EXPECT_NEAR(p.volume, 0.04f, 1e-5f);
    }
    int horns = 0;
    for (const auto& p : engine::audio().plays()) {
      // (the first horn after the switch may come before any engine sound set the volume)
      if (p.clip.rfind("hornSound_", 0) != 0 || p.scaledTime < engines.front().scaledTime) continue;
      ++horns;
      EXPECT_GE(p.volumeScale, 0.5f);
      EXPECT_LE(p.volumeScale, 0.75f);
      // The fade has run 1.5-2.5 s of its 15 s: V (1 - t)^3 with V 0.2.
      const float fallen = p.volume / p.volumeScale;
      EXPECT_GT(fallen, 0.2f * std::pow(1.0f - 2.5f / 15.0f, 3.0f) - 1e-3f);
      EXPECT_LT(fallen, 0.2f * std::pow(1.0f - 1.5f / 15.0f, 3.0f) + 1e-3f);
    }
    EXPECT_GE(horns, static_cast<int>(engines.size()) - 1);
    // One more horn routine beside the running one.
    const std::size_t before = engine::audio().count("engineSound1");
    set_.traffic->playHornRandom();
    EXPECT_EQ(engine::audio().count("engineSound1"), before + 1);
    clearTraffic();
  }
}

// A lane set with faults: each is told once, and what can run runs.
TEST_F(LaneTrafficTest, SceneFaultsAreToldOnceAndTheRestRuns) {
  build(LaneKind::GiftPack, "GiftPack");
  set_.traffic->carSpawnPoints.resize(6);   // lanes 7 and 8 have no spawn point
  set_.traffic->cars_Lane.emplace_back();   // one empty template entry among four
  set_.traffic->s1 = engine::Ref<engine::AudioSource>();
  play(60.0);
  for (int lane = 0; lane < 6; ++lane) EXPECT_GE(finished(lane).size(), 3u) << "lane " << lane + 1;
  const auto count = [&](const std::string& part) {
    int n = 0;
    for (const auto& line : log().lines())
      if (line.level == engine::Log::Level::Error && line.text.find(part) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(count("lane_7_Spawner: no spawn point 7 of 6"), 1);
  EXPECT_EQ(count("lane_8_Spawner: no spawn point 8 of 6"), 1);
  EXPECT_EQ(count("vehicle template 3 of cars_Lane is missing"), 1);
  EXPECT_EQ(count("no audio source"), 1);

  // No templates at all: one line, no clones.
  clearTraffic();
  log().clear();
  build(LaneKind::Street, "Street");
  set_.traffic->cars_Lane.clear();
  play(10.0);
  EXPECT_TRUE(lives_.empty());
  EXPECT_EQ(count("no vehicle templates"), 1);
}

}  // namespace
