/*
 * Drives one player by stick or bot, ends its life on a rock strike, and on the first player also
 * launches the rocks. A bot is split in two: AI_ picks a direction and sets isAIAllowedMove, and
 * FixedUpdate turns these into force and rotation at each physics step. Rocks come from the
 * self-restarting spawnRocks, which calls launchRock. Deaths by rock and by deadSteal both pass
 * through DestroyTank, which stores the place that resetSumoPlayer hands to the respawn.
 */
#include "minigames/arena/run_away_controller.h"

#include <cmath>

#include "minigames/character_layer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunAwayController);

namespace {
constexpr std::string_view kPrefix = "RunAway";

float ContactVolume() { return engine::prefs().getFloat(character::kHitVolumeKey); }
}  // namespace

void RunAwayController::Awake() {
  // Each player object carries this controller, so the name check keeps the launching to a single
  // chain.
  if (gameObject()->name() == "RunAway_1") StartCoroutine("spawnRocks");
  SumoLastPosition = transform()->position();
}

void RunAwayController::FixedUpdate() {
  if (character::MultiplayerValue() != 0 || !m_Rigidbody) return;
  const bool over = GM->over(Family::RunAway);
  // Any death ends the stick's drive (a ring death too, not only a rock's).
  if (Joystick && !isStealDead && sumoActive) shape::JoystickStep(*this, over);
  if (GM->isAI && sumoActive && character::IsBotSlotName(tankName, kPrefix) && GM->GAMESTARTED_ && !over &&
      isAIAllowedMove) {
    // A direction of (0.6, 0, -0.8) with a factor of 50 pushes with (30, 0, -40). The direction is
    // not normalized, so a diagonal can push up to about 1.41 times as hard as a single axis.
    m_Rigidbody->AddForce(input_ * soccerPlayerForceFactor);
    // Facing a zero direction (the script's first moments) turns the bot to the identity rotation.
    m_Rigidbody->MoveRotation(heading());
    shape::SetSpeed(*this, shape::kMovingSpeed);
    StartCoroutine(shape::kWalkSoundRoutine);
  }
}

engine::Quaternion RunAwayController::heading() const {
  return engine::Quaternion::LookRotation({X, 0.0f, Y}, engine::Vector3::up());
}

void RunAwayController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  // A rock contact ends here in every case and does not reach the general contact handling below.
  // It kills only outside multiplayer, while the player is active and the match is still running.
  if (collision.name() == kRockName) {
    if (character::MultiplayerValue() != 0) return;
    if (sumoActive && !isStealDead && !GM->over(Family::RunAway)) {
      DestroyTank();
      isStealDead = true;
    }
    return;
  }
  character::OnContact(*this, collision, kPrefix, ContactVolume());
}

void RunAwayController::DestroyTank() {
  // The place is stored only when Destroy reports true, so a refused call leaves the earlier
  // position for the respawn.
  if (character::Destroy(*this)) SumoLastPosition = transform()->position();
}

void RunAwayController::deadSteal() {
  // A repeated call does nothing. Unlike the rock contact, this path does not ask whether the
  // match is over.
  if (isStealDead) return;
  DestroyTank();
  isStealDead = true;
}

void RunAwayController::sumoHitObjectPlay() { character::ContactSound(*this, ContactVolume()); }

void RunAwayController::scoreSoccerWistle() { shape::PlaySound(st, scoreSoccerWistleSound); }
void RunAwayController::scoreSoccerWistleEnd() { shape::PlaySound(st, scoreSoccerWistleEndSound); }
void RunAwayController::scoreGoalNet() { shape::PlaySound(st, scoreGoalNetSound, 2.5f); }

