/*
 * Drives a race car from the steering wheel, tracks its way through the gates and handles its
 * death and respawn. The heading is kept twice: LateUpdate holds the body at a fixed facing, while
 * FixedUpdate turns the model towards lDirection, which the wheel, goLeft and goRight set. The
 * gate triggers fill checkPoints in order, and the finish line scores for this player's colour
 * only when they are full, then empties them. FixedUpdate and LateUpdate do nothing until
 * sumoActive is set.
 */
#include "minigames/cars/racing_controller.h"

#include <cmath>

#include "core/match_port.h"
#include "minigames/character_layer.h"
#include "minigames/vehicle_layer.h"
#include "platform/input.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RacingController);

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kBumpVolume = 0.35f;
}  // namespace

void RacingController::Describe(engine::Describer<RacingController>& d) {
  d.field("GM", &RacingController::GM)
      .field("thisPlayerColor", &RacingController::thisPlayerColor)
      .field("steeringWheelController", &RacingController::steeringWheelController)
      .field("m_Rigidbody", &RacingController::m_Rigidbody)
      .field("thisCar", &RacingController::thisCar)
      .field("defaultY", &RacingController::defaultY)
      .field("SumoForwardSpeed", &RacingController::SumoForwardSpeed)
      .field("quaRotateSpeed", &RacingController::quaRotateSpeed)
      .field("angle", &RacingController::angle)
      .field("lDirection", &RacingController::lDirection)
      .field("takeFirstSteerInput", &RacingController::takeFirstSteerInput)
      .field("isPressed", &RacingController::isPressed)
      .field("checkPoints", &RacingController::checkPoints)
      .field("sumoActive", &RacingController::sumoActive)
      .field("rotateAvailable", &RacingController::rotateAvailable)
      .field("rotateDirection", &RacingController::rotateDirection)
      .field("raceActive", &RacingController::raceActive)
      .field("st", &RacingController::st)
      .field("a", &RacingController::a)
      .field("sumoHitSumo", &RacingController::sumoHitSumo)
      .field("sumoWalkSound", &RacingController::sumoWalkSound)
      .field("scoreSumoSound", &RacingController::scoreSumoSound)
      .field("hitHurtSound", &RacingController::hitHurtSound)
      .field("tankControlButton", &RacingController::tankControlButton)
      .field("deathParticleFX", &RacingController::deathParticleFX)
      .field("arrowIndicatorObj", &RacingController::arrowIndicatorObj)
      .field("DummySumoObject", &RacingController::DummySumoObject)
      .field("lastCreatedDummySumo", &RacingController::lastCreatedDummySumo)
      .field("sumoGuyScale", &RacingController::sumoGuyScale)
      .field("SumoStartPosition", &RacingController::SumoStartPosition)
      .field("SumoStartRotation", &RacingController::SumoStartRotation)
      .method("moveTank", &RacingController::moveTank)
      .method("stopTank", &RacingController::stopTank)
      .method("goLeft", &RacingController::goLeft)
      .method("goRight", &RacingController::goRight)
      .method("stopCar", &RacingController::stopCar)
      .method("DestroyTank", &RacingController::DestroyTank)
      .method("resetSumoPlayer", &RacingController::resetSumoPlayer)
      .method("scoreSumo", &RacingController::scoreSumo)
      .method("playScoreRacing", &RacingController::playScoreRacing)
      .method("AI_", &RacingController::AI_)
      .method("TankMoveSound", &RacingController::TankMoveSound);
}

bool RacingController::named() const { return character::SlotOfName(gameObject()->name(), "Race") != 0; }

// This car's sounds ignore the sound effects switch.
void RacingController::play(const engine::AudioClip& clip, float volume) { fx::PlayOneShot(st, clip, volume); }

void RacingController::Start() {
  // Respawning puts the car back here, so this has to be saved before the car first moves.
  SumoStartPosition = transform()->position();
  SumoStartRotation = transform()->rotation();
}

