/*
 * Adds armed characters to a tank arena, one slot at a time. AddShooter adjusts its own copy of
 * the look for the slot and has AddTankPlayer build the player, with a callback that supplies the
 * character's parts. It then sets the sounds and the sight line and registers the player with the
 * match controller, which must already exist.
 */
#include "scenes/combat_kit.h"

#include "minigames/arena/combat_parts.h"
#include "minigames/arena/laser.h"
#include "platform/animator.h"
#include "scenes/dressing_kit.h"

namespace scenes::arena {

TankPlayer ShooterPlayer() {
  TankPlayer look;
  look.prefix = "Tank";
  look.colliderSize = {1.6f, 2.4f, 1.6f};
  // Half the height of 2.4, so the collider's bottom lies at the body's origin.
  look.colliderCenterY = 1.2f;
  look.mass = 5.0f;
  look.rig.bulletRadius = 0.15f;
  return look;
}

game::CombatController* AddShooter(TankArenaScene& scene, TankPlayer look, int slot, const ShooterLook& shooter) {
  using engine::Vector3;
  const bool high = slot == 2 || slot == 3;  // their spawn point sits higher on the barrel
  // Barrel height and bullet offset belong together: -1.85 + 3.037 and 0.3 + 0.9 both put the
  // bullet at about 1.2, so changing one means changing the other.
  look.rig.barrelHeight = high ? -1.85f : 0.3f;
  look.rig.parkAt = high ? Vector3{0.013f, 3.037f, -2.365f} : Vector3{0.0f, 0.9f, -2.08f};
  auto dress = [&](game::CombatController& p) {
    // The character "SumoGuy" / "SumoGuy": the inner one the rig with the animator and model,
    // which stay where it fell.
    engine::Transform* body = p.transform();
    engine::GameObject* character = CharacterRig(Object("SumoGuy", body)->transform());
    p.a = character->AddComponent<engine::Animator>();
    if (engine::Transform* model = character->transform()->Find("SC_Character_WeightLifter"))
      model->gameObject()->AddComponent<game::CharacterSkin>();
    p.playerShadow = Object("playerShadow", body, {0, 0.05f, 0});
    p.playerArrow = Object("playerArrow", body, {0, 3.5f, 0});
    for (int b = 0; b < 3; ++b) {
      engine::GameObject* bar = Object("lifeBar_" + std::to_string(b + 1), body, {-0.6f + 0.6f * b, 3.0f, 0});
      auto* mesh = bar->AddComponent<game::BarMesh>();
      if (shooter.greenLifeBars) mesh->material = p.lifeBarGreen;
      p.lifeBars.emplace_back(bar);
    }
  };
  auto* p = AddTankPlayer<game::CombatController, game::CombatBullet>(scene, look, slot, dress);
  // Without a player nothing is registered for the slot, and the caller gets null.
  if (!p) return nullptr;
  if (shooter.impactSounds)
    if (auto* bullet = p->bulletPrefab ? p->bulletPrefab->GetComponent<game::CombatBullet>() : nullptr)
      bullet->impactSounds = {engine::AudioClip("impact_1", 0.3f), engine::AudioClip("impact_2", 0.3f)};
  p->tankNoAmmo = engine::AudioClip("tankNoAmmo", 0.3f);
  p->tankHurtSound = engine::AudioClip("tankHurtSound", 0.5f);

  game::GameController& gc = *scene.kit.controller;
  if (shooter.sightLines && slot >= 2) {  // the bots' sight lines, from the chest forward
    engine::GameObject* sight = Object("sightLine", p->transform(), {0, 1.2f, -1.2f});
    // The half turn points the sight's forward axis toward -z, the side of the body where the
    // bullet is parked.
    sight->transform()->setLocalRotation(engine::Quaternion::Euler(0, 180.0f, 0));
    sight->AddComponent<game::LineDrawer>();
    auto* laser = sight->AddComponent<game::Laser_>();
    laser->GM = &gc;
    laser->combatController = p;
  }
  // Slots count from 1 and both arrays from 0, so slot 4 goes to index 3.
  gc.slots(game::Family::Combat).players[static_cast<std::size_t>(slot - 1)] = p;
  gc.Tank_[static_cast<std::size_t>(slot - 1)] = p->gameObject();
  return p;
}

}  // namespace scenes::arena
