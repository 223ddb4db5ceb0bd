// RunAwayController: the per-player controller of RunAway, on each player object "RunAway_1" to
// "RunAway_4".
//
// The characters walk by the on-screen joystick (bots pick a random direction every second or
// so) while rocks "Rock_" are launched at them from "rockSpawnPoint" by the controller on
// "RunAway_1". A rock that strikes a living player kills it, and so does leaving the ring. The
// calls of the match controller are virtual so that its tests can stand in for a player.
//
// Companions in run_away_walls.h: RunAway_Walls (walls "wallCollider_" that remove rocks) and
// DestroyParticles (an effect that removes itself when its particle system is done).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/match_port.h"
#include "minigames/arena/ring_player.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class RunAwayController : public RingPlayer<RunAwayController> {
  ENGINE_COMPONENT(RunAwayController)
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<RunAwayController>;

  engine::Ref<engine::GameObject> Joystick;  // the player's joystick; the joystick branch needs it
  engine::Vector3 SumoLastPosition;          // where the player was created, then where it died
  float soccerPlayerForceFactor = 10.0f;     // force per unit of stick or bot direction
  bool isStealDead = false;                  // killed by a rock: the stick no longer drives
  float X = 0.0f, Y = 0.0f;                  // the bot's direction (x, z)
  bool isAIAllowedMove = false;
  std::vector<engine::Ref<engine::GameObject>> rockPrefabs;  // rock templates with bodies
  bool isStealGotMoney = false;                              // allows rockSound
  engine::AudioClip rockSound;
  engine::AudioClip scoreSoccerWistleSound, scoreSoccerWistleEndSound, scoreGoalNetSound;

  static constexpr float kBotForce[3] = {45.0f, 50.0f, 55.0f};
  static constexpr const char* kRockName = "Rock_";
  static constexpr const char* kSpawnPointName = "rockSpawnPoint";
  // A release stops the character dead; the walk sound plays with the button up too.
  static constexpr bool kReleaseStopsDead = true;
  static constexpr bool kWalkSoundNeedsHold = false;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void DestroyTank();
  void deadSteal();
  void sumoHitObjectPlay();
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  void scoreGoalNet();
  // One launch cycle of the rocks (on "RunAway_1"), restarting itself until the match is over.
  engine::Routine spawnRocks();
  // Launches one rock now: a clone "Rock_" of a random template at "rockSpawnPoint"; nullptr
  // (logged) without templates or spawn point.
  engine::GameObject* launchRock();
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<RunAwayController>& d) {
    DescribeRingFields(d);
    d.field("Joystick", &RunAwayController::Joystick)
        .field("SumoLastPosition", &RunAwayController::SumoLastPosition)
        .field("soccerPlayerForceFactor", &RunAwayController::soccerPlayerForceFactor)
        .field("isStealDead", &RunAwayController::isStealDead)
        .field("X", &RunAwayController::X)
        .field("Y", &RunAwayController::Y)
        .field("isAIAllowedMove", &RunAwayController::isAIAllowedMove)
        .field("rockPrefabs", &RunAwayController::rockPrefabs)
        .field("isStealGotMoney", &RunAwayController::isStealGotMoney)
        .field("rockSound", &RunAwayController::rockSound)
        .field("scoreSoccerWistleSound", &RunAwayController::scoreSoccerWistleSound)
        .field("scoreSoccerWistleEndSound", &RunAwayController::scoreSoccerWistleEndSound)
        .field("scoreGoalNetSound", &RunAwayController::scoreGoalNetSound)
        .method("deadSteal", &RunAwayController::deadSteal)
        .method("scoreSoccerWistle", &RunAwayController::scoreSoccerWistle)
        .method("scoreSoccerWistleEnd", &RunAwayController::scoreSoccerWistleEnd)
        .method("scoreGoalNet", &RunAwayController::scoreGoalNet)
        .method("spawnRocks", &RunAwayController::spawnRocks);
  }

 private:
  engine::Vector3 input_;  // the bot's push (X, 0, Y)
  // The rotation that faces (X, 0, Y): the identity for a zero direction.
  engine::Quaternion heading() const;
};

}  // namespace game
