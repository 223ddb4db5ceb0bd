/*
 * Drives one monster truck by handing its shared work to the vehicle and character helpers, with
 * kTrack as the description of this kind of vehicle. Two modes share the class: in "Derby" the
 * truck aims at wrecks from thisCarSet, and otherwise it follows checkpoints and counts laps. A
 * Chainsaw contact runs deadSteal, which crashes the truck out and has burst() scatter a copy of
 * the model while the real one is moved out of sight. resetSumoPlayer undoes that, placing the
 * truck at SumoLastPosition and restarting its bot routine if it has one.
 */
#include "minigames/vehicles/monster_truck_controller.h"

#include <array>

#include "core/match_port.h"
#include "core/store_keys.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MonsterTruckController);

namespace {

// Each name must match a direct child of the truck model, since burst() looks the wheels up by
// these strings on the copy.
constexpr std::array<std::string_view, 4> kWheelNames = {
    "SR_Veh_MonsterTruck_Wheel_FL", "SR_Veh_MonsterTruck_Wheel_FR", "SR_Veh_MonsterTruck_Wheel_RL",
    "SR_Veh_MonsterTruck_Wheel_RR"};
constexpr float kBlowVolume = 0.25f;
// The shadow's resting place under the truck. burst() moves the shadow by an offset, and
// resetSumoPlayer puts it back to this fixed value.
constexpr engine::Vector3 kShadowHome{0.0f, 0.55f, 0.0f};

// A piece of the burst: under physics, solid, gone after the burst's time. (The model's pieces ride
// along with their physics switched off until then.)
void LoosePiece(engine::GameObject* piece, float seconds) {
  // A piece without a body or a box skips that step but is still destroyed on time.
  if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
    body->setIsKinematic(false);
    body->setEnabled(true);
  }
  if (auto* box = piece->GetComponent<engine::BoxCollider>()) {
    box->isTrigger = false;
    box->setEnabled(true);
  }
  engine::Destroy(piece, seconds);
}

}  // namespace

// The prefix is also used directly in this class: OnCollisionEnter recognises other trucks by it,
// and resetSumoPlayer recognises a bot's slot name.
const vehicle::Track MonsterTruckController::kTrack{
    .prefix = "MonsterTrucks",
    .soundSource = "MonsterTrucks_SoundSource",
    .model = "SR_Veh_MonsterTruck",
    .wheelParticle = "MonsterTrucksWheelParticle",
    .checkpoints = 8,
    .lapRule = vehicle::LapRule::AtOnce,
    .family = Family::MonsterTrucks,
    .round = MatchRound::MonsterTrucks,
    .botForces = {36.0f, 40.0f, 44.0f},
    .botWaitLow = "0_15",
    .botWaitHigh = "0_25",
};

void MonsterTruckController::Describe(engine::Describer<MonsterTruckController>& d) {
  DescribeRider(d);
  d.field("thisCarSet", &MonsterTruckController::thisCarSet)
      .field("findedCarTargets", &MonsterTruckController::findedCarTargets)
      .field("RescueGuys_", &MonsterTruckController::RescueGuys_)
      .field("totalRescueGuyCount", &MonsterTruckController::totalRescueGuyCount)
      .field("blowSound", &MonsterTruckController::blowSound)
      .field("crashedCarForceVector", &MonsterTruckController::crashedCarForceVector)
      .method("sumoHitObjectPlayBlow", &MonsterTruckController::sumoHitObjectPlayBlow)
      .method("DestroyTank", &MonsterTruckController::DestroyTank)
      .method("deadSteal", &MonsterTruckController::deadSteal)
      .method("resetSumoPlayer", &MonsterTruckController::resetSumoPlayer)
      .method("findNextCar", &MonsterTruckController::findNextCar)
      .method("deadStealNum", &MonsterTruckController::deadStealNum)
      .method("truckChainsawHitNum", &MonsterTruckController::truckChainsawHitNum);
}

