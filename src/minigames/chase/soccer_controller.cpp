/*
 * Moves one player in the physics step, by its joystick or, for the bot in slot 2, by a stored
 * heading. AI_ and FixedUpdate share that heading, lastDirectionsFor_AI_Player_2: the routine aims
 * at the ball from time to time, and the physics steps in between steer by the last aim. A
 * kick-off goes through resetSumoPlayer, which respawns the player and restarts the bot's routine.
 * The shape and character helpers do much of the work on the component passed to them.
 */
#include "minigames/chase/soccer_controller.h"

#include "core/match_port.h"
#include "minigames/chase/chase_carry.h"
#include "minigames/character_layer.h"
#include "platform/input.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoccerController);

namespace {

constexpr std::string_view kPrefix = "Soccer";
constexpr std::string_view kBallName = "soccerBall_";
constexpr float kBumpVolume = 0.35f;
constexpr float kBallSpin = 20.0f;
constexpr std::array<float, 3> kBotForces = {46.0f, 50.0f, 54.0f};

}  // namespace

// The slot comes from the tankName field, not from the object's own name, whereas collisions read
// the other object's name; 0 means no player slot.
int SoccerController::slot() const { return character::SlotOfName(tankName, kPrefix); }

void SoccerController::Start() { character::Create(*this); }

void SoccerController::Update() {
  if (thisCollider) thisCollider->transform()->setPosition(transform()->position() + engine::Vector3{0.0f, 5.0f, 0.0f});
  // Test keys: V is Blue's control, M Red's.
  const int s = slot();
  // Slots 3 and 4 get M here too, but the next line returns before the key is read.
  const engine::Key key = s == 1 ? engine::Key::V : engine::Key::M;
  if (s != 1 && s != 2) return;
  if (engine::input().getKeyDown(key)) moveTank();
  if (engine::input().getKeyUp(key)) stopTank();
}

void SoccerController::FixedUpdate() {
  if (shape::Blocked(*this) || !Joystick) return;
  MatchPort& gm = engine::need(GM, "GM");
  if (!gm.isAI) {
    shape::JoystickStep(*this, gm.over(Family::Soccer));
    return;
  }
  // With a bot in the match nobody is moved before GAMESTARTED_ or once the match is over, and
  // slots 3 and 4 get no step at all. The joystick step below can therefore pass false for "over".
  if (!gm.GAMESTARTED_ || gm.over(Family::Soccer)) return;
  const int s = slot();
  if (s == 1) {
    shape::JoystickStep(*this, false);
  } else if (s == 2) {
    // A heading component that is not finite counts as 0, so a bad aim cannot reach the steering.
    shape::Steer(*this, FiniteOr0(lastDirectionsFor_AI_Player_2.x),
                 FiniteOr0(lastDirectionsFor_AI_Player_2.y));
    engine::Preferences& p = engine::prefs();
    // The preference is a one-shot flag: clearing it here makes one setting start the walk sound
    // routine once, not again in every physics step.
    if (p.getInt("joystickRed_walkSoundBool") == 1) {
      StartCoroutine(shape::kWalkSoundRoutine);
      p.setInt("joystickRed_walkSoundBool", 0);
    }
  }
}

void SoccerController::OnCollisionEnter(const engine::Collision& collision) {
  // Online play is finished inside this branch with the bump sound at most; the ball's random spin
  // below is offline only.
  if (!collision.gameObject || character::MultiplayerValue() != 0) {
    if (collision.gameObject && character::IsContactPartner(collision.name(), kPrefix, character::MultiplayerValue()))
      sumoHitObjectPlay();
    return;
  }
  const std::string& name = collision.name();
  if (character::SlotOfName(name, kPrefix) != 0) {
    sumoHitObjectPlay();
  } else if (name == kBallName && collision.rigidbody) {
    collision.rigidbody->AddTorque(random().range(-kBallSpin, kBallSpin), random().range(-kBallSpin, kBallSpin),
                                   random().range(-kBallSpin, kBallSpin));
  }
}

void SoccerController::OnTriggerExit(engine::Collider& other) { character::OnRingExit(*this, other); }

// ---- sounds ----

