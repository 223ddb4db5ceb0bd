/*
 * Builds road traffic out of scene objects and hands them to the component that runs it.
 * BuildLaneSet chooses that component by kind, takes the caller's spawn points or derives them
 * from the kind's lane table, then adds inactive vehicle templates and sounds. Each point and
 * template goes both into the returned LaneSet and into the component's own list. A spawn point
 * belongs to its lane only by its place in the list, so the table's order must hold all the way
 * through. BuildHornCars stands apart: it uses no lane table and wires two cars straight into
 * their component.
 */
#include "scenes/lane_traffic_kit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "scenes/builders.h"

namespace scenes::traffic {

namespace {

constexpr float kRoadGap = 60.0f;       // between two roads along z
constexpr float kLaneHalfGap = 6.0f;    // each way of a road this far from its middle
constexpr float kCrossRoadZ = 100.0f;   // GiftPack's road along x, from the centre

// A view of the kind's table, not a copy. Every kind but Street gets the GiftPack lanes, and
// BuildLaneSet splits the kinds the same way for its component, so a new kind needs both places
// changed.
std::span<const game::traffic::Lane> LanesOf(LaneKind kind) {
  return kind == LaneKind::Street ? std::span<const game::traffic::Lane>(game::traffic::kStreetLanes)
                                  : std::span<const game::traffic::Lane>(game::traffic::kGiftPackLanes);
}

engine::GameObject* Template(engine::Transform* parent, int n, const LaneSetOptions& options) {
  engine::GameObject* car = Object("carTemplate_" + std::to_string(n), parent);
  auto* box = car->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = options.bodySize;
  // Raised by half its height, so that the box stands on the root instead of being centred on it:
  // 6 high, it reaches from 0 to 6.
  box->center = {0.0f, options.bodySize.y / 2, 0.0f};
  if (options.rugbyPlayers) {
    engine::GameObject* bot = Object("RugbyBot", car->transform());
    engine::GameObject* guy = Object("SumoGuy", bot->transform());
    guy->AddComponent<engine::Animator>()->SetFloat("Speed_f", 0.0f);
    guy->AddComponent<engine::SkinnedMeshRenderer>()->mainTexture = "rugbyPlayer";
  } else {
    car->AddComponent<engine::MeshRenderer>()->mainTexture = "laneCar_" + std::to_string(n);
  }
  car->SetActive(false);
  return car;
}

}  // namespace

// Lanes along z are paired into roads in table order, whatever their direction. The fourth of them
// has alongZ 3, so road 1 and side +6: x is the centre's plus (1 - 1) * 60 + 6. Lanes along x do
// not advance that count, so they may stand anywhere in the table.
std::vector<engine::Vector3> DefaultSpawnPoints(LaneKind kind, engine::Vector3 center) {
  std::vector<engine::Vector3> points;
  int alongZ = 0;
  for (const game::traffic::Lane& lane : LanesOf(kind)) {
    engine::Vector3 at = center;
    if (lane.axis == 2) {
      const int road = alongZ / 2;
      const float side = alongZ % 2 == 0 ? -kLaneHalfGap : kLaneHalfGap;
      at.x += (static_cast<float>(road) - 1.0f) * kRoadGap + side;
      // Half the travel back from the centre, sign included: a movement of -200 would start at
      // +100 and end at -100.
      at.z -= lane.movement / 2;
      ++alongZ;
    } else {
      at.x -= lane.movement / 2;
      // Here the direction picks the side: a lane toward -x lies at 94 from the centre, one toward
      // +x at 106.
      at.z += kCrossRoadZ + (lane.movement < 0 ? -kLaneHalfGap : kLaneHalfGap);
    }
    points.push_back(at);
  }
  return points;
}

LaneSet BuildLaneSet(engine::Transform* parent, const LaneSetOptions& options) {
  LaneSet set;
  set.host = Object("carRoam", parent);
  if (options.kind == LaneKind::Street) set.traffic = set.host->AddComponent<game::carRoamStreet>();
  else set.traffic = set.host->AddComponent<game::carRoamGiftPack>();
  game::traffic::LaneTraffic& t = *set.traffic;

  const std::vector<engine::Vector3> points =
      options.spawnPoints.empty() ? DefaultSpawnPoints(options.kind, options.center) : options.spawnPoints;
  // Too few points are only logged and the build goes on, which leaves the last lanes without a
  // point. Surplus points are not reported and still become spawn points.
  if (points.size() < LanesOf(options.kind).size())
    engine::log().error("lane traffic: " + std::to_string(points.size()) + " spawn points for " +
                        std::to_string(LanesOf(options.kind).size()) + " lanes");
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::GameObject* point = Object("carSpawnPoint_" + std::to_string(i + 1), set.host->transform());
    // Set as a world position after parenting, so an offset of the parent does not shift the
    // roads.
    point->transform()->setPosition(points[i]);
    set.spawnPoints.push_back(point);
    t.carSpawnPoints.emplace_back(point);
  }
  // Numbered from 1, as the spawn points are; a count of 0 leaves the component's vehicle list
  // empty.
  for (int n = 1; n <= options.templates; ++n) {
    engine::GameObject* car = Template(set.host->transform(), n, options);
    set.templates.push_back(car);
    t.cars_Lane.emplace_back(car);
  }

