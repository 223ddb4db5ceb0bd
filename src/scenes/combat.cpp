// Combat: four armed characters in a walled desert arena, three lives each, last one standing.
// The six maps are groups of obstacles parked away from the arena; the match set-up moves the
// chosen one into place ("Map_<n>Objects" to its map position, which brings its obstacles round
// the origin), and hides one border and one ground: maps 1 to 3 keep "DesertMapBorders1" and
// "ground_Dirt", maps 4 to 6 "WallMap" and "ground_Asphalt". Map 4 has the turret "Gunner_Map4",
// map 5 two sliding chainsaws. Without a chosen map the arena is open.
#include <array>

#include "core/player_slots.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/combat_parts.h"
#include "platform/tween_widget.h"
#include "scenes/combat_kit.h"
#include "scenes/view_frame.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace arena = scenes::arena;

constexpr Vector2 kHalf{28.0f, 18.0f};
// Where the set-up puts each map object; the obstacles are authored about the origin.
constexpr std::array<Vector3, 6> kMapPlaces{{{0, 0, 0}, {131.8f, 0, 0}, {-36, 0, -113.2f},
                                             {134, 0, 195.3f}, {-36, 0, -228}, {132.2f, 0, 710.2f}}};
constexpr std::array<Vector3, 4> kStarts{{{-20, 0, 12}, {20, 0, -12}, {-20, 0, -12}, {20, 0, 12}}};

// A bullet template for a turret or player, parked under `barrel`.
engine::GameObject* MapObstacles(int map, engine::Transform* root, game::GameController& gc) {
  engine::GameObject* m = scenes::Object("Map_" + std::to_string(map) + "Objects", root);
  engine::GameObject* content = scenes::Object("content", m->transform(), Vector3{} - kMapPlaces[static_cast<std::size_t>(map - 1)]);
  engine::Transform* c = content->transform();
  const Vector3 crate{2.5f, 2.5f, 2.5f};
  switch (map) {
    case 1:
      for (Vector3 d : {Vector3{-6, 1.25f, 0}, Vector3{6, 1.25f, 0}}) arena::Breakable(c, d, crate);
      break;
    case 2:
      arena::Wall(c, {0, 2, 0}, {2, 4, 14});
      break;
    case 3:
      arena::Wall(c, {-8, 2, 0}, {8, 4, 2});
      arena::Wall(c, {8, 2, 0}, {8, 4, 2});
      arena::Breakable(c, {0, 1.25f, 6}, crate);
      break;
    case 4: {
      arena::Breakable(c, {-8, 1.25f, 0}, crate);
      arena::Breakable(c, {8, 1.25f, 0}, crate);
      // The turret at the top edge, firing down the middle.
      engine::GameObject* gunner = arena::Box("Gunner_Map4", c, {0, 1, kHalf.y - 2}, {2, 2, 2}, arena::kWallTag);
      gunner->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, 0));
      auto* g = gunner->AddComponent<game::GunnerController>();
      g->GM = &gc;
      engine::GameObject* barrel = scenes::Object("tankBarrel", gunner->transform(), {0, 0.3f, -0.5f});
      g->tankBarrel = barrel;
      engine::GameObject* bullet = scenes::Object("TankBullet", barrel->transform(), {0, 0.9f, -2.08f});
      bullet->transform()->setLocalScale(g->tankBulletScale);
      auto* rb = bullet->AddComponent<engine::Rigidbody>();
      rb->setUseGravity(false);
      rb->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
      bullet->AddComponent<engine::SphereCollider>()->radius = 0.15f;
      auto* cb = bullet->AddComponent<game::CombatBullet>();
      cb->s = bullet->AddComponent<engine::AudioSource>();
      cb->s->playOnAwake = false;
      cb->bulletBlownUp = engine::AudioClip("bulletBlownUp", 0.6f);
      cb->shootParticle = arena::Effect("bulletExplosion", bullet->transform(), {}, 16, 1.5f);
      bullet->SetActive(false);
      g->bulletPrefab = bullet;
      g->shootParticle = arena::Effect("muzzleFlash", gunner->transform(), {0, 1.2f, -2.5f}, 6, 0.5f);
      g->s = gunner->AddComponent<engine::AudioSource>();
      g->s->playOnAwake = false;
      g->tankFiring = engine::AudioClip("tankFiring", 0.4f);
      g->setEnabled(false);  // switched on by the set-up of map 4
      break;
    }
    case 5:
      for (int i = 1; i <= 2; ++i) {
        const float z = i == 1 ? -6.0f : 6.0f;
        engine::GameObject* saw = arena::Chainsaw(c, {i == 1 ? -12.0f : 12.0f, 0, z});
        saw->setName("ChainsawMain5_" + std::to_string(i));
        auto* tween = saw->AddComponent<engine::TweenPosition>();
        tween->from = saw->transform()->localPosition();
        tween->to = tween->from + Vector3{i == 1 ? 24.0f : -24.0f, 0, 0};
        tween->duration = 4.0f;
        tween->style = engine::TweenPosition::Style::PingPong;
        tween->setEnabled(false);  // switched on by the set-up of map 5
      }
      break;
    default:
      arena::Wall(c, {-6, 2, -5}, {12, 4, 2});
      arena::Wall(c, {6, 2, 5}, {12, 4, 2});
      break;
  }
  // Parked out of the way until the set-up brings it in.
  m->transform()->setLocalPosition(Vector3{0, -200.0f, 0} + Vector3{400.0f * map, 0, 0});
  return m;
}

}  // namespace

MINIGAME_SCENE(Combat) {
  arena::TankArenaScene scene = arena::OpenTankArena({});
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;
  for (const char* ground : {"ground_Dirt", "ground_Asphalt"})
    arena::Box(ground, root, {0.0f, -0.5f, 0.0f}, {120.0f, 1.0f, 90.0f});
  for (const char* border : {"DesertMapBorders1", "WallMap"})
    arena::Border(scenes::Object(border, root)->transform(), {}, kHalf);
  // Every map is brought round the origin: one place of the camera frames them all.
  const scenes::PlayArea arenaView{{0.0f, 2.0f, 0.0f}, {kHalf.x + 2.0f, 2.0f, kHalf.y + 2.0f}};
  scenes::FramePlayArea(scene.kit.camera, arenaView);
  for (int map = 1; map <= 6; ++map) {
    MapObstacles(map, root, gc);
    gc.mapCamPositions.push_back(scene.kit.camera ? scene.kit.camera->transform()->position() : Vector3{});
  }
  for (const Vector3& p : kStarts) gc.mapObjectPositions.push_back(p);

  arena::TankPlayer look = arena::ShooterPlayer();
  look.starts = kStarts;
  arena::ShooterLook shooter;
  shooter.greenLifeBars = true;
  shooter.sightLines = true;
  for (int slot = 1; slot <= 4; ++slot) arena::AddShooter(scene, look, slot, shooter);
}
