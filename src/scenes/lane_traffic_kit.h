// The lane traffic of a steal-family map (GiftPack and RugbyRun: carRoamGiftPack; Street:
// carRoamStreet): the host "carRoam" with the component, its spawn points "carSpawnPoint_<n>", its
// vehicle templates (kept inactive; a trigger box on the root of each, so that a clone "car_Body"
// kills the player it touches), the audio source and the clips. The templates carry no body: a
// moved trigger without one still meets the players' bodies, meets no wall or floor on its way,
// and costs a step only its new bounds.
//
//   scenes::traffic::LaneSetOptions lanes;
//   lanes.kind = scenes::traffic::LaneKind::Street;
//   lanes.center = {0, 0, 0};
//   scenes::traffic::BuildLaneSet(arena, lanes);
//
// The default roads lie around `center`: GiftPack's lanes 1 to 6 run along z in three two-way
// roads 60 apart and its lanes 7 and 8 along x, each lane starting half its travel before the
// centre; Street's six lanes run along z in three two-way roads. A scene with its own roads gives
// the spawn points itself.
#pragma once

#include <vector>

#include "minigames/traffic/car_roam.h"
#include "minigames/traffic/lane_traffic.h"
#include "platform/engine.h"

namespace scenes::traffic {

enum class LaneKind { GiftPack, Street };

struct LaneSetOptions {
  LaneKind kind = LaneKind::GiftPack;
  engine::Vector3 center;                    // the middle of the default roads
  std::vector<engine::Vector3> spawnPoints;  // world positions in lane order; empty: the default roads
  bool rugbyPlayers = false;                 // templates are running rugby players (RugbyRun)
  int templates = 3;                         // how many templates to draw from
  engine::Vector3 bodySize{8.0f, 6.0f, 16.0f};  // a template's trigger box, length along its heading
};

struct LaneSet {
  engine::GameObject* host = nullptr;  // "carRoam"
  game::traffic::LaneTraffic* traffic = nullptr;  // the carRoamGiftPack or carRoamStreet on it
  std::vector<engine::GameObject*> spawnPoints;
  std::vector<engine::GameObject*> templates;
};

// The default spawn points of a kind, in lane order.
std::vector<engine::Vector3> DefaultSpawnPoints(LaneKind kind, engine::Vector3 center);

// Builds a lane set under `parent` (nullptr: at the top of the scene being built).
LaneSet BuildLaneSet(engine::Transform* parent, const LaneSetOptions& options = {});

// The two horn cars of a stage's scenery: "carRoam" with the cars "hornCar_1" and "hornCar_2"
// (no colliders), their lights, sources and clips. Car 1 first drives toward -z from `car1At`,
// car 2 toward +z from `car2At`. The cars draw from a random source of their own, so scenery
// leaves the match's draws as they were.
struct HornCars {
  engine::GameObject* host = nullptr;
  game::carRoam* roam = nullptr;
};
HornCars BuildHornCars(engine::Transform* parent, engine::Vector3 car1At, engine::Vector3 car2At);

}  // namespace scenes::traffic
