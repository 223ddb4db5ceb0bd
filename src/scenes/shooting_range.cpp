// ShootingRange: four shooters in a row, each at the head of its own lane with three moving
// targets (blue 5, yellow 10, red 15 points, nearest to farthest) that score for the lane's
// player. The clock decides: the best score wins.
//
// TankObjects beyond the slots' buttons and shooters (0..7): what the set-up hides of the slots
// nobody plays, with two players Green's and Yellow's, with three Yellow's:
//   8  Green's magazine   9  Blue's magazine   10 Yellow's magazine
//   11 Green's lane       12 Red's magazine    13 Yellow's lane
//   14 Green's score plate                     16 Yellow's score plate
// (a lane is its three targets; 15 stays empty; Blue's and Red's lanes and plates always play).
#include <array>

#include "core/player_slots.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/combat_parts.h"
#include "minigames/arena/shooting_range_targets.h"
#include "platform/tween_widget.h"
#include "scenes/combat_kit.h"

namespace {

using engine::Vector3;
namespace arena = scenes::arena;

constexpr float kLane = 10.0f;  // lane width
constexpr float kShooterZ = 10.0f;
// The target slot that scores for player slot 1..4 (Blue 1, Red 2, Green 0, Yellow 3).
constexpr std::array<int, 4> kTargetSlotOf{1, 2, 0, 3};

float LaneX(int slot) { return -1.5f * kLane + kLane * static_cast<float>(slot - 1); }

// The slot's lane "Lane_<slot>" with its three targets.
engine::GameObject* Targets(engine::Transform* root, game::GameController& gc, int slot) {
  engine::GameObject* lane = scenes::Object("Lane_" + std::to_string(slot), root);
  const struct {
    const char* colour;
    float z, travel, seconds;
  } rows[] = {{"Blue", -8, 3.0f, 3.0f}, {"Yellow", -15, 3.5f, 2.2f}, {"Red", -22, 3.5f, 1.6f}};
  for (const auto& r : rows) {
    engine::GameObject* t =
        scenes::Object(std::string("SM_Prop_Targets_") + r.colour, lane->transform(), {LaneX(slot), 0, r.z});
    t->transform()->setRotation(engine::Quaternion::Euler(0, -180.0f, 0));
    auto* box = t->AddComponent<engine::BoxCollider>();
    box->size = {2.5f, 3.0f, 0.5f};
    box->center = {0, 1.5f, 0};  // the pivot at the foot: a hit target lies flat
    auto* tr = t->AddComponent<game::shootingRangeTargets>();
    tr->targetColor = r.colour;
    tr->targetSlot = kTargetSlotOf[static_cast<std::size_t>(slot - 1)];
    tr->GC = &gc;
    auto* tween = t->AddComponent<engine::TweenPosition>();
    tween->from = t->transform()->localPosition() - Vector3{r.travel, 0, 0};
    tween->to = t->transform()->localPosition() + Vector3{r.travel, 0, 0};
    tween->duration = r.seconds;
    tween->style = engine::TweenPosition::Style::PingPong;
  }
  return lane;
}

}  // namespace

MINIGAME_SCENE(ShootingRange) {
  arena::TankArenaOptions options;
  options.kit.gameTime = 60;
  arena::TankArenaScene scene = arena::OpenTankArena(options);
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;
  arena::Box("ground", root, {0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f});
  arena::Border(root, {0, 0, -6}, {2.0f * kLane, 20.0f}, 5.0f);
  std::array<engine::GameObject*, 4> lanes{};
  for (int slot = 1; slot <= 4; ++slot) lanes[static_cast<std::size_t>(slot - 1)] = Targets(root, gc, slot);
  auto& objects = gc.TankObjects;
  scenes::PutInArray(objects, 11, lanes[2]);
  scenes::PutInArray(objects, 13, lanes[3]);
  auto plate = [&](int slot) -> engine::GameObject* {
    engine::GameObject* label = scene.kit.scoreLabels[static_cast<std::size_t>(slot - 1)];
    engine::Transform* up = label ? label->transform()->parent() : nullptr;
    return up ? up->gameObject() : nullptr;
  };
  scenes::PutInArray(objects, 14, plate(3));
  scenes::PutInArray(objects, 16, plate(4));

  arena::TankPlayer look = arena::ShooterPlayer();
  for (int slot = 1; slot <= 4; ++slot) look.starts[static_cast<std::size_t>(slot - 1)] = {LaneX(slot), 0, kShooterZ};
  look.faceOut = false;  // front (-z) down the lane
  look.standing = true;  // the shooters stand: pushes and recoil do not turn or move them
  look.magazineAt = {9, 12, 8, 10};
  arena::ShooterLook shooter;
  shooter.impactSounds = true;
  for (int slot = 1; slot <= 4; ++slot) arena::AddShooter(scene, look, slot, shooter);
}
