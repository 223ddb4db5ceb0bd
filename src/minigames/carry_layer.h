// The carry layer: what the games in which a player fetches and carries something share on top of
// the character layer (the steal family, the chicken catchers and the basketballers): the
// carrying state with its marker on the player, the per-slot carry marker that the controller of
// slot n shows while it carries, and the death with respawn "deadStealNum" (the load is lost, the
// player is out for 3 s and then respawns).
//
// A member's fields, read by name: isStealGotMoney, thisMoneyBag, isStealDead, st, coinSpending;
// its methods DestroyTank() and resetSumoPlayer(), and its routine "deadStealNum" returning
// carry::DeathRoutine(*this).
#pragma once

#include <array>
#include <string_view>

#include "minigames/player_shape.h"
#include "minigames/character_layer.h"

namespace game::carry {

inline constexpr std::string_view kDeathRoutine = "deadStealNum";
inline constexpr float kRespawnSeconds = 3.0f;
inline constexpr float kLostLoadVolume = 2.0f;

// Carrying starts: the flag and the marker on the player.
template <class C>
void Start(C& c) {
  c.isStealGotMoney = true;
  character::SetActive(c.thisMoneyBag, true);
}

// Carrying ends.
template <class C>
void End(C& c) {
  c.isStealGotMoney = false;
  character::SetActive(c.thisMoneyBag, false);
}

// The per-slot carry markers of a class, slot 1 .. 4 (Blue's marker on slot 1 ...).
template <class C>
using Markers = std::array<engine::Ref<engine::GameObject> C::*, 4>;

// The controller of slot index 0..3 shows its own marker exactly while it carries; the other
// three markers it holds are left alone. False when the slot or its marker is missing.
template <class C>
bool ShowSlotMarker(C& c, const Markers<C>& markers, int slotIndex) {
  if (slotIndex < 0 || slotIndex > 3) return false;
  const engine::Ref<engine::GameObject>& marker = c.*markers[static_cast<std::size_t>(slotIndex)];
  if (!marker) return false;
  if (marker->activeSelf() != c.isStealGotMoney) marker->SetActive(c.isStealGotMoney);
  return true;
}

// The death with respawn, once: false while already dead. The routine "deadStealNum" runs its
// first steps at once, then the player is marked dead.
template <class C>
bool DieAndRespawn(C& c) {
  if (c.isStealDead) return false;
  c.StartCoroutine(kDeathRoutine);
  c.isStealDead = true;
  return true;
}

// "deadStealNum": the lost-load sound while carrying, out of play, the load lost; 3 s later the
// respawn, and the player is no longer dead. A death that fails (a missing scene reference) stops
// the routine there: no respawn follows.
template <class C>
engine::Routine DeathRoutine(C& c) {
  if (c.isStealGotMoney) shape::PlaySound(c.st, c.coinSpending, kLostLoadVolume);
  c.DestroyTank();
  End(c);
  co_await engine::WaitForSeconds(kRespawnSeconds);
  c.resetSumoPlayer();
  c.isStealDead = false;
}

}  // namespace game::carry
