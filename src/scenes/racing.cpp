// Racing: four cars on a loop of six gates round the middle of a round arena; a lap is the gates
// in order, then the finish line half a step before the first gate, where the cars start. Hay
// bales "collider_" stand in the middle of the loop and round its outside; leaving the arena
// "ColSphere" is out. Four laps win.
#include <cmath>

#include "scenes/car_arena_kit.h"

MINIGAME_SCENE(Racing) {
  scenes::vehicles::TrackOptions options = scenes::cars::CarTrackOptions();
  options.gameTime = 120;
  options.gates = game::RacingController2::kGates;
  options.loopRadius = 34.0f;
  options.arenaRadius = 58.0f;
  options.firstGateAngle = 30.0f;
  options.gateWidth = 16.0f;
  options.cameraEuler = {55.0f, 0.0f, 0.0f};
  auto arena = scenes::cars::OpenCarArena(options);
  scenes::cars::Prop("collider_", arena.root, {0.0f, 1.0f, 0.0f}, {10.0f, 2.0f, 10.0f}, "hayBale");
  for (int i = 0; i < 6; ++i) {
    const float a = (60.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
    scenes::cars::Prop("collider_", arena.root, {47.0f * std::cos(a), 1.0f, 47.0f * std::sin(a)}, {3.0f, 2.0f, 3.0f},
                       "hayBale");
  }
}
