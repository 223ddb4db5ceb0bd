// Derby: a walled square arena; each colour owns seven wrecks "crashedCars" spread over it, and
// rows of chainsaws stand before the walls. The trucks ram their wrecks about; a wreck driven into
// a chainsaw bursts and scores for its own colour (seven win). The walls "collider_Left", "_Right",
// "_Up" and "_Down" throw a wreck back into the arena; they hold the trucks in too, so the arena has
// no volume "ColSphere" to leave.
#include <cmath>

#include "minigames/vehicles/derby_crashed_cars.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/tank_arena_kit.h"
#include "scenes/vehicle_track_kit.h"

namespace {

constexpr float kHalf = 30.0f;        // the arena's half width inside the walls
constexpr int kWrecksPerColour = 7;
constexpr float kSawInset = 3.5f;     // the chainsaws' distance from their wall
// A wreck meets the trucks, the walls, the saws and the other wrecks as a ball as long as the car
// (3.4): a ball against a box or a ball gives one contact point where two boxes give two to four,
// and the physics of 28 wrecks is most of a match. Pushed about by the trucks' and the walls' shoves
// the balls play as the boxes did (over the same seeds the matches last about as long).
constexpr float kWreckRadius = 1.7f;
// A wreck slows down alike when it slides and when it spins: a ball hit off centre would keep
// turning in place for many seconds at the default angular drag, awake all that time (it sleeps
// only once both have all but stopped), and the arena holds 28 of them.
constexpr float kWreckDrag = 1.5f;

engine::GameObject* Wreck(game::GameController& gc, engine::Transform* root, engine::Vector3 at, float yaw,
                          const std::string& colour, engine::GameObject* burst) {
  engine::GameObject* car = scenes::Object("crashedCars", root, at);
  car->setLayer(scenes::vehicles::kArenaPropsLayer);  // walls and saws hold it, the arena volume does not see it
  car->transform()->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->setMass(2.0f);
  body->setDrag(kWreckDrag);
  body->setAngularDrag(kWreckDrag);
  body->setUseGravity(false);
  body->setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotationX |
                       engine::RigidbodyConstraints::FreezeRotationZ);
  car->AddComponent<engine::SphereCollider>()->radius = kWreckRadius;
  car->AddComponent<engine::MeshRenderer>()->mainTexture = "crashedCar_" + colour;
  auto* wreck = car->AddComponent<game::derbyCrashedCars>();
  wreck->GM = &gc;
  wreck->thisColorCar = colour;
  wreck->destroyFX = burst;
  return car;
}

}  // namespace

MINIGAME_SCENE(Derby) {
  scenes::vehicles::TrackOptions options;
  options.prefix = "MonsterTrucks";
  options.gameTime = 120;
  options.gates = 0;
  options.arenaVolume = false;  // the walls hold every truck in: no truck can leave the arena
  options.floorHalf = kHalf + 4.0f;
  options.bodySize = {2.4f, 2.0f, 3.4f};
  options.drag = 2.0f;
  options.ownPlaces = true;
  options.places = {engine::Vector3{-8.0f, 1.0f, -8.0f}, {8.0f, 1.0f, -8.0f}, {-8.0f, 1.0f, 8.0f}, {8.0f, 1.0f, 8.0f}};
  options.yaws = {225.0f, 135.0f, 315.0f, 45.0f};
  options.cameraAt = {0.0f, 95.0f, -15.0f};
  auto track = scenes::vehicles::OpenTrack<game::MonsterTruckController>(options, game::Family::MonsterTrucks, scenes::vehicles::DressMonsterTruck);
  game::GameController& gc = *track.gc;
  engine::Transform* root = track.root;

  // The walls, each throwing a wreck back the other way.
  const float t = 2.0f, h = 3.0f;
  scenes::arena::Box("collider_Left", root, {-kHalf - t / 2, h / 2, 0.0f}, {t, h, 2 * kHalf + 2 * t});
  scenes::arena::Box("collider_Right", root, {kHalf + t / 2, h / 2, 0.0f}, {t, h, 2 * kHalf + 2 * t});
  scenes::arena::Box("collider_Up", root, {0.0f, h / 2, kHalf + t / 2}, {2 * kHalf, h, t});
  scenes::arena::Box("collider_Down", root, {0.0f, h / 2, -kHalf - t / 2}, {2 * kHalf, h, t});
  // Rows of chainsaws before each wall, with gaps between them.
  for (int i = -2; i <= 2; ++i) {
    const float along = 11.0f * static_cast<float>(i);
    const float in = kHalf - kSawInset;
    for (engine::Vector3 at : {engine::Vector3{-in, 0, along}, engine::Vector3{in, 0, along},
                               engine::Vector3{along, 0, in}, engine::Vector3{along, 0, -in}})
      scenes::arena::Chainsaw(root, at, 4.0f);
  }

  engine::GameObject* burst = scenes::arena::Effect("wreckBurst", root, {0.0f, 1.0f, 0.0f}, 30, 1.5f);
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string colour(game::ColourOfSlot(slot - 1));
    game::MonsterTruckController* truck = track.players[static_cast<std::size_t>(slot - 1)];
    // The colour's wrecks round a ring, between the others' (the set's last entry is the bots' first
    // target after the first).
    for (int i = 0; i < kWrecksPerColour; ++i) {
      const float a = (static_cast<float>(i * 4 + slot - 1) * 360.0f / (4.0f * kWrecksPerColour) + 6.0f) *
                      3.14159265f / 180.0f;
      const float r = i % 2 == 0 ? 14.0f : 20.0f;
      engine::GameObject* car =
          Wreck(gc, root, {r * std::cos(a), 0.8f, r * std::sin(a)}, 40.0f * static_cast<float>(i), colour, burst);
      if (truck) truck->thisCarSet.emplace_back(car);
      if (slot >= 3) scenes::PutInArray(gc.SumoObjects, (slot == 3 ? 46 : 53) + i, car);
    }
  }
  scenes::vehicles::SlotPennants(gc, root, options.center, kHalf + 5.0f);
}