  auto* source = set.host->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  t.s1 = source;
  t.engineSound1 = engine::AudioClip("engineSound1", 3.0f);
  t.hornSounds = {engine::AudioClip("hornSound_1", 0.6f), engine::AudioClip("hornSound_2", 0.8f),
                  engine::AudioClip("hornSound_3", 0.5f)};
  return set;
}

HornCars BuildHornCars(engine::Transform* parent, engine::Vector3 car1At, engine::Vector3 car2At) {
  constexpr std::uint64_t kSceneryStream = 0x6361;
  HornCars cars;
  cars.host = Object("carRoam", parent);
  game::carRoam& roam = *cars.host->AddComponent<game::carRoam>();
  cars.roam = &roam;
  roam.setRandom(std::make_shared<engine::Random>(kSceneryStream));
  const std::array<engine::Vector3, 2> places{car1At, car2At};
  for (int n = 1; n <= 2; ++n) {
    engine::GameObject* car = Object("hornCar_" + std::to_string(n), cars.host->transform());
    car->transform()->setPosition(places[static_cast<std::size_t>(n - 1)]);
    // Car 1 faces its first trip toward -z, car 2 toward +z.
    car->transform()->setRotation(engine::Quaternion::Euler(0.0f, n == 1 ? 180.0f : 0.0f, 0.0f));
    car->AddComponent<engine::MeshRenderer>()->mainTexture = "hornCar_" + std::to_string(n);
    // A child of the car, so its offset turns with it: for car 1, turned by 180 degrees at z 150,
    // the light 4 ahead stands at z 146.
    engine::GameObject* light = Object("carLight_" + std::to_string(n), car->transform(), {0.0f, 1.0f, 4.0f});
    light->AddComponent<engine::MeshRenderer>()->mainTexture = "carLight";
    light->SetActive(false);
    auto* source = car->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // The commas keep the three assignments one statement, so that all of them belong to the
    // unbraced branch and the else still pairs with the if.
    if (n == 1) roam.arac1 = car, roam.carLight_1 = light, roam.s1 = source;
    else roam.arac2 = car, roam.carLight_2 = light, roam.s2 = source;
  }
  roam.engineSound1 = engine::AudioClip("engineSound1", 3.0f);
  roam.engineSound2 = engine::AudioClip("engineSound2", 3.0f);
  roam.hornSounds = {engine::AudioClip("hornSound_1", 0.6f), engine::AudioClip("hornSound_2", 0.8f)};
  return cars;
}

}  // namespace scenes::traffic
