// The match controller's families of per-player controllers as lists of four, and the score
// fields as lists of four, for the operations that walk the slots. Private to the controller's
// source files.
#pragma once

#include <array>
#include <optional>

#include "match/game_controller.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/run_away_controller.h"
#include "minigames/arena/sumo_controller.h"
#include "minigames/arena/tank_controller.h"
#include "minigames/arena/war_ship_controller.h"
#include "minigames/ball_chase/basketball_controller.h"
#include "minigames/ball_chase/chicken_controller.h"
#include "minigames/ball_chase/racing_controller2.h"
#include "minigames/ball_chase/soccer_controller.h"
#include "minigames/race_party/monster_truck_controller.h"
#include "minigames/race_party/moto_cross_controller.h"
#include "minigames/race_party/push_cars_controller.h"
#include "minigames/race_party/reflex_controller.h"
#include "minigames/race_party/run_controller.h"
#include "minigames/steal/steal_controller.h"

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

// The controller of slot index `i` (0 Blue .. 3 Yellow), or nullptr when the reference is empty.
template <class C>
C* SlotAt(const GameController& gc, const SlotRefs<C>& slots, int i) {
  if (i < 0 || i >= 4) return nullptr;
  return (gc.*slots)[static_cast<std::size_t>(i)].get();
}

inline std::array<int, 4> ScoresOf(const GameController& gc, const ScoreFields& fields) {
  return gc.*fields;
}

}  // namespace game
