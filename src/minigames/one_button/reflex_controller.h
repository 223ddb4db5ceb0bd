// ReflexController: the per-player controller of Reflex, on each player object "Reflex_1" to
// "Reflex_4". The match controller makes a good or a bad fish leap at random moments; a strike
// while the good fish is up scores one point, one while the bad fish is up costs two. Strikes
// spend five charges that come back one every 0.5 s, and a strike's animation locks the next one
// out for 0.2 s. The button's press is bound to `moveTank`, its release to `stopTank`; bots strike
// through `moveTank` too. The calls of the match controller are virtual so that its tests can
// stand in for a player.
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

namespace game {


class ReflexController : public OneButtonFields {
  ENGINE_COMPONENT(ReflexController)
 public:
  std::optional<bool> slotInPlay() const override { return reflexActive; }
  using ShapeTraits = shape::ReflexLayer<ReflexController>;

  std::string tankName;                                 // "Reflex_1" .. "Reflex_4": the colour of a catch
  bool reflexActive = true;                             // the alive flag
  int currentAmmoCount = 5;                             // charges left, 0 to 5
  float tankAmmoReloadSpeed = 0.5f;                     // seconds per charge back
  bool canReflexPlayerAttack = true;                    // no strike animation running

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  // A strike.
  void moveTank();
  // The release: the button is up again.
  void stopTank();
  // The start and score sound.
  virtual void scoreSumo();
  // The sound of a good catch.
  virtual void playScoreReflexPos();
  // The sound of a bad catch.
  virtual void playScoreReflexNeg();
  // Spends a charge and restarts the refill.
  void updateAmmoUI();
  engine::Routine tankAmmoReload();
  engine::Routine resetFailUI(std::string colour);
  engine::Routine checkSpammerFalse();
  engine::Routine attackReflexNum();
  engine::Routine winAnimation();
  void winAnimationPlay();
  void DestroyTank();
  void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<ReflexController>& d);
};

}  // namespace game