void RacingController::FixedUpdate() {
  if (!sumoActive) return;
  engine::Rigidbody* body = m_Rigidbody.get();
  if (!body) {
    vehicle::ReportOnce(*this, "m_Rigidbody", describe() + ": no body (m_Rigidbody); the car does not move");
    return;
  }
  const float dt = engine::time().deltaTime();
  if (isPressed) body->AddForce(transform()->forward() * SumoForwardSpeed);
  if (!named()) return;
  const SteeringWheel* wheel = steeringWheelController.get();
  if (wheel && wheel->isPressed()) {
    const int degrees = wheel->GetAngle();
    angle = static_cast<float>(degrees);
    const float r = static_cast<float>(degrees) * kDegToRad;
    // An angle of 0 gives (0, 0, 1) and 90 gives (1, 0, 0) before the transform; because the body
    // is held at 180 degrees, lDirection then becomes (0, 0, -1) and (-1, 0, 0).
    lDirection = transform()->InverseTransformDirection({std::sin(r), 0.0f, std::cos(r)});
    // Replaces the velocity rather than adding to it. The step length is part of the result:
    // SumoForwardSpeed 500 with a step of 0.02 s gives 10 units a second, so changing the physics
    // step changes the car's speed.
    body->setVelocity(lDirection * (SumoForwardSpeed * dt));
    takeFirstSteerInput = true;
  }
  engine::GameObject* model = thisCar.get();
  const engine::Vector3 flat{lDirection.x, 0.0f, lDirection.z};
  // Before the first steering input the model keeps its rotation, and a zero direction, as stopCar
  // leaves it, gives nothing to look along. After the wheel is let go, the last lDirection stays,
  // so the model finishes its turn.
  if (takeFirstSteerInput && model && flat.magnitude() > 1e-5f) {
    engine::Transform& t = *model->transform();
    const engine::Quaternion to = engine::Quaternion::LookRotation(flat, engine::Vector3::up());
    // Each step covers a share of the turn that is left: 0.02 s at quaRotateSpeed 10 covers a
    // fifth, so the turn slows as it ends.
    t.setRotation(engine::Quaternion::Lerp(t.rotation(), to, dt * quaRotateSpeed));
  }
}

void RacingController::LateUpdate() {
  if (!sumoActive) return;
  // Undoes spin from collisions and keeps the facing that the wheel's direction in FixedUpdate is
  // worked out against.
  const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
  if (engine::Rigidbody* body = m_Rigidbody.get()) body->setRotation(facing);
  else transform()->setRotation(facing);
}

void RacingController::Update() {
  engine::Input& input = engine::input();
  const std::string& name = gameObject()->name();
  if (name == "Race_1" && input.getKeyDown(engine::Key::U))
    engine::log().info(isAllCheckPointsTaken() ? "True" : "False");
  const struct {
    const char* car;
    engine::Key key;
  } testKeys[] = {{"Sumo_1", engine::Key::B}, {"Sumo_2", engine::Key::C}};
  for (const auto& k : testKeys) {
    if (name != k.car || !sumoActive) continue;
    if (input.getKeyDown(k.key)) moveTank();
    if (input.getKeyUp(k.key)) stopTank();
  }
  const engine::Vector3 p = transform()->position();
  // Pins the height every frame, even while sumoActive is off, so defaultY must suit the track.
  transform()->setPosition({p.x, defaultY, p.z});
}

void RacingController::goLeft() {
  isPressed = true;
  // The body faces -z, so its left is +x.
  lDirection.x = 1.0f;
}

void RacingController::goRight() {
  isPressed = true;
  lDirection.x = -1.0f;
}

void RacingController::stopCar() {
  lDirection = {};
  isPressed = false;
}

void RacingController::moveTank() {
  if (!sumoActive) return;
  // Has to be set before the routine starts, which gives up while rotateAvailable is true.
  rotateAvailable = false;
  rotateDirection = !rotateDirection;
  engine::need(GM, "GM").playGameClick();
  StartCoroutine(shape::kWalkSoundRoutine);
}

