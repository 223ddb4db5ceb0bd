// SumoRingPlayer: what the two pushing ring games, Sumos and KnockOut, share in their per-player
// controllers, declared and written once. The character spins while its button is up and pushes
// forward while it is held; a bot's stop sensor meeting a "SumoAIStopFlag" releases it and starts
// its script again; leaving the ring "ColSphere" kills; a respawn puts it back at its start pose.
//
// A named controller derives from it, passes its object prefix and its two differences (whether
// the release stops the character dead, what becomes of a dead body) to the constructor, writes
// its bot script `AI_` and adds what it has of its own. The calls the match controller makes by
// name are the block's (DescribeRingFields) and virtual, so that tests can stand in for a player.
#pragma once

#include <string_view>

#include "minigames/character_fields.h"
#include "minigames/player_shape.h"
#include "minigames/sumo_layer.h"
#include "platform/engine.h"

namespace game {

class SumoRingPlayer : public RingFields {
 public:
  using ShapeTraits = shape::OnlineSumoLayer<SumoRingPlayer>;

  engine::Ref<engine::GameObject> shadowIndicatorObj;  // hidden with the marker at death

  // The visible character is copied from the template at the start, after the scene set-up has
  // hung the outfits and hats on it and the count-down has given it its uniform.
  void Start() override;
  void FixedUpdate() override;
  // A collision with another player of the game plays the contact sound.
  void OnCollisionEnter(const engine::Collision& collision) override;
  // A stop flag releases a bot and starts its script again.
  void OnTriggerEnter(engine::Collider& other) override;
  // Leaving the ring kills.
  void OnTriggerExit(engine::Collider& other) override;

  // Press: pushes forward while held.
  void moveTank();
  // Release: spins again (stopped dead where the game says so).
  void stopTank();
  void DestroyTank();
  void sumoHitObjectPlay();
  engine::Routine TankMoveSound();
  // The start and score sound.
  virtual void scoreSumo();
  // The respawn in the ring for the next round; a bot's script starts again.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_() = 0;

  // The object prefix: "Sumo" makes "Sumo_1" .. "Sumo_4".
  std::string_view prefix() const { return prefix_; }

 protected:
  SumoRingPlayer(std::string_view prefix, bool releaseStopsDead, sumo::DeadBody deadBody)
      : prefix_(prefix), releaseStopsDead_(releaseStopsDead), deadBody_(deadBody) {}

  // A bot slot ("<prefix>_2" .. "_4") of a match with one human.
  bool botSlot() const;

  template <class C>
  static void DescribeSumoRing(engine::Describer<C>& d) {
    DescribeRingFields(d);
    d.field("shadowIndicatorObj", &C::shadowIndicatorObj);
  }

 private:
  std::string_view prefix_;
  bool releaseStopsDead_;
  sumo::DeadBody deadBody_;
};

}  // namespace game
