// MonsterTrucks: a one-lap race of four monster trucks round eight gates; the first truck to touch
// the finish line, just behind the start, wins. Two chainsaws turn in the middle of the loop, off
// the gates' straight lines: a truck that cuts across into one bursts and starts again.
#include "minigames/vehicles/monster_truck_controller.h"
#include "scenes/tank_arena_kit.h"
#include "scenes/vehicle_track_kit.h"

MINIGAME_SCENE(MonsterTrucks) {
  scenes::vehicles::TrackOptions options;
  options.prefix = "MonsterTrucks";
  options.gameTime = 90;
  options.gates = 8;
  options.loopRadius = 40.0f;
  options.arenaRadius = 62.0f;
  options.firstGateAngle = 45.0f;
  options.startFromGate = 10.0f;
  options.gateWidth = 16.0f;
  options.startSpacing = 3.6f;
  options.bodySize = {2.4f, 2.0f, 3.4f};
  options.drag = 2.0f;
  auto track = scenes::vehicles::OpenTrack<game::MonsterTruckController>(options, game::Family::MonsterTrucks, scenes::vehicles::DressMonsterTruck);
  scenes::arena::Chainsaw(track.root, {-10.0f, 0.0f, 0.0f}, 3.0f);
  scenes::arena::Chainsaw(track.root, {10.0f, 0.0f, 0.0f}, 3.0f);
  scenes::vehicles::Obstacle(track.root, {0.0f, 1.0f, 12.0f}, {4.0f, 2.0f, 4.0f});
  scenes::vehicles::Obstacle(track.root, {0.0f, 1.0f, -12.0f}, {4.0f, 2.0f, 4.0f});
  scenes::vehicles::SlotPennants(*track.gc, track.root, options.center, options.arenaRadius - 6.0f);
}
