/*
 * Turns button presses into shots, walking and spent ammo, and bullet collisions into lost lives
 * or a death. The bot routine presses through the same moveTank as a human player, so both follow
 * one firing path. A bullet's collision picks HurtTank or DestroyTank by the lives left; both
 * return early once tankActive is false, which DestroyTank sets. GM supplies the game type and the
 * start state, and without it neither the drive nor the bots act.
 */
#include "minigames/arena/combat_controller.h"

#include <array>

#include "core/store_keys.h"
#include "minigames/arena/combat_parts.h"
#include "minigames/arena/shooting_range_targets.h"
#include "minigames/arena/tank_layer.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CombatController);
ENGINE_REGISTER_COMPONENT(CombatBullet);
ENGINE_REGISTER_COMPONENT(GunnerController);

namespace {

constexpr std::array<std::string_view, 4> kPlayerNames = {"Tank_1", "Tank_2", "Tank_3", "Tank_4"};
constexpr std::string_view kModelName = "SC_Character_WeightLifter";
constexpr engine::Vector3 kSpawnLow{0.0f, 0.9f, -2.08f};         // slots 1 and 4, and the turret
constexpr engine::Vector3 kSpawnHigh{0.013f, 3.037f, -2.365f};  // slots 2 and 3

void MarkBar(const std::vector<engine::Ref<engine::GameObject>>& bars, std::size_t i, const std::string& material) {
  // A bar list that is too short or has an empty entry is skipped, so a hit still counts without
  // its bar.
  if (i >= bars.size() || !bars[i]) return;
  if (auto* mesh = bars[i]->GetComponent<BarMesh>()) mesh->material = material;
}

// The character model's skinned mesh, or nullptr.
CharacterSkin* Skin(const CombatController& c) {
  engine::Animator* animator = c.a.get();
  if (!animator) return nullptr;
  engine::Transform* model = animator->transform()->Find(kModelName);
  return model ? model->gameObject()->GetComponent<CharacterSkin>() : nullptr;
}

}  // namespace

void CombatController::Start() {
  // Taken before the first Update, which in ShootingRange puts the player back on this spot every
  // frame.
  playerStartPosition = transform()->position();
  m_Rigidbody = GetComponent<engine::Rigidbody>();
  if (!m_Rigidbody) engine::log().error(describe() + " has no rigid body of its own");
  engine::prefs().setInt("Combat_JoystickController", 1);
}

void CombatController::FixedUpdate() {
  if (!m_Rigidbody || !GM || GM->gameType != "Combat") return;
  shape::RotateAndGoStep(*this, [this](float dt) { shape::TankDrive(*this, dt); });
}

void CombatController::Update() {
  // In ShootingRange the players stand where the scene put them.
  if (GM && GM->gameType == "ShootingRange") transform()->setPosition(playerStartPosition);
}

void CombatController::LateUpdate() { shape::KeepFlat(*this); }

void CombatController::moveTank() {
  if (!shape::Press(*this)) return;
  if (currentAmmoCount > 0) {
    // Stays null for a name outside the four slots, which then fires nothing. Ammo, sound and walk
    // routine follow only when Launch returns true, so a failed launch costs no ammo; the recoil
    // runs in either case.
    const engine::Vector3* spawn = nullptr;
    if (tankName == "Tank_1" || tankName == "Tank_4") spawn = &kSpawnLow;
    if (tankName == "Tank_2" || tankName == "Tank_3") spawn = &kSpawnHigh;
    if (spawn && tank::Launch(*this, *spawn, *spawn)) {
      shape::PlaySound(s, tankFiring);
      updateAmmoUI();
      StartCoroutine(shape::kWalkSoundRoutine);
    }
  } else {
    shape::PlaySound(s, tankNoAmmo);
  }
  tank::Recoil(*this);
}

void CombatController::stopTank() { shape::Release(*this); }

