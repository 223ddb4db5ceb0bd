// Tanks: four tanks in a walled arena, last one standing. Six maps share the scene, laid out on a
// grid round the origin; the match set-up moves the camera and the tanks to the chosen one and
// hides the ground of the other surface ("ground_Dirt" for maps 1 to 3, "ground_Asphalt" for 4 to
// 6). Without a chosen map the tanks start on map 1 under both grounds.
#include <array>

#include "core/player_slots.h"
#include "minigames/arena/tank_controller.h"
#include "scenes/tank_arena_kit.h"
#include "scenes/view_frame.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace arena = scenes::arena;

constexpr Vector2 kHalf{30.0f, 20.0f};  // each map's floor, half extents
// What the camera frames of a map: its floor, the border walls round it and their height.
constexpr Vector3 kViewHalf{kHalf.x + 2.0f, 2.0f, kHalf.y + 2.0f};
// Map n's centre: three columns, two rows.
Vector3 MapCenter(int map) {
  const int i = map - 1;
  return {-90.0f + 90.0f * static_cast<float>(i % 3), 0.0f, i < 3 ? -45.0f : 45.0f};
}
// The start corners of the four slots, about a map's centre.
constexpr std::array<Vector3, 4> kCorners{{{-22, 0, 13}, {22, 0, -13}, {-22, 0, -13}, {22, 0, 13}}};

void MapContent(int map, engine::Transform* parent) {
  const Vector3 c = MapCenter(map);
  arena::Border(parent, c, kHalf);
  const Vector3 crate{3, 3, 3};
  switch (map) {
    case 1:  // open, four crates round the middle
      for (Vector3 d : {Vector3{-6, 1.5f, 0}, Vector3{6, 1.5f, 0}, Vector3{0, 1.5f, -6}, Vector3{0, 1.5f, 6}})
        arena::Breakable(parent, c + d, crate);
      break;
    case 2:  // a cross of walls with gaps
      arena::Wall(parent, c + Vector3{-12, 2, 0}, {14, 4, 2});
      arena::Wall(parent, c + Vector3{12, 2, 0}, {14, 4, 2});
      arena::Wall(parent, c + Vector3{0, 2, -10}, {2, 4, 8});
      arena::Wall(parent, c + Vector3{0, 2, 10}, {2, 4, 8});
      break;
    case 3:  // two chainsaws and a line of crates
      arena::Chainsaw(parent, c + Vector3{-10, 0, 0});
      arena::Chainsaw(parent, c + Vector3{10, 0, 0});
      for (int i = -1; i <= 1; ++i) arena::Breakable(parent, c + Vector3{0, 1.5f, 6.0f * i}, crate);
      break;
    case 4:  // a grid of crates
      for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; z += 2) arena::Breakable(parent, c + Vector3{9.0f * x, 1.5f, 5.0f * z}, crate);
      break;
    case 5:  // a chainsaw in the middle between two walls
      arena::Chainsaw(parent, c, 3.0f);
      arena::Wall(parent, c + Vector3{0, 2, -12}, {16, 4, 2});
      arena::Wall(parent, c + Vector3{0, 2, 12}, {16, 4, 2});
      break;
    default:  // 6: two offset walls and crates
      arena::Wall(parent, c + Vector3{-8, 2, -5}, {20, 4, 2});
      arena::Wall(parent, c + Vector3{8, 2, 5}, {20, 4, 2});
      arena::Breakable(parent, c + Vector3{-14, 1.5f, 6}, crate);
      arena::Breakable(parent, c + Vector3{14, 1.5f, -6}, crate);
      break;
  }
}

}  // namespace

MINIGAME_SCENE(Tanks) {
  arena::TankArenaScene scene = arena::OpenTankArena({});
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;
  // Both grounds span all six maps; the set-up hides one of them.
  for (const char* ground : {"ground_Dirt", "ground_Asphalt"})
    arena::Box(ground, root, {0.0f, -0.5f, 0.0f}, {320.0f, 1.0f, 200.0f});
  // The set-up moves the camera to the chosen map's place: each looks at the middle of its map.
  engine::GameObject* camera = scene.kit.camera;
  const engine::Quaternion view = camera ? camera->transform()->rotation() : engine::Quaternion::identity();
  for (int map = 1; map <= 6; ++map) {
    engine::GameObject* m = scenes::Object("Map_" + std::to_string(map), root);
    MapContent(map, m->transform());
    const Vector3 c = MapCenter(map);
    gc.mapCamPositions.push_back(scenes::FramedCameraPosition(view, {c + Vector3{0.0f, kViewHalf.y, 0.0f}, kViewHalf}));
    for (const Vector3& corner : kCorners) gc.mapObjectPositions.push_back(c + corner);
  }
  scenes::FramePlayArea(camera, {MapCenter(1) + Vector3{0.0f, kViewHalf.y, 0.0f}, kViewHalf});

  arena::TankPlayer look;
  look.prefix = "Tank";
  look.starts = kCorners;
  look.offset = MapCenter(1);
  for (int slot = 1; slot <= 4; ++slot) {
    auto* tank = arena::AddTankPlayer<game::TankController, game::TankBullet>(scene, look, slot);
    if (!tank) continue;
    gc.slots(game::Family::Tank).players[static_cast<std::size_t>(slot - 1)] = tank;
    gc.Tank_[static_cast<std::size_t>(slot - 1)] = tank->gameObject();
  }
}
