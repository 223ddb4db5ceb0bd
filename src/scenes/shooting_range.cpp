// ShootingRange: four shooters in a row, each at the head of its own lane with three moving
// targets (blue 5, yellow 10, red 15 points, nearest to farthest) that score for the lane's
// player. The clock decides: the best score wins.
#include <array>

#include "core/player_slots.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/combat_parts.h"
#include "minigames/arena/shooting_range_targets.h"
#include "platform/animator.h"
#include "platform/tween_widget.h"
#include "scenes/player_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

using engine::Vector3;
namespace arena = scenes::arena;

constexpr float kLane = 10.0f;  // lane width
constexpr float kShooterZ = 10.0f;
// The target slot that scores for player slot 1..4 (Blue 1, Red 2, Green 0, Yellow 3).
constexpr std::array<int, 4> kTargetSlotOf{1, 2, 0, 3};

float LaneX(int slot) { return -1.5f * kLane + kLane * static_cast<float>(slot - 1); }

void Targets(engine::Transform* root, game::GameController& gc, int slot) {
  const struct {
    const char* colour;
    float z, travel, seconds;
  } rows[] = {{"Blue", -8, 3.0f, 3.0f}, {"Yellow", -15, 3.5f, 2.2f}, {"Red", -22, 3.5f, 1.6f}};
  for (const auto& r : rows) {
    engine::GameObject* t = scenes::Object(std::string("SM_Prop_Targets_") + r.colour, root, {LaneX(slot), 0, r.z});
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
}

}  // namespace

ENGINE_SCENE("ShootingRange", 22) {
  scenes::MinigameKitOptions options;
  options.gameTime = 60;
  options.controlsIn = game::SetupArray::TankObjects;
  scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
  game::GameController& gc = *kit.controller;

  engine::GameObject* world = scenes::Object("Arena");
  engine::Transform* root = world->transform();
  arena::Box("ground", root, {0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f});
  arena::Border(root, {0, 0, -6}, {2.0f * kLane, 20.0f}, 5.0f);
  for (int slot = 1; slot <= 4; ++slot) Targets(root, gc, slot);

  engine::Ref<game::CombatController>* family[4] = {&gc.Combat_1C, &gc.Combat_2C, &gc.Combat_3C, &gc.Combat_4C};
  engine::Ref<engine::GameObject>* objects[4] = {&gc.Tank_1, &gc.Tank_2, &gc.Tank_3, &gc.Tank_4};
  for (int slot = 1; slot <= 4; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    scenes::PlayerDesc ps;
    ps.prefix = "Tank";
    ps.slot = slot;
    ps.parent = root;
    ps.position = {LaneX(slot), 0, kShooterZ};  // front (−z) down the lane
    ps.colliderSize = {1.6f, 2.4f, 1.6f};
    ps.mass = 5.0f;
    game::CombatController* p = scenes::AddPlayer<game::CombatController>(kit, ps);
    if (!p) continue;
    engine::GameObject* o = p->gameObject();
    o->GetComponent<engine::BoxCollider>()->center = {0.0f, 1.2f, 0.0f};
    // The shooters stand: pushes and recoil do not turn or move them.
    o->GetComponent<engine::Rigidbody>()->setIsKinematic(true);
    engine::GameObject* character = scenes::Object("character", o->transform());
    p->a = character->AddComponent<engine::Animator>();
    scenes::Object("SC_Character_WeightLifter", character->transform())->AddComponent<game::CharacterSkin>();
    p->playerShadow = scenes::Object("playerShadow", o->transform(), {0, 0.05f, 0});
    p->playerArrow = scenes::Object("playerArrow", o->transform(), {0, 3.5f, 0});
    for (int b = 0; b < 3; ++b) {
      engine::GameObject* bar = scenes::Object("lifeBar_" + std::to_string(b + 1), o->transform(), {-0.6f + 0.6f * b, 3.0f, 0});
      bar->AddComponent<game::BarMesh>();
      p->lifeBars.emplace_back(bar);
    }
    arena::TankRig rig;
    const bool high = slot == 2 || slot == 3;
    rig.barrelHeight = high ? -1.85f : 0.3f;
    rig.parkAt = high ? Vector3{0.013f, 3.037f, -2.365f} : Vector3{0.0f, 0.9f, -2.08f};
    rig.bulletRadius = 0.15f;
    rig.iconsAt = arena::IconsCorner(slot);
    engine::GameObject* icons = arena::RigTankLayer<game::CombatController, game::CombatBullet>(*p, kit, slot, rig);
    if (auto* bullet = p->bulletPrefab ? p->bulletPrefab->GetComponent<game::CombatBullet>() : nullptr)
      bullet->impactSounds = {engine::AudioClip("impact_1", 0.3f), engine::AudioClip("impact_2", 0.3f)};
    p->tankNoAmmo = engine::AudioClip("tankNoAmmo", 0.3f);
    p->tankHurtSound = engine::AudioClip("tankHurtSound", 0.5f);
    *family[i] = p;
    *objects[i] = o;
    scenes::PutInArray(gc.TankObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), o);
    scenes::PutInArray(gc.TankObjects, scenes::SlotArrayIndex(scenes::SlotRow::Extra1, slot), icons);
  }
}