void SoccerController::scoreSumo() { shape::PlaySound(st, scoreSumoSound); }
void SoccerController::scoreSoccerWistle() { shape::PlaySound(st, scoreSoccerWistleSound); }
void SoccerController::scoreSoccerWistleEnd() { shape::PlaySound(st, scoreSoccerWistleEndSound); }
void SoccerController::scoreGoalNet() { shape::PlaySound(st, scoreGoalNetSound, 2.5f); }
void SoccerController::sumoHitObjectPlay() { character::ContactSound(*this, kBumpVolume); }

// ---- the control ----

void SoccerController::moveTank() { character::Press(*this); }

void SoccerController::stopTank() {
  // The release stops the player; `rotateAvailable` stays false until the next kick-off.
  const int online = character::MultiplayerValue();
  // A player out of play ignores the release, and so does any multiplayer value other than 0 and
  // 1. The walk sound routine is stopped by name only offline.
  if (!sumoActive || (online != 0 && online != 1)) return;
  character::StopDead(*this);
  if (online == 0) StopCoroutine(shape::kWalkSoundRoutine);
}

engine::Routine SoccerController::TankMoveSound() {
  // Online ("isMultiplayer_" 1) the same tests, and the clip once at full volume.
  if (character::MultiplayerValue() == 1) return character::OnlineWalkSoundTurn(*this);
  shape::WalkSound w;
  w.clip = sumoWalkSound;
  w.volume = 1.0f;
  w.humanPlays = 5;
  w.botPlays = 2;
  w.needsHold = true;
  w.lastTurn = &lastButtonClick2;
  return shape::WalkSoundTurn(*this, w);
}

void SoccerController::DestroyTank() { character::Destroy(*this); }

void SoccerController::resetSumoPlayer() {
  // When Respawn reports false, the bot's routine is left as it was.
  if (!character::Respawn(*this, kPrefix, SumoStartPosition, character::ButtonBack::TwoToFourPlayers)) return;
  // AI_ starts its own successor, so a second start without the stop would leave two chains
  // running side by side, both writing the heading.
  if (GM->isAI && slot() == 2) {
    // One bot routine: the running one is stopped before the new one starts.
    StopCoroutine(chase::kBotRoutine);
    StartCoroutine(chase::kBotRoutine);
  }
}

// ---- the bot ----

engine::Routine SoccerController::AI_() {
  MatchPort& gm = engine::need(GM, "GM");
  const int s = slot();
  // A failed test skips only the aiming: the routine still reaches the wait at the end and starts
  // again, so it picks up by itself once the match has started.
  if (sumoActive && gm.isAI && s >= 2 && gm.GAMESTARTED_ && !gm.over(Family::Soccer)) {
    for (chase::LevelWait w(*this, gm, "0_15", "0_5", &kBotForces, &soccerPlayerForceFactor); auto wait = w.next();)
      co_await engine::WaitForSeconds(*wait);
    if (s == 2) {
      if (engine::GameObject* ball = ball_.get()) {
        // The bot's heading at the ball, written to the log as the three-dimensional unit vector.
        const engine::Vector3 to = ball->transform()->position() - transform()->position();
        const float length = to.magnitude();
        // A bot standing practically on the ball logs a zero vector, which avoids dividing by a
        // length near 0.
        engine::log().info(engine::ToString(length > 1e-5f ? to / length : engine::Vector3{}));
        // FixedUpdate steers by this value until the next aim, so the bot runs on along the old
        // line if the ball moves meanwhile.
        lastDirectionsFor_AI_Player_2 = shape::AimDirection(transform()->position(), ball->transform()->position());
        WriteBotJoystick(kRed, lastDirectionsFor_AI_Player_2.x, lastDirectionsFor_AI_Player_2.y);
      } else {
        chase::TellOnce(*this, "ball_", describe() + ": the bot has no ball (ball_) to run at");
      }
    }
  }
  // This pause is outside the tests, so even a turn that does nothing waits 0.1 to 0.4 seconds and
  // the chain never restarts without a break.
  co_await engine::WaitForSeconds(random().range(0.1f, 0.4f));
  StartCoroutine(chase::kBotRoutine);
}

}  // namespace game
