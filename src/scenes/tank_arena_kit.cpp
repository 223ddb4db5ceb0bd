/*
 * Lays out the solid pieces of a tank map and places, fits and registers its players. Every solid
 * piece goes through one box builder, and the tag it passes is what tells walls, crates and plain
 * blocks apart. A player passes through in a fixed order set by AddTankPlayer: its place is worked
 * out, its body fitted, its rig built, and then it and its magazine icons are filed for the scene.
 * The box and effect builders also serve the ring scenes.
 */
#include "scenes/tank_arena_kit.h"

#include <algorithm>

namespace scenes::arena {

engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                        engine::Vector3 size, const std::string& tag) {
  engine::GameObject* o = Object(name, parent, position);
  o->setTag(tag);
  o->AddComponent<engine::BoxCollider>()->size = size;
  return o;
}

engine::GameObject* Wall(engine::Transform* parent, engine::Vector3 position, engine::Vector3 size) {
  return Box("wall", parent, position, size, kWallTag);
}

engine::GameObject* Breakable(engine::Transform* parent, engine::Vector3 position, engine::Vector3 size) {
  return Box("crate", parent, position, size, kBreakableTag);
}

engine::GameObject* Chainsaw(engine::Transform* parent, engine::Vector3 position, float width) {
  // The box is 2 high and raised by 1, so position is the point on the ground under it.
  return Box("Chainsaw", parent, position + engine::Vector3{0.0f, 1.0f, 0.0f}, {width, 2.0f, width});
}

void Border(engine::Transform* parent, engine::Vector3 center, engine::Vector2 half, float height, float thickness) {
  const float y = height * 0.5f;
  const float t = thickness;
  // The walls stand outside the rectangle, with their inner faces on its edge. These two are
  // longer by a thickness at each end to close the corners: for half 50 and thickness 2 they are
  // 104 long and centred at 51, while the side walls are 100 long.
  Wall(parent, center + engine::Vector3{0.0f, y, half.y + t * 0.5f}, {2.0f * half.x + 2.0f * t, height, t});
  Wall(parent, center + engine::Vector3{0.0f, y, -half.y - t * 0.5f}, {2.0f * half.x + 2.0f * t, height, t});
  Wall(parent, center + engine::Vector3{half.x + t * 0.5f, y, 0.0f}, {t, height, 2.0f * half.y});
  Wall(parent, center + engine::Vector3{-half.x - t * 0.5f, y, 0.0f}, {t, height, 2.0f * half.y});
}

engine::GameObject* Effect(const std::string& name, engine::Transform* parent, engine::Vector3 position, int burst,
                           float removeAfter) {
  engine::GameObject* o = Object(name, parent, position);
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->loop = false;
  ps->duration = 1.0f;
  ps->startLifetime = 0.8f;
  ps->burst = burst;
  ps->maxParticles = burst;
  // With no steady emission, the burst is the whole effect, and maxParticles leaves room for
  // exactly that many.
  ps->setEmissionRate(0.0f);
  if (removeAfter > 0.0f) o->AddComponent<game::RemoveAfterSeconds>()->seconds = removeAfter;
  o->SetActive(false);
  return o;
}

engine::Vector3 IconsCorner(int slot) {
  // Along the edge of the slot's button that faces the middle of the screen, its five icons
  // centred on the button.
  const float x = (slot == 1 || slot == 3) ? -800.0f : 800.0f;
  const float y = (slot <= 2) ? -228.0f : 138.0f;
  // The first icon sits at this point and RigTankLayer spaces the rest by 36, so slot 1's run from
  // -872 to -728 about -800. The 72 is half that span and depends on both the spacing and the
  // count.
  return {x - 72.0f, y, 0.0f};
}

TankArenaScene OpenTankArena(const TankArenaOptions& options) {
  return OpenArena(options.kit, game::SetupArray::TankObjects);
}

PlayerDesc TankPlayerPlace(const TankArenaScene& scene, const TankPlayer& p, int slot) {
  const engine::Vector3 start = p.starts[static_cast<std::size_t>(std::clamp(slot, 1, 4) - 1)];
  PlayerDesc ps;
  ps.prefix = p.prefix;
  ps.slot = slot;
  ps.parent = scene.root;
  ps.position = p.offset + start;
  // The direction comes from start without offset, so the middle is the point at offset. Start
  // needs a nonzero x or z here.
  if (p.faceOut) ps.rotation = engine::Quaternion::LookRotation({start.x, 0.0f, start.z});
  ps.colliderSize = p.colliderSize;
  ps.mass = p.mass;
  return ps;
}

void FitTankBody(const TankPlayer& p, engine::GameObject* o) {
  o->GetComponent<engine::BoxCollider>()->center = {0.0f, p.colliderCenterY, 0.0f};
  auto* body = o->GetComponent<engine::Rigidbody>();
  if (p.standing) {
    body->setIsKinematic(true);
  } else {
    body->setDrag(2.0f);
    body->setAngularDrag(5.0f);
  }
}

void PutTankPlayer(TankArenaScene& scene, const TankPlayer& p, int slot, engine::GameObject* o,
                   engine::GameObject* icons) {
  auto& objects = scene.kit.controller->TankObjects;
  // The player is filed before the checks below, so missing icons do not keep it out of the array.
  PutInArray(objects, SlotArrayIndex(SlotRow::Second, slot), o);
  if (!icons || slot < 1 || slot > 4) return;
  const int at = p.magazineAt[static_cast<std::size_t>(slot - 1)];
  if (at >= 0) {
    PutInArray(objects, at, icons);
  } else if (engine::GameObject* button = scene.kit.controlButtons[static_cast<std::size_t>(slot - 1)]) {
    // Beside its button, where it stays on screen, and hidden with it.
    icons->transform()->SetParent(button->transform(), true);
  }
}

}  // namespace scenes::arena
