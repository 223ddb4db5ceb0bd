// Street: the players cross a town of three two-way roads to the bus "exitBus" on the far side;
// the first to board it ("busBody") wins and the bus drives off. A lane car "car_Body" kills the
// player it touches, who is back at the start 3 s later. The bus's flashers blink all the while.
#include <string>

#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "scenes/builders.h"
#include "scenes/lane_traffic_kit.h"
#include "scenes/steal_arena_kit.h"
#include "scenes/view_frame.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(Street) {
  sa::StealArenaOptions options;
  options.floorHalf = {110.0f, 70.0f};
  options.boats = false;
  options.starts = {Vector3{-100.0f, 0.0f, -24.0f}, Vector3{-100.0f, 0.0f, -8.0f}, Vector3{-100.0f, 0.0f, 8.0f},
                    Vector3{-100.0f, 0.0f, 24.0f}};
  options.startYaw = 90.0f;
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;
  // From the players' starts across the roads to the bus.
  scenes::FramePlayArea(arena.kit.camera, {{0.0f, 2.0f, 0.0f}, {106.0f, 2.0f, 35.0f}});

  // The bus on the far side: its body to board, its two light groups, and the ride it drives off on.
  engine::GameObject* bus = scenes::Object("exitBus", root, {100.0f, 0.0f, 0.0f});
  engine::GameObject* board = sa::Block("busBody", bus->transform(), {0.0f, 2.0f, 0.0f}, {6.0f, 4.0f, 20.0f}, true);
  engine::GameObject* flashers = scenes::Object("4Flashers", bus->transform(), {0.0f, 4.5f, 0.0f});
  for (int i = 0; i < 4; ++i)
    scenes::Object("flasher_" + std::to_string(i + 1), flashers->transform(),
                   {i % 2 ? 2.5f : -2.5f, 0.0f, i < 2 ? 9.5f : -9.5f})
        ->AddComponent<engine::MeshRenderer>()
        ->mainTexture = "busFlasher";
  engine::GameObject* backLights = scenes::Object("BackLights", bus->transform(), {0.0f, 2.0f, -10.0f});
  for (float x : {-2.5f, 2.5f})
    scenes::Object("backLight", backLights->transform(), {x, 0.0f, 0.0f})->AddComponent<engine::MeshRenderer>()->mainTexture =
        "busBackLight";
  auto* ride = bus->AddComponent<engine::TweenPosition>();
  ride->from = {100.0f, 0.0f, 0.0f};
  ride->to = {100.0f, 0.0f, 400.0f};
  ride->duration = 6.0f;
  ride->ignoreTimeScale = false;
  ride->setEnabled(false);
  sa::SetBotGoals(arena, board);

  scenes::traffic::LaneSetOptions lanes;
  lanes.kind = scenes::traffic::LaneKind::Street;
  lanes.center = {0.0f, sa::kLaneLift, 0.0f};
  lanes.bodySize = {5.0f, 4.0f, 10.0f};  // town cars, smaller than GiftPack's lorries
  lanes.templates = 8;
  const scenes::traffic::LaneSet set = scenes::traffic::BuildLaneSet(root, lanes);
  // One road under each pair of lanes.
  for (std::size_t i = 0; i + 1 < set.spawnPoints.size(); i += 2) {
    const Vector3 a = set.spawnPoints[i]->transform()->position();
    const Vector3 b = set.spawnPoints[i + 1]->transform()->position();
    scenes::Object("road_" + std::to_string(i / 2 + 1), root, {(a.x + b.x) / 2, 0.01f, 0.0f})
        ->AddComponent<engine::MeshRenderer>()
        ->mainTexture = "road";
  }
}