bool MonsterTruckController::isDerby() const { return engine::need(GM, "GM").gameType == "Derby"; }

void MonsterTruckController::Start() {
  // The mode is read from the stored key here, while isDerby and Update ask GM, so the two must
  // agree or the truck is set up for one mode and run in the other.
  const bool derby = keys::kGameType.view() == "Derby";
  engine::GameObject* first = derby ? vehicle::ListEntry(*this, thisCarSet, 0, "thisCarSet")
                                    : vehicle::ListEntry(*this, checkpointObjList, 0, "checkpointObjList");
  vehicle::SetUp(*this, kTrack, first, !derby);
}

void MonsterTruckController::Update() {
  MatchPort& gm = engine::need(GM, "GM");
  // Only a one-player derby picks a new target, and only once the current reference is empty.
  if (gm.gameType == "Derby" && gm.playerCount == 1 && !nextCheckpointObj) findNextCar();
  vehicle::EngineFrame(*this, kTrack);
}

// The loop doesn't stop at the first match, so the last entry still set wins: {A, empty, C} gives
// C. If all are empty the target stays empty and Update asks again next frame.
void MonsterTruckController::findNextCar() {
  for (const auto& car : thisCarSet)
    if (car) nextCheckpointObj = car;
}

// This is the truck's half of a contact. With a wreck it only plays the sound, as the push itself
// is applied by the wreck's own OnCollisionEnter.
void MonsterTruckController::OnCollisionEnter(const engine::Collision& collision) {
  if (shape::Blocked(*this) || !collision.gameObject) return;
  const std::string& other = collision.name();
  if (character::SlotOfName(other, kTrack.prefix) != 0) {
    sumoHitObjectPlay();
  } else if (other == vehicle::kObstacleName || other == "crashedCars") {
    sumoHitObjectPlayCollider();
  } else if (other == "Chainsaw" && !isStealDead) {
    engine::log().info("Chainsawed!");
    deadSteal();
  }
}

void MonsterTruckController::OnTriggerEnter(engine::Collider& other) {
  if (isDerby()) return;
  vehicle::OnLapTrigger(*this, kTrack, other.gameObject()->name());
}

// Called by a wreck of this truck's colour when it is chainsawed. It stays silent outside the
// derby, with sound effects off or without a shared source.
void MonsterTruckController::sumoHitObjectPlayBlow() {
  if (!isDerby() || !SoundEffectsOn()) return;
  if (engine::AudioSource* s = vehicle::SharedSource(*this, kTrack)) s->PlayOneShot(blowSound, kBlowVolume);
}
void MonsterTruckController::DestroyTank() {
  // When this returns false, the return position, the bot routine and the lap are all left as they
  // were.
  if (!character::Destroy(*this, character::DeadBody::Unchanged)) return;
  // The truck comes back where it started, with a fresh lap.
  SumoLastPosition = SumoStartPosition;
  // resetSumoPlayer starts the routine again when the truck is a bot's.
  StopCoroutine(vehicle::kBotRoutine);
  if (!isDerby()) vehicle::ResetLap(*this);
}

void MonsterTruckController::deadSteal() {
  // A second contact during a crash would otherwise copy the model again and lift the hidden one
  // further.
  if (isStealDead) return;
  vehicle::CrashOut(*this);
  burst();
}

