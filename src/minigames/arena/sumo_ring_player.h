// SumoRingPlayer<Self>: what the two pushing ring games, Sumos and KnockOut, share beyond the ring
// calls of RingPlayer, written once: the push step, the contact sound, the stop flags that release a
// bot and start its script again, death, the respawn at the start pose and the shadow marker.
//
// Self gives its object prefix `kPrefix` ("Sumo" makes "Sumo_1" .. "Sumo_4"), what becomes of a dead
// body `kDeadBody`, and RingPlayer's two rules; it writes its bot script `AI_` and adds what it has of
// its own. The calls the match controller makes by name are the block's (DescribeRingFields); the
// score, respawn and bot calls are virtual, so that tests can stand in for a player.
#pragma once

#include "minigames/arena/ring_player.h"
#include "minigames/player_shape.h"
#include "minigames/character_layer.h"
#include "platform/engine.h"

namespace game {

template <class Self>
class SumoRingPlayer : public RingPlayer<Self> {
 public:
  engine::Ref<engine::GameObject> shadowIndicatorObj;  // hidden with the marker at death

  void FixedUpdate() override {
    if (!this->m_Rigidbody) return;
    shape::RotateAndGoStep(self(), [this](float) { shape::SumoPush(self()); });
  }
  // A collision with another player of the game plays the contact sound.
  void OnCollisionEnter(const engine::Collision& collision) override {
    character::OnContact(self(), collision, Self::kPrefix, character::kSumosHitVolume);
  }
  // A stop flag releases a bot and starts its script again.
  void OnTriggerEnter(engine::Collider& other) override {
    if (character::MultiplayerValue() != 0 || other.gameObject()->name() != character::kStopFlagName) return;
    if (!this->sumoActive || !botSlot()) return;
    this->stopTank();
    this->StartCoroutine("AI_");
  }

  void DestroyTank() { character::Destroy(self(), Self::kDeadBody); }
  void sumoHitObjectPlay() { character::ContactSound(self(), character::kSumosHitVolume); }
  // The respawn in the ring for the next round; a bot's script starts again.
  virtual void resetSumoPlayer() {
    if (!character::Respawn(self(), Self::kPrefix, this->SumoStartPosition)) return;
    if (botSlot()) this->StartCoroutine("AI_");
  }
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_() = 0;

 protected:
  // A bot slot ("<prefix>_2" .. "_4") of a match with one human.
  bool botSlot() const { return this->GM->isAI && character::IsBotSlotName(this->tankName, Self::kPrefix); }

  template <class C>
  static void DescribeSumoRing(engine::Describer<C>& d) {
    RingFields::DescribeRingFields(d);
    d.field("shadowIndicatorObj", &C::shadowIndicatorObj);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
