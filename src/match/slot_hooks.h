// What the match controller reads of, or sets on, the players of one family beyond their port
// (`SlotPlayer`), for the few phases that need a game's own field: each family gives the hooks it
// answers with its description (match/family.h), so that no file of the match names a controller
// class. A hook a family does not give is empty; the phase that wants it logs one line and goes on.
#pragma once

#include <functional>
#include <optional>

#include "core/slot_player.h"
#include "match/game_table.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace game {

// The Taxi passengers as the referee watches them.
struct RescueCount {
  bool counted = false;  // the passengers have been counted
  int waiting = 0;       // passengers not yet delivered
};

struct SlotHooks {
  // The player's own sound source, on which its point sounds play.
  std::function<engine::AudioSource*(SlotPlayer&)> sound{};
  // The cash clip of the steal games (the match plays Blue's).
  std::function<const engine::AudioClip*(SlotPlayer&)> cashSound{};
  // The object carrying the player's chef label (Restaurant).
  std::function<engine::GameObject*(SlotPlayer&)> chefLabel{};
  // The home score point of slot index `home` (0 Blue .. 3 Yellow) that the player knows.
  std::function<engine::GameObject*(SlotPlayer&, int home)> scorePoint{};
  // The PumpUp balloon (its local scale x is its size).
  std::function<engine::GameObject*(SlotPlayer&)> balloon{};
  // The Taxi passengers (nullopt when the player carries none).
  std::function<std::optional<RescueCount>(SlotPlayer&)> rescue{};
  // Sets the engine's volume at idle.
  std::function<void(SlotPlayer&, float)> setEngineSoundLevel{};
};

// The hooks of `family`; all empty for a family that gave none.
const SlotHooks& HooksOf(Family family);

// Hook bodies for one controller class; a player of another class answers nullptr.
// The object a reference field of C names: `RefHook(&StealController::thisChefHudObj)`.
template <class C, class T>
std::function<T*(SlotPlayer&)> RefHook(engine::Ref<T> C::*field) {
  return [field](SlotPlayer& p) -> T* {
    C* c = dynamic_cast<C*>(&p);
    return c ? (c->*field).get() : nullptr;
  };
}
// A value field of C: `FieldHook(&StealController::cashSound)`.
template <class C, class T>
std::function<const T*(SlotPlayer&)> FieldHook(T C::*field) {
  return [field](SlotPlayer& p) -> const T* {
    C* c = dynamic_cast<C*>(&p);
    return c ? &(c->*field) : nullptr;
  };
}
// Sets a value field of C: `SetHook(&VehicleFields::standardEngineSoundLevel)`.
template <class C, class T>
std::function<void(SlotPlayer&, T)> SetHook(T C::*field) {
  return [field](SlotPlayer& p, T value) {
    if (C* c = dynamic_cast<C*>(&p)) c->*field = value;
  };
}

}  // namespace game