void CombatController::HurtTank() {
  // With 3 lives, bar 2 turns red and 2 lives remain; with 2, bar 1 turns red and 1 remains. At 1
  // this returns, because the last life belongs to DestroyTank.
  if (!tankActive || combatPlayerLife < 2 || currentImmun) return;
  shape::PlaySound(s, tankHurtSound);
  if (combatPlayerLife == 3 || combatPlayerLife == 2) {
    MarkBar(lifeBars, static_cast<std::size_t>(combatPlayerLife - 1), lifeBarRed);
    currentImmun = true;
    StartCoroutine("hurtTankImmunNum");
  }
  --combatPlayerLife;
  if (GM) GM->ShakeCam();
}

engine::Routine CombatController::hurtTankImmunNum() {
  for (int i = 0; i < 4; ++i) {
    // Hidden on turns 0 and 2, shown on 1 and 3: four waits of 0.25 s make one second, and the
    // model ends visible before the immunity is lifted.
    if (CharacterSkin* skin = Skin(*this)) skin->setEnabled(i % 2 == 1);
    co_await engine::WaitForSeconds(0.25f);
  }
  currentImmun = false;
}

void CombatController::DestroyTank() {
  if (!tankActive) return;
  MatchPort& gm = *GM;
  // Runs just for a death on the last life. A call with more lives left skips this block but still
  // deactivates the player below.
  if (combatPlayerLife == 1) {
    MarkBar(lifeBars, 0, lifeBarRed);
    if (playerShadow) playerShadow->SetActive(false);
    if (playerArrow) playerArrow->SetActive(false);
    fx::SetInteger(a, "WeaponType_int", 0);
    if (m_Rigidbody) m_Rigidbody->setIsKinematic(true);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    // Detached with its world position kept, so the model stays where it died and no longer
    // follows the player object.
    if (engine::Animator* animator = a.get()) animator->transform()->SetParent(nullptr, true);
    for (auto& bar : lifeBars)
      if (bar) bar->SetActive(false);
    gm.clickTutorialDead(thisPlayerColor);
  }
  // Cleared before the effects, so a further call returns at the top and the death is reported
  // once.
  tankActive = false;
  engine::Random& r = engine::random();
  // The upper bound is exclusive, as the index draws in blowUp rely on, so each value lies between
  // -200 and 199.
  const int x = r.range(-200, 200), z = r.range(-200, 200);
  const int ta = r.range(-200, 200), tb = r.range(-200, 200), tc = r.range(-200, 200);
  if (m_Rigidbody) {
    m_Rigidbody->AddForce(engine::Vector3{static_cast<float>(x), 350.0f, static_cast<float>(z)});
    m_Rigidbody->AddTorque(engine::Vector3{static_cast<float>(ta), static_cast<float>(tb), static_cast<float>(tc)});
  }
  fx::SetBool(a, "Death_b", true);
  for (auto* o : {destroyedParticle_1.get(), destroyedParticle_2.get(), deathParticleFX.get()})
    if (o) o->SetActive(true);
  shape::PlaySound(s, tankBlownUp);
  shape::PlaySound(st, scoreTankSound);
  shape::DimButton(tankControlButton.get(), ShapeTraits::deadButtonAlpha);
  for (int i = 0; i < static_cast<int>(ammoUIs.size()); ++i) magazine::ShowIcon(*this, i, false);
  gm.failIndicatorPlayer(thisPlayerColor);
  gm.ShakeCam();
}

void CombatController::updateAmmoUI() { magazine::Spend(*this); }

void CombatController::scoreTank() { shape::PlaySound(st, scoreTankSound); }

void CombatController::slotStartSound() { shape::PlaySound(st, scoreTankSound, 1.0f); }

engine::Routine CombatController::TankMoveSound() {
  return shape::WalkSoundTurn(*this, {tankWalkSound, 1.0f, 5, 2, true, nullptr});
}

engine::Routine CombatController::tankAmmoReload() { return magazine::ReloadTurn(*this); }

