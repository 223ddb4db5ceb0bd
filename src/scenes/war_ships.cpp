// WarShips: four ships on a walled bay, last one afloat. The sea is a flat floor the ships glide
// on; the harbour walls and the rocks stop the cannon balls, the crates break.
#include <array>

#include "core/player_slots.h"
#include "minigames/arena/war_ship_controller.h"
#include "scenes/player_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace arena = scenes::arena;

constexpr Vector2 kHalf{32.0f, 21.0f};
constexpr std::array<Vector3, 4> kStarts{{{-24, 0, 14}, {24, 0, -14}, {-24, 0, -14}, {24, 0, 14}}};

}  // namespace

ENGINE_SCENE("WarShips", 13) {
  scenes::MinigameKitOptions options;
  options.gameTime = 90;
  options.controlsIn = game::SetupArray::TankObjects;
  scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
  game::GameController& gc = *kit.controller;

  engine::GameObject* world = scenes::Object("Arena");
  engine::Transform* root = world->transform();
  arena::Box("sea", root, {0.0f, -0.5f, 0.0f}, {120.0f, 1.0f, 90.0f});
  arena::Border(root, {}, kHalf);
  // Two rocks and four crates in the bay.
  arena::Wall(root, {-9, 2, 0}, {5, 4, 5})->setName("rock");
  arena::Wall(root, {9, 2, 0}, {5, 4, 5})->setName("rock");
  for (Vector3 p : {Vector3{0, 1.5f, -9}, Vector3{0, 1.5f, 9}, Vector3{-18, 1.5f, 0}, Vector3{18, 1.5f, 0}})
    arena::Breakable(root, p, {3, 3, 3});

  engine::Ref<game::WarShipController>* family[4] = {&gc.WarShip_1C, &gc.WarShip_2C, &gc.WarShip_3C, &gc.WarShip_4C};
  for (int slot = 1; slot <= 4; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    scenes::PlayerDesc ps;
    ps.prefix = "WarShips";
    ps.slot = slot;
    ps.parent = root;
    ps.position = kStarts[i];
    ps.rotation = engine::Quaternion::LookRotation({kStarts[i].x, 0.0f, kStarts[i].z});
    ps.colliderSize = {3.0f, 2.0f, 6.0f};
    ps.mass = 10.0f;
    game::WarShipController* ship = scenes::AddPlayer<game::WarShipController>(kit, ps);
    if (!ship) continue;
    engine::GameObject* o = ship->gameObject();
    o->GetComponent<engine::BoxCollider>()->center = {0.0f, 1.0f, 0.0f};
    auto* body = o->GetComponent<engine::Rigidbody>();
    body->setDrag(2.0f);
    body->setAngularDrag(5.0f);
    arena::TankRig rig;
    rig.iconsAt = arena::IconsCorner(slot);
    engine::GameObject* icons =
        arena::RigTankLayer<game::WarShipController, game::WarShipCannon>(*ship, kit, slot, rig);
    *family[i] = ship;
    scenes::PutInArray(gc.TankObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), o);
    scenes::PutInArray(gc.TankObjects, scenes::SlotArrayIndex(scenes::SlotRow::Extra1, slot), icons);
  }
}
