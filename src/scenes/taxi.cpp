// Taxi: ten passengers "rescueGuy" (tagged "RescueGuys_") wait on a round arena; eight places hold
// one drop point a colour, "dropPoint_<Colour>_<n>", each dark until lit, with its zone
// "boatTrigger_<Colour>". A free taxi that drives into a passenger picks it up and one of its
// colour's drop points lights; driving into any lit zone delivers for that zone's colour. Eight
// points win, or the last delivery ends the match. Hay bales "collider_" stand about.
#include <array>

#include "match/dressing/in_game_customization.h"
#include "minigames/rescue_figure.h"
#include "platform/animator.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/car_arena_kit.h"

namespace {

using engine::Vector3;

constexpr std::array<Vector3, 10> kPassengers = {
    Vector3{14.0f, 1.0f, 30.0f},  Vector3{-8.0f, 1.0f, 22.0f},   Vector3{-30.0f, 1.0f, 10.0f},
    Vector3{-24.0f, 1.0f, -24.0f}, Vector3{4.0f, 1.0f, -34.0f},  Vector3{30.0f, 1.0f, -12.0f},
    Vector3{0.0f, 1.0f, 0.0f},    Vector3{-40.0f, 1.0f, -6.0f},  Vector3{20.0f, 1.0f, 8.0f},
    Vector3{-12.0f, 1.0f, -12.0f}};

constexpr std::array<Vector3, 8> kDropPlaces = {
    Vector3{40.0f, 1.0f, 0.0f},    Vector3{28.0f, 1.0f, -30.0f},  Vector3{0.0f, 1.0f, -44.0f},
    Vector3{-28.0f, 1.0f, -34.0f}, Vector3{-44.0f, 1.0f, 12.0f},  Vector3{-20.0f, 1.0f, 38.0f},
    Vector3{10.0f, 1.0f, 44.0f},   Vector3{-14.0f, 1.0f, 6.0f}};

}  // namespace

MINIGAME_SCENE(Taxi) {
  auto arena = scenes::cars::OpenCarField(game::RacingController2::kTaxiForce, true);
  engine::Transform* root = arena.root;

  // Player 1's uniforms, for the passengers' random dress.
  if (auto* dresser = arena.scene.kit.host->GetComponent<game::inGameCustomization>())
    for (int i = 1; i <= 40; ++i) dresser->Blue_formalar.push_back("Blue_forma_" + std::to_string(i));

  engine::GameObject* waiting = scenes::Object("passengers", root);
  std::vector<engine::GameObject*> passengers;
  for (const Vector3& at : kPassengers) {
    engine::GameObject* guy = scenes::cars::Prop("rescueGuy", waiting->transform(), at, {2.0f, 3.0f, 2.0f}, "", true);
    guy->setTag("RescueGuys_");
    auto* animator = guy->AddComponent<engine::Animator>();
    animator->SetBool("Jump_b", false);
    animator->SetFloat("Speed_f", 0.0f);
    scenes::Object("SC_Character_WeightLifter", guy->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    guy->AddComponent<game::rescueGuyController>();
    passengers.push_back(guy);
  }

  engine::GameObject* drops = scenes::Object("dropPoints", root);
  std::array<game::RacingController2::ObjectList, 4> points;
  for (std::size_t place = 0; place < kDropPlaces.size(); ++place)
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string colour(game::ColourOfSlot(slot - 1));
      engine::GameObject* point = scenes::Object("dropPoint_" + colour + "_" + std::to_string(place + 1),
                                                 drops->transform(), kDropPlaces[place]);
      point->AddComponent<engine::MeshRenderer>()->mainTexture = "dropPoint_" + colour;
      scenes::cars::Prop("boatTrigger_" + colour, point->transform(), {}, {6.0f, 4.0f, 6.0f}, "dropZone_" + colour, true);
      point->SetActive(false);
      points[static_cast<std::size_t>(slot - 1)].emplace_back(point);
    }

  for (game::RacingController2* car : arena.players) {
    if (!car) continue;
    car->firstRescueGuyForTaxiAI = passengers[0];
  }
  if (game::RacingController2* first = arena.players[0]) {
    first->BlueDropPoints = points[0];
    first->RedDropPoints = points[1];
    first->GreenDropPoints = points[2];
    first->YellowDropPoints = points[3];
  }
}
