// MotoCross: four riders on a loop of ten gates round the middle of a round arena; a lap is the
// gates in order, then the finish line just before the first gate, where the riders start. Hay
// bales "collider_" stand inside the loop and outside it; leaving the arena "ColSphere" is out.
#include "minigames/vehicles/moto_cross_controller.h"
#include "platform/renderer.h"
#include <cmath>

#include "scenes/builders.h"
#include "scenes/dressing_kit.h"
#include "scenes/vehicle_track_kit.h"

namespace {

// The bike "Car_": its parts with their renderers, the wheels' dust (no renderer of their own to
// blink), and a mount point without a renderer.
void Bike(game::MotoCrossController& rider, const std::string& colour) {
  engine::GameObject* bike = scenes::Object("Car_", rider.transform());
  bike->AddComponent<engine::MeshRenderer>()->mainTexture = "motoFrame_" + colour;
  for (const char* part : {"motoBody", "motoSeat", "motoHandlebar", "riderFigure"})
    scenes::Object(part, bike->transform(), {0.0f, 0.8f, 0.0f})->AddComponent<engine::MeshRenderer>()->mainTexture =
        std::string(part) + "_" + colour;
  for (float z : {-1.2f, 1.2f}) {
    engine::GameObject* wheel = scenes::Object("motoWheel", bike->transform(), {0.0f, 0.4f, z});
    wheel->AddComponent<engine::MeshRenderer>()->mainTexture = "motoWheel";
    scenes::Object("MotoCrossWheelParticle", wheel->transform(), {0.0f, -0.3f, 0.0f})
        ->AddComponent<engine::MeshRenderer>()
        ->mainTexture = "dust";
  }
  scenes::Object("riderMount", bike->transform(), {0.0f, 2.2f, 0.0f});
  // The rider's rig "Moto_<Colour>" / "SumoMotoCrossPlayer", which the hat fitter dresses.
  engine::GameObject* seat = scenes::Object("Moto_" + colour, rider.transform(), {0.0f, 0.8f, 0.0f});
  scenes::CharacterRig(seat->transform(), "SumoMotoCrossPlayer");
}

}  // namespace

MINIGAME_SCENE(MotoCross) {
  scenes::vehicles::TrackOptions options;
  options.prefix = "MotoCross";
  options.gameTime = 120;
  options.gates = 10;
  options.loopRadius = 35.0f;
  options.arenaRadius = 58.0f;
  options.firstGateAngle = 36.0f;
  options.bodySize = {1.2f, 2.0f, 3.0f};
  options.drag = 2.0f;
  auto track = scenes::vehicles::OpenTrack<game::MotoCrossController>(options, game::Family::MotoCross, Bike);
  // Bales off the gates' straight lines: in the middle of the loop and round its outside.
  scenes::vehicles::Obstacle(track.root, {0.0f, 1.0f, 0.0f}, {8.0f, 2.0f, 8.0f});
  scenes::vehicles::Obstacle(track.root, {14.0f, 1.0f, -10.0f}, {3.0f, 2.0f, 3.0f});
  scenes::vehicles::Obstacle(track.root, {-12.0f, 1.0f, 12.0f}, {3.0f, 2.0f, 3.0f});
  for (int i = 0; i < 6; ++i) {
    const float a = (30.0f + 60.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
    scenes::vehicles::Obstacle(track.root, {48.0f * std::cos(a), 1.0f, 48.0f * std::sin(a)}, {3.0f, 2.0f, 3.0f});
  }
}