void RacingController::stopTank() {
  if (!sumoActive) return;
  rotateAvailable = true;
  character::StopDead(*this);
  StopCoroutine(shape::kWalkSoundRoutine);
}

engine::Routine RacingController::TankMoveSound() {
  // Ends after one frame without starting itself again, which breaks the loop.
  if (!sumoActive || rotateAvailable) {
    co_await engine::NextFrame();
    co_return;
  }
  play(sumoWalkSound);
  const float length = sumoWalkSound.length;
  co_await engine::WaitForSeconds(std::isfinite(length) && length > 0.0f ? length : 0.0f);
  // Starting itself by name makes the loop and lets stopTank end it by that same name.
  StartCoroutine(shape::kWalkSoundRoutine);
}

void RacingController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && character::SlotOfName(collision.name(), "Sumo") != 0) play(sumoHitSumo, kBumpVolume);
}

void RacingController::OnTriggerEnter(engine::Collider& other) {
  const std::string& name = other.gameObject()->name();
  if (const auto k = vehicle::CheckpointNumber(name, kGates)) {
    // A gate counts only after the one before it: gate 3 needs flag 1, set by gate 2, and gate 1
    // needs none. Passing a gate twice changes nothing.
    if (*k > 1 && !vehicle::FlagSet(checkPoints, *k - 2)) return;
    const auto flag = static_cast<std::size_t>(*k - 1);
    if (flag < checkPoints.size()) checkPoints[flag] = true;
    else vehicle::ReportOnce(*this, "checkPoints", describe() + ": checkPoints holds too few flags for six gates");
  } else if (name == vehicle::kFinishLineName && isAllCheckPointsTaken()) {
    engine::log().info("FinishLine");
    play(scoreSumoSound);
    engine::need(GM, "GM").roundPoint(MatchRound::Racing, thisPlayerColor);
    // Cleared after scoring, with the size kept, so that the next point needs a full new lap.
    checkPoints.assign(checkPoints.size(), false);
  }
}

bool RacingController::isAllCheckPointsTaken() const {
  // Too few flags count as not taken, so no lap can finish and no index runs past the end.
  if (checkPoints.size() < static_cast<std::size_t>(kGates)) return false;
  for (int i = 0; i < kGates; ++i)
    if (!checkPoints[static_cast<std::size_t>(i)]) return false;
  return true;
}

void RacingController::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject()->name() == character::kRingName) DestroyTank();
}

void RacingController::DestroyTank() {
  shape::DestroyOnce(*this, [this] {
    fx::SetBool(a, character::kDeathParameter, true);
    // With its box collider off and its body kinematic, the dead car no longer reacts to forces.
    character::SetBoxCollider(gameObject(), false);
    if (engine::Rigidbody* body = m_Rigidbody.get()) body->setIsKinematic(true);
    play(hitHurtSound);
    play(hitHurtSound);
    character::SetActive(deathParticleFX, true);
    character::SetActive(arrowIndicatorObj, false);
  });
}

void RacingController::resetSumoPlayer() {
  // The dummy is switched on before Respawn runs and off again after it.
  if (DummySumoObject) DummySumoObject->SetActive(true);
  character::Respawn(*this, "Race", SumoStartPosition, character::ButtonBack::Always);
  character::SetActive(DummySumoObject, false);
}

void RacingController::scoreSumo() { play(scoreSumoSound); }

void RacingController::playScoreRacing() { shape::PlaySound(st, scoreSumoSound); }

engine::Routine RacingController::AI_() {
  engine::Random& r = random();
  // GM may be empty here, and the short waits are then skipped. With a running race the whole
  // routine lasts 1.185 to 2.25 s, and it steers nothing.
  MatchPort* gm = GM.get();
  if (raceActive && gm && gm->GAMESTARTED_) {
    co_await engine::WaitForSeconds(r.range(0.15f, 0.2f));
    co_await engine::WaitForSeconds(r.range(0.035f, 0.05f));
  }
  co_await engine::WaitForSeconds(r.range(1.0f, 2.0f));
}

}  // namespace game
