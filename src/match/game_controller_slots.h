// The match controller's families of per-player controllers and its score quartets, as members
// the operations that walk the slots take. Private to the controller's source files, which reach a
// game's own fields only through its family's hooks (match/slot_hooks.h).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "core/slot_player.h"
#include "match/game_controller.h"

namespace game {

template <class C>
using SlotRefs = std::array<engine::Ref<C>, 4> GameController::*;

inline constexpr SlotRefs<TankController> kTankSlots = &GameController::Tank_C;
inline constexpr SlotRefs<WarShipController> kWarShipSlots = &GameController::WarShip_C;
inline constexpr SlotRefs<CombatController> kCombatSlots = &GameController::Combat_C;
inline constexpr SlotRefs<SumoController> kSumoSlots = &GameController::Sumo_C;
inline constexpr SlotRefs<KnockOutController> kKnockOutSlots = &GameController::KnockOut_C;
inline constexpr SlotRefs<RunAwayController> kRunAwaySlots = &GameController::RunAway_C;
inline constexpr SlotRefs<RunController> kRunSlots = &GameController::Run_C;
inline constexpr SlotRefs<ReflexController> kReflexSlots = &GameController::Reflex_C;
inline constexpr SlotRefs<PushCarsController> kPushSlots = &GameController::Push_C;
inline constexpr SlotRefs<RacingController2> kRaceSlots = &GameController::Race_C;
inline constexpr SlotRefs<MotoCrossController> kMotoCrossSlots = &GameController::MotoCross_C;
inline constexpr SlotRefs<MonsterTruckController> kMonsterTrucksSlots = &GameController::MonsterTrucks_C;
inline constexpr SlotRefs<SoccerController> kSoccerSlots = &GameController::Soccer_C;
inline constexpr SlotRefs<StealController> kStealSlots = &GameController::Steal_C;
inline constexpr SlotRefs<ChickenController> kChickenSlots = &GameController::Chicken_C;
inline constexpr SlotRefs<BasketballController> kBasketballSlots = &GameController::Basketball_C;

using ScoreFields = GameController::ScoreFields;
inline constexpr ScoreFields kSumoScores = &GameController::sumo_Score;
inline constexpr ScoreFields kReflexScores = &GameController::reflex_Score;
inline constexpr ScoreFields kShootingRangeScores = &GameController::shootingRange_Score;
inline constexpr ScoreFields kRacingScores = &GameController::racing_Score;
inline constexpr ScoreFields kMotoCrossScores = &GameController::motoCross_Score;
inline constexpr ScoreFields kMonsterTrucksScores = &GameController::monsterTrucks_Score;
inline constexpr ScoreFields kSoccerScores = &GameController::soccer_Score;
inline constexpr ScoreFields kStealScores = &GameController::steal_Score;
inline constexpr ScoreFields kChickenScores = &GameController::chicken_Score;
inline constexpr ScoreFields kBasketballScores = &GameController::basketball_Score;

// The score fields of a set; nullptr for None.
inline const ScoreFields* ScoreFieldsOf(ScoreSet set) {
  switch (set) {
    case ScoreSet::None: return nullptr;
    case ScoreSet::Sumo: return &kSumoScores;
    case ScoreSet::Reflex: return &kReflexScores;
    case ScoreSet::ShootingRange: return &kShootingRangeScores;
    case ScoreSet::Racing: return &kRacingScores;
    case ScoreSet::MotoCross: return &kMotoCrossScores;
    case ScoreSet::MonsterTrucks: return &kMonsterTrucksScores;
    case ScoreSet::Soccer: return &kSoccerScores;
    case ScoreSet::Steal: return &kStealScores;
    case ScoreSet::Chicken: return &kChickenScores;
    case ScoreSet::Basketball: return &kBasketballScores;
  }
  return nullptr;
}

// `o` through the slot port, or nullptr when it is none (or null). The referee walks the slots
// every frame, so the cast is worked out once per class of object met and kept: where the port
// lies inside an object depends on its class alone, and an object's class never changes.
inline SlotPlayer* AsSlotPlayer(engine::Object* o) {
  if (!o) return nullptr;
  struct Known {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool port = false;
  };
  thread_local std::array<Known, 8> known{};
  thread_local std::size_t nextKnown = 0;
  const std::type_info* type = &typeid(*o);
  for (const Known& k : known)
    if (k.type == type)
      return k.port ? reinterpret_cast<SlotPlayer*>(reinterpret_cast<char*>(o) + k.offset) : nullptr;
  SlotPlayer* p = dynamic_cast<SlotPlayer*>(o);
  known[nextKnown] = {type, p ? reinterpret_cast<char*>(p) - reinterpret_cast<char*>(o) : 0, p != nullptr};
  nextKnown = (nextKnown + 1) % known.size();
  return p;
}

// The player of one slot reference through its port (nullptr when empty).
template <class C>
SlotPlayer* PlayerOfSlot(const GameController& gc, const SlotRefs<C>& slots, std::size_t i) {
  return AsSlotPlayer(engine::Object::resolve((gc.*slots)[i].id()));
}

// The players of a family's four slots through their port (any may be empty).
template <class C>
std::array<SlotPlayer*, 4> PlayersIn(const GameController& gc, const SlotRefs<C>& slots) {
  std::array<SlotPlayer*, 4> out{};
  for (std::size_t i = 0; i < 4; ++i) out[i] = PlayerOfSlot(gc, slots, i);
  return out;
}

// `f(slots)` with the slot references of `family`; `none` for Family::None.
template <class R, class F>
R WithFamilySlots(Family family, R none, F&& f) {
  switch (family) {
    case Family::None: break;
    case Family::Tank: return f(kTankSlots);
    case Family::WarShip: return f(kWarShipSlots);
    case Family::Combat: return f(kCombatSlots);
    case Family::Sumo: return f(kSumoSlots);
    case Family::KnockOut: return f(kKnockOutSlots);
    case Family::RunAway: return f(kRunAwaySlots);
    case Family::Run: return f(kRunSlots);
    case Family::Reflex: return f(kReflexSlots);
    case Family::Push: return f(kPushSlots);
    case Family::Race: return f(kRaceSlots);
    case Family::MotoCross: return f(kMotoCrossSlots);
    case Family::MonsterTrucks: return f(kMonsterTrucksSlots);
    case Family::Soccer: return f(kSoccerSlots);
    case Family::Steal: return f(kStealSlots);
    case Family::Chicken: return f(kChickenSlots);
    case Family::Basketball: return f(kBasketballSlots);
  }
  return none;
}

inline std::array<SlotPlayer*, 4> PlayersOf(const GameController& gc, Family family) {
  return WithFamilySlots(family, std::array<SlotPlayer*, 4>{}, [&](const auto& slots) { return PlayersIn(gc, slots); });
}

// The controller of slot index `i` (0 Blue .. 3 Yellow), or nullptr when the reference is empty.
template <class C>
C* SlotAt(const GameController& gc, const SlotRefs<C>& slots, int i) {
  if (i < 0 || i >= 4) return nullptr;
  return (gc.*slots)[static_cast<std::size_t>(i)].get();
}

// The player of slot index `i` (0 Blue .. 3 Yellow) in a family, or nullptr when the index is
// outside 0..3 or the reference is empty.
inline SlotPlayer* PlayerAt(const GameController& gc, Family family, int i) {
  if (i < 0 || i >= 4) return nullptr;
  return WithFamilySlots(family, static_cast<SlotPlayer*>(nullptr), [&](const auto& slots) {
    return PlayerOfSlot(gc, slots, static_cast<std::size_t>(i));
  });
}

// Calls `methods` by name, in order, on the player of slot index `i`; false (nothing called) when
// the slot has no player.
inline bool CallOnSlot(const GameController& gc, Family family, int i,
                       std::initializer_list<std::string_view> methods) {
  SlotPlayer* p = PlayerAt(gc, family, i);
  if (!p) return false;
  for (std::string_view m : methods) p->CallMethod(m);
  return true;
}

inline std::array<int, 4> ScoresOf(const GameController& gc, const ScoreFields& fields) {
  return gc.*fields;
}

}  // namespace game