// The copy has to be made before the lift below, because it takes its place from the model. If the
// model is missing, nothing is scattered and the shadow isn't moved either.
void MonsterTruckController::burst() {
  engine::Transform* model = transform()->Find(kModelName);
  if (!model) {
    vehicle::ReportOnce(*this, "model", describe() + ": no child \"" + std::string(kModelName) + "\" to burst");
    return;
  }
  // The pieces: a copy of the model where it stands, left behind under physics.
  engine::GameObject* clone = engine::Instantiate(*model->gameObject(), model->position(), model->rotation());
  if (clone) {
    // The copy is parented to the truck just long enough to take over the model's local position,
    // then detached so that it stays behind when the truck is moved.
    clone->transform()->SetParent(transform(), true);
    clone->transform()->setLocalPosition(model->localPosition());
    clone->transform()->setRotation(transform()->rotation());
    clone->transform()->SetParent(nullptr, true);
    // Set after detaching, so the scale isn't relative to the truck, and before the wheels are
    // split off, so they take it over too.
    clone->transform()->setLocalScale({kBurstScale, kBurstScale, kBurstScale});
    LoosePiece(clone, kBurstSeconds);
    for (std::string_view wheelName : kWheelNames) {
      engine::Transform* wheel = clone->transform()->Find(wheelName);
      if (!wheel) {
        vehicle::ReportOnce(*this, wheelName, describe() + ": the truck model has no wheel \"" + std::string(wheelName) + "\"");
        continue;
      }
      // A wheel left under the copy would move with it; detached, it becomes a loose piece with
      // its own timer.
      wheel->SetParent(nullptr, true);
      LoosePiece(wheel->gameObject(), kBurstSeconds);
    }
  }
  // The truck itself is hidden out of sight until it comes back.
  model->setLocalPosition(model->localPosition() + engine::Vector3{0.0f, kHiddenLift, 0.0f});
  // The shadow rises by the same amount as the model: from a height of 0.55 it goes to 0.55 +
  // kHiddenLift, and the reset returns it to 0.55.
  if (engine::Transform* shadow = transform()->Find(kShadowName))
    shadow->setLocalPosition(shadow->localPosition() + engine::Vector3{0.0f, kHiddenLift, 0.0f});
  else
    vehicle::ReportOnce(*this, "shadow", describe() + ": no child \"" + std::string(kShadowName) + "\"");
}

// A truck carries no load: the crash-out's load steps find nothing to drop.
engine::Routine MonsterTruckController::deadStealNum() { return vehicle::CrashOutTurn(*this, kBurstSeconds); }

void MonsterTruckController::resetSumoPlayer() {
  if (character::MultiplayerValue() != 0) return;
  MatchPort& gm = engine::need(GM, "GM");
  character::SetActive(deathParticleFX, false);
  character::SetActive(arrowIndicatorObj, true);
  // Zero is the model's home, which cancels the lift from burst() however large it was.
  if (engine::Transform* model = transform()->Find(kModelName)) model->setLocalPosition({});
  if (engine::Transform* shadow = transform()->Find(kShadowName)) shadow->setLocalPosition(kShadowHome);
  character::SetBoxCollider(gameObject(), true);
  if (engine::Rigidbody* body = m_Rigidbody.get()) {
    // The body is made dynamic again before its motion and pose are reset.
    body->setIsKinematic(false);
    character::StopDead(*this);
    body->setPosition(SumoLastPosition);
    body->setRotation(SumoStartRotation);
  }
  // Body and transform get the same pose, so they agree at once, and a truck without a body is
  // still moved. The rotation is the starting one even if the position isn't.
  transform()->setPosition(SumoLastPosition);
  transform()->setRotation(SumoStartRotation);
  // With one human the greyed control stays greyed.
  if (gm.playerCount >= 2 && gm.playerCount <= 4) shape::RestoreButton(tankControlButton.get());
  gm.resetFailIndicatorPlayer(thisPlayerColor);
  sumoActive = true;
  rotateAvailable = true;
  // Stopping first keeps a routine that is still running from being doubled.
  if (gm.isAI && character::IsBotSlotName(tankName, kTrack.prefix)) {
    StopCoroutine(vehicle::kBotRoutine);
    StartCoroutine(vehicle::kBotRoutine);
  }
  scoreSumo();
}

// Ends the guard that OnCollisionEnter and deadSteal check, so the truck can be chainsawed again
// one second after this starts.
engine::Routine MonsterTruckController::truckChainsawHitNum() {
  co_await engine::WaitForSeconds(1.0);
  isStealDead = false;
}

}  // namespace game
