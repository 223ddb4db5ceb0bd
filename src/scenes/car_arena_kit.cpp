/*
 * Builds the cars of the racing, parking and taxi scenes on top of the shared vehicle track.
 * OpenCarArena opens the track first, because that step creates the cars, then gives each car it
 * finds a model, driver, signs, marker and pick-up sound. OpenCarField sets the options of a round
 * field and passes them through OpenCarArena before it adds the bales.
 */
#include "scenes/car_arena_kit.h"

#include "scenes/dressing_kit.h"

#include <cmath>

#include "core/player_slots.h"
#include "platform/animator.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::cars {

namespace {

// The car "Car_": body, cabin and four wheels to blink, the dust of the rear wheels, and a mount
// (no renderer) before them.
void CarModel(engine::Transform* car, const std::string& colour) {
  engine::GameObject* model = Object("Car_", car);
  model->AddComponent<engine::MeshRenderer>()->mainTexture = "raceCar_" + colour;
  Object("driverMount", model->transform(), {0.0f, 1.6f, 0.0f});
  Object("carCabin", model->transform(), {0.0f, 1.0f, -0.2f})->AddComponent<engine::MeshRenderer>()->mainTexture =
      "raceCarCabin_" + colour;
  // Negative z is the rear, so two of the four wheels get dust. A puff hangs from its wheel: for
  // the wheel at (0.9, 0.3, -1.1) it stands at (0.9, 0.1, -1.5) in the model.
  for (float x : {-0.9f, 0.9f})
    for (float z : {-1.1f, 1.1f}) {
      engine::GameObject* wheel = Object("carWheel", model->transform(), {x, 0.3f, z});
      wheel->AddComponent<engine::MeshRenderer>()->mainTexture = "raceCarWheel";
      if (z < 0.0f)
        Object("Racing_WheelParticle", wheel->transform(), {0.0f, -0.2f, -0.4f})
            ->AddComponent<engine::MeshRenderer>()
            ->mainTexture = "dust";
    }
}

// Both taxi signs stand at the same spot above the roof, so they would overlap if shown together.
engine::GameObject* Sign(const std::string& name, engine::Transform* car, const std::string& texture, bool shown) {
  engine::GameObject* sign = Object(name, car, {0.0f, 2.6f, 0.0f});
  sign->AddComponent<engine::MeshRenderer>()->mainTexture = texture;
  sign->SetActive(shown);
  return sign;
}

}  // namespace

// Returned by value, so a scene can change its own copy before it opens the track.
vehicles::TrackOptions CarTrackOptions() {
  vehicles::TrackOptions o;
  o.prefix = "Racing";
  o.bodySize = {2.0f, 2.0f, 3.0f};
  o.mass = 1.0f;
  o.drag = 2.0f;
  return o;
}

CarArena OpenCarArena(const vehicles::TrackOptions& options, bool taxiSigns) {
  CarArena arena = vehicles::OpenTrack<game::RacingController2>(options, game::Family::Race);
  engine::GameObject* markers = Object("dropOffMarkers", arena.root);
  for (int slot = 1; slot <= 4; ++slot) {
    game::RacingController2* car = arena.players[static_cast<std::size_t>(slot - 1)];
    // An empty slot gets no car parts and no marker.
    if (!car) continue;
    const std::string colour(game::ColourOfSlot(slot - 1));
    CarModel(car->transform(), colour);
    CharacterRig(car->transform())->transform()->setLocalPosition({0.0f, 0.8f, 0.0f});  // the driver, for the hats
    auto* animator = car->gameObject()->AddComponent<engine::Animator>();
    animator->SetFloat("Speed_f", 0.0f);
    animator->SetBool("Death_b", false);
    car->a = animator;
    car->loadedObj = Sign("taxiSignLoaded", car->transform(), "taxiSignLoaded", false);
    car->emptyObj = Sign("taxiSignEmpty", car->transform(), "taxiSignEmpty", taxiSigns);
    // The marker hangs under the shared parent rather than the car, so driving does not move it.
    engine::GameObject* marker = Object("dropOffIndicator_" + colour, markers->transform(), {0.0f, 30.0f, 0.0f});
    marker->AddComponent<engine::MeshRenderer>()->mainTexture = "dropOffArrow_" + colour;
    marker->SetActive(false);
    car->thisPlayerDropOffIndicatorPrefab = marker;
    car->customerPickSound = engine::AudioClip("customerPickSound", 0.6f);
  }
  return arena;
}

CarArena OpenCarField(float humanForce, bool taxiSigns) {
  vehicles::TrackOptions options = CarTrackOptions();
  options.gameTime = 90;
  options.arenaRadius = 58.0f;
  options.loopRadius = 34.0f;
  options.firstGateAngle = 40.0f;
  options.startSpacing = 4.0f;
  options.humanForce = humanForce;
  CarArena arena = OpenCarArena(options, taxiSigns);
  // The bales stand on the diagonals, 50 from the middle, between the start circle of 34 and the
  // arena radius of 58. For i = 0 the angle is 45 degrees, which gives x and z of about 35.4.
  for (int i = 0; i < 4; ++i) {
    const float a = (45.0f + 90.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
    Prop("collider_", arena.root, {50.0f * std::cos(a), 1.0f, 50.0f * std::sin(a)}, {3.0f, 2.0f, 3.0f}, "hayBale");
  }
  return arena;
}

engine::GameObject* Prop(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                         const std::string& texture, bool trigger) {
  engine::GameObject* o = arena::Box(name, parent, at, size);
  if (trigger)
    if (auto* box = o->GetComponent<engine::BoxCollider>()) box->isTrigger = true;
  // The texture name also picks the look: "hayBale" goes to the bale builder with the box's size,
  // while another name becomes the texture of a plain renderer.
  if (texture == "hayBale") vehicles::HayBaleLook(o, size);
  else o->AddComponent<engine::MeshRenderer>()->mainTexture = texture;
  return o;
}

}  // namespace scenes::cars
