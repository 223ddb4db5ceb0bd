// Parking: one parking spot "ParkHere" on a round arena, with four triggers "parkedTrigger1" ..
// "parkedTrigger4" round the middle of its bay and its two signs (white while locked, green while
// open); thirteen places "parkPlace_<n>" where it may stand, none on a car's start; six parked
// obstacle cars "CarCollider_" that the cars push about; hay bales "collider_". The first car
// inside all four triggers scores; ten points win.
#include <array>

#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "scenes/builders.h"
#include "scenes/car_arena_kit.h"

namespace {

using engine::Vector3;

// The places of the spot; entries 2 and 12 are its first places.
constexpr std::array<Vector3, 13> kPlaces = {
    Vector3{0.0f, 1.0f, 0.0f},     Vector3{-30.0f, 1.0f, 0.0f},  Vector3{0.0f, 1.0f, -22.0f},
    Vector3{-18.0f, 1.0f, 24.0f},  Vector3{14.0f, 1.0f, -36.0f}, Vector3{-36.0f, 1.0f, -20.0f},
    Vector3{36.0f, 1.0f, -14.0f},  Vector3{-12.0f, 1.0f, -40.0f}, Vector3{8.0f, 1.0f, 38.0f},
    Vector3{-40.0f, 1.0f, 18.0f},  Vector3{24.0f, 1.0f, -8.0f},  Vector3{-24.0f, 1.0f, -6.0f},
    Vector3{0.0f, 1.0f, 18.0f}};

}  // namespace

MINIGAME_SCENE(Parking) {
  auto arena = scenes::cars::OpenCarField(27.5f);
  engine::Transform* root = arena.root;

  engine::GameObject* spot = scenes::Object("ParkHere", root, kPlaces[0]);
  for (int n = 1; n <= 4; ++n) {
    const float x = n % 2 == 1 ? -0.5f : 0.5f;
    const float z = n <= 2 ? -0.8f : 0.8f;
    scenes::cars::Prop("parkedTrigger" + std::to_string(n), spot->transform(), {x, 0.0f, z}, {0.8f, 3.0f, 0.8f},
                       "parkingLine", true);
  }
  engine::GameObject* white = scenes::Object("ParkHereChildWhite", spot->transform(), {0.0f, -0.9f, 0.0f});
  white->AddComponent<engine::MeshRenderer>()->mainTexture = "parkHereWhite";
  white->SetActive(false);
  engine::GameObject* green = scenes::Object("ParkHereChildGreen", spot->transform(), {0.0f, -0.9f, 0.0f});
  green->AddComponent<engine::MeshRenderer>()->mainTexture = "parkHereGreen";

  game::RacingController2::ObjectList places;
  engine::GameObject* placeRoot = scenes::Object("parkPlaces", root);
  for (std::size_t i = 0; i < kPlaces.size(); ++i)
    places.emplace_back(scenes::Object("parkPlace_" + std::to_string(i + 1), placeRoot->transform(), kPlaces[i]));

  for (game::RacingController2* car : arena.players) {
    if (!car) continue;
    car->parkedTrigger.assign(4, false);
  }
  if (game::RacingController2* first = arena.players[0]) {
    first->parkHereObj = spot;
    first->possibleParkDestinations = places;
    first->ParkHereChildWhite = white;
    first->ParkHereChildGreen = green;
  }

  // Parked cars to push about, off the spot's places.
  const Vector3 parked[] = {{-10.0f, 1.0f, 10.0f}, {18.0f, 1.0f, 16.0f}, {-22.0f, 1.0f, -30.0f},
                            {28.0f, 1.0f, -26.0f}, {-44.0f, 1.0f, 0.0f}, {12.0f, 1.0f, -14.0f}};
  engine::IgnoreLayerCollision(scenes::cars::kLooseCarLayer, scenes::cars::kArenaVolumeLayer);
  for (const Vector3& at : parked) {
    engine::GameObject* car = scenes::cars::Prop("CarCollider_", root, at, {2.0f, 2.0f, 3.4f}, "parkedCar");
    car->setLayer(scenes::cars::kLooseCarLayer);
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->setMass(2.0f);
    body->setDrag(4.0f);
    body->setUseGravity(false);
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationZ);
  }
}
