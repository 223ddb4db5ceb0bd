// Restaurant: each player serves a chef of its own colour, who orders a hot dog, a burger or a
// pizza and counts down its patience. The meals come from three counters "Desk_1" to "Desk_3"
// (3 s to cook the next one after each pick-up); the right meal carried to the player's own trigger
// "boatTrigger_<Colour>" scores, a wrong one or a chef out of patience costs a point. The clock
// decides.
#include "core/player_slots.h"
#include "scenes/builders.h"
#include "scenes/result_kit.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(Restaurant) {
  sa::StealArenaOptions options;
  options.floorHalf = {40.0f, 30.0f};
  options.starts = {Vector3{-24.0f, 0.0f, 12.0f}, Vector3{-8.0f, 0.0f, 12.0f}, Vector3{8.0f, 0.0f, 12.0f},
                    Vector3{24.0f, 0.0f, 12.0f}};
  options.boatsAt = {Vector3{-24.0f, 1.0f, 24.0f}, Vector3{-8.0f, 1.0f, 24.0f}, Vector3{8.0f, 1.0f, 24.0f},
                     Vector3{24.0f, 1.0f, 24.0f}};
  options.boatSize = {6.0f, 4.0f, 4.0f};
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;

  // The three counters along the back, each with its display and its three count-down digits.
  const char* meals[3] = {"HotDog", "Burger", "Pizza"};
  std::array<engine::GameObject*, 3> desks{}, displays{};
  std::array<std::vector<engine::Ref<engine::GameObject>>, 3> digits;
  for (int m = 0; m < 3; ++m) {
    const Vector3 at{-16.0f + 16.0f * m, 1.0f, -24.0f};
    desks[static_cast<std::size_t>(m)] = sa::Block("Desk_" + std::to_string(m + 1), root, at, {6.0f, 2.0f, 3.0f});
    displays[static_cast<std::size_t>(m)] = scenes::Object(std::string("Big_") + meals[m], root, at + Vector3{0, 4, 0});
    for (int d = 0; d < 3; ++d) {
      engine::GameObject* digit =
          scenes::Object(std::string("Big_") + meals[m] + "Number_" + std::to_string(3 - d), root, at + Vector3{0, 4, 0});
      digit->SetActive(false);
      digits[static_cast<std::size_t>(m)].push_back(digit);
    }
  }

  for (std::size_t i = 0; i < arena.players.size(); ++i) {
    game::StealController* p = arena.players[i];
    if (!p) continue;
    p->Desk_1 = desks[0];
    p->Desk_2 = desks[1];
    p->Desk_3 = desks[2];
    p->Big_HotDog = displays[0];
    p->Big_Burger = displays[1];
    p->Big_Pizza = displays[2];
    p->Big_HotDogNumbers = digits[0];
    p->Big_BurgerNumbers = digits[1];
    p->Big_PizzaNumbers = digits[2];
    engine::Transform* body = p->transform();
    engine::GameObject* carried[3];
    for (int m = 0; m < 3; ++m) {
      carried[m] = scenes::Object(std::string("carried") + meals[m], body, {0.0f, 2.5f, -0.8f});
      carried[m]->SetActive(false);
    }
    p->thisMoneyBag_HotDog = carried[0];
    p->thisMoneyBag_Burger = carried[1];
    p->thisMoneyBag_Pizza = carried[2];
    // The chef beside the player's trigger, with its order displays and its text holder.
    const std::string colour(game::ColourOfSlot(static_cast<int>(i)));
    engine::GameObject* chef = scenes::Object("Chef_" + colour, root, options.boatsAt[i] + Vector3{0.0f, 0.0f, 4.0f});
    scenes::AddHudHolder(arena.kit, chef);
    if (engine::Transform* hud = chef->transform()->Find("HudText")) p->thisChefHudObj = hud->gameObject();
    engine::GameObject* orders[3];
    for (int m = 0; m < 3; ++m) {
      orders[m] = scenes::Object(std::string("dummy") + meals[m], chef->transform(), {0.0f, 3.0f, 0.0f});
      orders[m]->SetActive(false);
    }
    p->thisDummyHotDog = orders[0];
    p->thisDummyBurger = orders[1];
    p->thisDummyPizza = orders[2];
    p->dongSound = engine::AudioClip("dongSound", 0.5f);
    p->timerSound = engine::AudioClip("timerSound", 0.2f);
    p->hurtSound = engine::AudioClip("hurtSound", 0.4f);
  }
}