engine::GameObject* RunAwayController::launchRock() {
  if (rockPrefabs.empty()) {
    engine::log().error(describe() + ": no rock templates to launch");
    return nullptr;
  }
  engine::GameObject* spawn = engine::Find(kSpawnPointName);
  if (!spawn) {
    engine::log().error(describe() + ": no \"rockSpawnPoint\" to launch rocks from");
    return nullptr;
  }
  engine::Random& r = random();
  const int i = r.range(0, static_cast<int>(rockPrefabs.size()));
  engine::GameObject* original = engine::at(rockPrefabs, static_cast<std::size_t>(i)).get();
  if (!original) {
    engine::log().error(describe() + ": rock template " + std::to_string(i) + " is missing");
    return nullptr;
  }
  const bool wasActive = original->activeSelf();
  // Cloning an active template gives an active rock; the template's own state is restored right
  // after.
  original->SetActive(true);
  engine::GameObject* rock =
      engine::Instantiate(*original, spawn->transform()->position(), original->transform()->rotation());
  original->SetActive(wasActive);
  if (!rock) return nullptr;
  rock->SetActive(true);
  if (auto* body = rock->GetComponent<engine::Rigidbody>()) {
    const float push = r.range(1750.0f, 2250.0f);
    const int side = r.range(-850, 850);
    // The main push follows the rock's forward axis and the side push the world's z axis. With
    // forward (1, 0, 0), a push of 2000 and a side of -400 the force is (2000, 0, -400).
    body->AddForce(rock->transform()->forward() * push + engine::Vector3{0.0f, 0.0f, static_cast<float>(side)});
  } else {
    engine::log().error(describe() + ": the launched rock has no body");
  }
  // Both OnCollisionEnter here and the walls recognize a rock by this exact name.
  rock->setName(kRockName);
  return rock;
}

// After a launch come 0.25 to 4 s here and 0.1 to 2.5 s in the next cycle, so launches lie about
// 0.35 to 6.5 s apart. Before play starts only the first wait runs, and the chain keeps going
// until the match is over.
engine::Routine RunAwayController::spawnRocks() {
  engine::Random& r = random();
  if (isStealGotMoney) shape::PlaySound(st, rockSound, 2.0f);
  co_await engine::WaitForSeconds(r.range(0.1f, 2.5f));
  if (GM->GAMESTARTED_) {
    launchRock();
    co_await engine::WaitForSeconds(r.range(0.25f, 4.0f));
  }
  if (!GM->over(Family::RunAway)) StartCoroutine("spawnRocks");
}

void RunAwayController::resetSumoPlayer() { character::Respawn(*this, kPrefix, SumoLastPosition); }

// A pass with the bot in play takes about 0.7 to 1.9 s and draws a new direction part-way through,
// so the first pass still moves by the old one. Either branch leads to the restart at the end,
// which lets a bot that is out resume once the conditions hold again.
engine::Routine RunAwayController::AI_() {
  engine::Random& r = random();
  if (sumoActive && GM->isAI && character::IsBotSlotName(tankName, kPrefix) && GM->GAMESTARTED_ && !GM->over(Family::RunAway)) {
    soccerPlayerForceFactor = character::ForceForDifficulty(shape::BotDifficulty(), kBotForce, soccerPlayerForceFactor);
    if (!isAIAllowedMove && m_Rigidbody) {
      // The physics steps turn a moving bot; the script lets it move after this frame's steps,
      // and the bot already faces its direction then.
      m_Rigidbody->setRotation(heading());
    }
    isAIAllowedMove = true;
    co_await engine::WaitForSeconds(r.range(0.3f, 0.75f));
    X = r.range(-1.0f, 1.0f);
    Y = r.range(-1.0f, 1.0f);
    // Set together with X and Y, because the push reads input_ while heading() reads X and Y;
    // changing one alone would make the bot slide off its facing.
    input_ = {X, 0.0f, Y};
    co_await engine::WaitForSeconds(r.range(0.3f, 0.75f));
    co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
  } else {
    isAIAllowedMove = false;
    co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
  }
  StartCoroutine("AI_");
}

}  // namespace game
