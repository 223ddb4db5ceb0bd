// RunController: the per-player controller of Run, on each runner "Run_1" to "Run_4". From "GO"
// every runner runs on its own, held at the speed `runSpeedFactor` toward -x with the camera,
// between a floor and a ceiling; the button flips its gravity (`moveTank_2`) to pass the obstacles
// "Block_". A runner left behind touches the trailing trigger "deadTriggerAnchor" and is out; one
// far enough ahead touches "winTriggerAnchor" and wins at once; the pads "Faster_" double a
// runner's speed for a moment. Bots flip now and then and escape the blocks they meet.
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/match_port.h"
#include "minigames/character_fields.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"

namespace game {


class RunController : public CharacterFields {
  ENGINE_COMPONENT(RunController)
 public:
  std::optional<bool> slotInPlay() const override { return runActive; }
  using ShapeTraits = shape::RunLayer<RunController>;

  std::string tankName;            // "Run_1" .. "Run_4"
  bool runActive = true;           // in the race
  bool rotateDirection = true;     // gravity side: true the floor, false the ceiling
  engine::AudioClip sumoWalkSound, boostSound, tankFiring;
  float lastAIStatement = 0.0f;     // the last periodic bot decision or escape
  bool startRunGame = false;        // running
  float runSpeedFactor = -20.0f;    // the x velocity is held at minus this
  float runSpeedFactorX = -20.0f, runSpeedFactorY = -50.0f;  // the constant force's x and y
  float lastButtonClick = 0.0f;     // the last contact sound
  bool stateAIEscape = true;        // a bot may start an escape
  bool canTakeFaster = true;        // a boost may be taken
  engine::Tween runAnimUpPart_1, runAnimUpPart_2, runAnimDownPart_1, runAnimDownPart_2;
  float runTurnFloatTime = 0.05f;   // the flip tweens' duration

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The start and score sound.
  virtual void scoreSumo();
  // The crouch at the start line.
  virtual void entercrouchAnimPlayer();
  // The end of the crouch.
  virtual void exitcrouchAnimPlayer();
  // The runner sets off.
  virtual void moveTank();
  // The gravity flip (the button's press).
  void moveTank_2();
  // Out: left behind by the camera.
  void stopTank();
  // Stopped at the end of the match, without a death.
  void stopTank_Win();
  void winAnimationPlay();
  void sumoHitObjectPlay();
  void DestroyTank();
  void playRunStart();
  engine::Routine TankMoveSound();
  engine::Routine takeFasterNum();
  // A bot's escape from a block.
  engine::Routine AI_();

  static void Describe(engine::Describer<RunController>& d);

 private:
  void flip();
  void setForce(bool on);
  // Out (`stopTank`: the fail indicator, the hurt sound, the dimmed button) or stopped at the end.
  void stopRunning(bool out);
  bool absent() const;
  bool playsAsBot() const;
};

}  // namespace game