// Plays one turn and then starts itself again in state 1, so a sight turn (state 2) lasts for one
// pass only.
engine::Routine CombatController::AI_(int state) {
  engine::Random& r = engine::random();
  auto restart = [this] { StartCoroutine("AI_", 1); };
  const bool isBot = tankName == "Tank_2" || tankName == "Tank_3" || tankName == "Tank_4";
  // Keeps polling instead of ending, so a bot begins to play once the match has started. Slot 1
  // also polls but never acts.
  if (!(tankActive && GM && GM->isAI && GM->GAMESTARTED_ && isBot) || (state != 1 && state != 2)) {
    co_await engine::WaitForSeconds(r.range(0.5f, 1.0f));
    restart();
    co_return;
  }
  if (state == 1) co_await engine::WaitForSeconds(r.range(0.5f, 1.5f));
  const int d = shape::BotDifficulty();
  // Difficulty 0 acts in one turn of four, 1 in one of two, 2 in each turn; another value never
  // acts.
  bool acts = false;
  if (d == 0) acts = r.range(0, 4) == 0;
  if (d == 1) acts = r.range(0, 2) == 0;
  if (d == 2) acts = true;
  // Checks tankActive again because the bot may have died during the wait before it.
  auto release = [this] {
    if (!tankActive) return;
    rotateAvailable = true;
    StopCoroutine(shape::kWalkSoundRoutine);
  };
  if (acts) {
    // Gives 0, 1 or 2 extra presses: with 2 the bot presses, then releases and presses twice more,
    // three presses in all.
    const int actStage = r.range(0, 3);
    const bool sight = state == 2;
    moveTank();
    if (actStage == 0) {
      co_await engine::WaitForSeconds(sight ? r.range(0.1f, 0.25f) : r.range(0.25f, 1.25f));
    } else {
      for (int i = 0; i < actStage; ++i) {
        co_await engine::WaitForSeconds(r.range(0.1f, 0.5f));
        release();
        moveTank();
      }
      co_await engine::WaitForSeconds(sight ? r.range(0.1f, 0.5f) : r.range(0.25f, 1.25f));
    }
    release();
  }
  co_await engine::WaitForSeconds(r.range(0.5f, 1.0f));
  if (state == 2) co_await engine::WaitForSeconds(r.range(0.5f, 1.0f));
  restart();
}

void CombatBullet::blowUp() {
  const bool range = keys::kGameType.get() == "ShootingRange";
  // Without impact sounds, ShootingRange falls back to the ordinary blow-up clip.
  if (range && !impactSounds.empty()) {
    const int i = engine::random().range(0, static_cast<int>(impactSounds.size()));
    fx::PlayOneShot(s, impactSounds[static_cast<std::size_t>(i)], 1.0f);
  } else {
    fx::PlayOneShot(s, bulletBlownUp, 1.0f);
  }
  tank::Vanish(*this);
}

void CombatBullet::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  const std::string name = other->name();
  if (keys::kGameType.get() == "ShootingRange" && shootingRangeTargets::IsTargetName(name)) {
    auto* target = other->GetComponent<shootingRangeTargets>();
    if (target && target->canHitable) {
      if (!impactSounds.empty()) {
        const int i = engine::random().range(0, static_cast<int>(impactSounds.size()));
        fx::PlayOneShot(s, impactSounds[static_cast<std::size_t>(i)], 2.0f);
      }
      tank::Vanish(*this);
      // Started on the target, not on the bullet, which has just been passed to Vanish.
      target->StartCoroutine("HittedNum");
    }
  }
  tank::ProjectileHit<CombatController>(*this, collision, kPlayerNames, true, "hit", [](CombatController& c) {
    if (c.combatPlayerLife > 1) c.HurtTank();
    else c.DestroyTank();
  });
}

void GunnerController::Start() { StartCoroutine("gunnerShootNum"); }

void GunnerController::Update() {
  // The key works only for an object named exactly "Gunner_"; the turret "Gunner_Map4" fires by
  // its routine alone.
  if (gameObject()->name() == "Gunner_" && engine::input().getKeyDown(engine::Key::A)) shoot();
}

void GunnerController::shoot() {
  if (tank::Launch(*this, kSpawnLow, kSpawnLow)) shape::PlaySound(s, tankFiring);
}

engine::Routine GunnerController::gunnerShootNum() {
  // Fires before waiting, so the shots come at about 0, 2 and 4 seconds after Start.
  shoot();
  co_await engine::WaitForSeconds(2.0f);
  StartCoroutine("gunnerShootNum");
}

}  // namespace game
