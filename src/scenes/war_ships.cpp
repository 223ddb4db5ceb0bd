// WarShips: four ships on a walled bay, last one afloat. The sea is a flat floor the ships glide
// on; the harbour walls and the rocks stop the cannon balls, the crates break.
#include <array>

#include "core/player_slots.h"
#include "minigames/arena/war_ship_controller.h"
#include "scenes/tank_arena_kit.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace arena = scenes::arena;

constexpr Vector2 kHalf{32.0f, 21.0f};
constexpr std::array<Vector3, 4> kStarts{{{-24, 0, 14}, {24, 0, -14}, {-24, 0, -14}, {24, 0, 14}}};

}  // namespace

MINIGAME_SCENE(WarShips) {
  arena::TankArenaScene scene = arena::OpenTankArena({});
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;
  arena::Box("sea", root, {0.0f, -0.5f, 0.0f}, {120.0f, 1.0f, 90.0f});
  arena::Border(root, {}, kHalf);
  // Two rocks and four crates in the bay.
  arena::Wall(root, {-9, 2, 0}, {5, 4, 5})->setName("rock");
  arena::Wall(root, {9, 2, 0}, {5, 4, 5})->setName("rock");
  for (Vector3 p : {Vector3{0, 1.5f, -9}, Vector3{0, 1.5f, 9}, Vector3{-18, 1.5f, 0}, Vector3{18, 1.5f, 0}})
    arena::Breakable(root, p, {3, 3, 3});

  arena::TankPlayer look;
  look.prefix = "WarShips";
  look.starts = kStarts;
  look.colliderSize = {3.0f, 2.0f, 6.0f};
  for (int slot = 1; slot <= 4; ++slot)
    if (auto* ship = arena::AddTankPlayer<game::WarShipController, game::WarShipCannon>(scene, look, slot))
      gc.slots(game::Family::WarShip).players[static_cast<std::size_t>(slot - 1)] = ship;
}
