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
using SlotRefs = std::array<engine::Ref<C> GameController::*, 4>;

inline constexpr SlotRefs<TankController> kTankSlots = {&GameController::Tank_1C, &GameController::Tank_2C,
                                                        &GameController::Tank_3C, &GameController::Tank_4C};
inline constexpr SlotRefs<WarShipController> kWarShipSlots = {&GameController::WarShip_1C, &GameController::WarShip_2C,
                                                              &GameController::WarShip_3C, &GameController::WarShip_4C};
inline constexpr SlotRefs<CombatController> kCombatSlots = {&GameController::Combat_1C, &GameController::Combat_2C,
                                                            &GameController::Combat_3C, &GameController::Combat_4C};
inline constexpr SlotRefs<SumoController> kSumoSlots = {&GameController::Sumo_1C, &GameController::Sumo_2C,
                                                        &GameController::Sumo_3C, &GameController::Sumo_4C};
inline constexpr SlotRefs<KnockOutController> kKnockOutSlots = {
    &GameController::KnockOut_1C, &GameController::KnockOut_2C, &GameController::KnockOut_3C,
    &GameController::KnockOut_4C};
inline constexpr SlotRefs<RunAwayController> kRunAwaySlots = {&GameController::RunAway_1C, &GameController::RunAway_2C,
                                                              &GameController::RunAway_3C, &GameController::RunAway_4C};
inline constexpr SlotRefs<RunController> kRunSlots = {&GameController::Run_1C, &GameController::Run_2C,
                                                      &GameController::Run_3C, &GameController::Run_4C};
inline constexpr SlotRefs<ReflexController> kReflexSlots = {&GameController::Reflex_1C, &GameController::Reflex_2C,
                                                            &GameController::Reflex_3C, &GameController::Reflex_4C};
inline constexpr SlotRefs<PushCarsController> kPushSlots = {&GameController::Push_1C, &GameController::Push_2C,
                                                            &GameController::Push_3C, &GameController::Push_4C};
inline constexpr SlotRefs<RacingController2> kRaceSlots = {&GameController::Race_1C, &GameController::Race_2C,
                                                           &GameController::Race_3C, &GameController::Race_4C};
inline constexpr SlotRefs<MotoCrossController> kMotoCrossSlots = {
    &GameController::MotoCross_1C, &GameController::MotoCross_2C, &GameController::MotoCross_3C,
    &GameController::MotoCross_4C};
inline constexpr SlotRefs<MonsterTruckController> kMonsterTrucksSlots = {
    &GameController::MonsterTrucks_1C, &GameController::MonsterTrucks_2C, &GameController::MonsterTrucks_3C,
    &GameController::MonsterTrucks_4C};
inline constexpr SlotRefs<SoccerController> kSoccerSlots = {&GameController::Soccer_1C, &GameController::Soccer_2C,
                                                            &GameController::Soccer_3C, &GameController::Soccer_4C};
inline constexpr SlotRefs<StealController> kStealSlots = {&GameController::Steal_1C, &GameController::Steal_2C,
                                                          &GameController::Steal_3C, &GameController::Steal_4C};
inline constexpr SlotRefs<ChickenController> kChickenSlots = {&GameController::Chicken_1C, &GameController::Chicken_2C,
                                                              &GameController::Chicken_3C, &GameController::Chicken_4C};
inline constexpr SlotRefs<BasketballController> kBasketballSlots = {
    &GameController::Basketball_1C, &GameController::Basketball_2C, &GameController::Basketball_3C,
    &GameController::Basketball_4C};

using ScoreFields = GameController::ScoreFields;
inline constexpr ScoreFields kSumoScores = {&GameController::sumo1_Score, &GameController::sumo2_Score,
                                            &GameController::sumo3_Score, &GameController::sumo4_Score};
inline constexpr ScoreFields kReflexScores = {&GameController::reflex1_Score, &GameController::reflex2_Score,
                                              &GameController::reflex3_Score, &GameController::reflex4_Score};
inline constexpr ScoreFields kShootingRangeScores = {
    &GameController::shootingRange1_Score, &GameController::shootingRange2_Score, &GameController::shootingRange3_Score,
    &GameController::shootingRange4_Score};
inline constexpr ScoreFields kRacingScores = {&GameController::racing1_Score, &GameController::racing2_Score,
                                              &GameController::racing3_Score, &GameController::racing4_Score};
inline constexpr ScoreFields kMotoCrossScores = {&GameController::motoCross1_Score, &GameController::motoCross2_Score,
                                                 &GameController::motoCross3_Score, &GameController::motoCross4_Score};
inline constexpr ScoreFields kMonsterTrucksScores = {
    &GameController::monsterTrucks1_Score, &GameController::monsterTrucks2_Score, &GameController::monsterTrucks3_Score,
    &GameController::monsterTrucks4_Score};
inline constexpr ScoreFields kSoccerScores = {&GameController::soccer1_Score, &GameController::soccer2_Score,
                                              &GameController::soccer3_Score, &GameController::soccer4_Score};
inline constexpr ScoreFields kStealScores = {&GameController::steal1_Score, &GameController::steal2_Score,
                                             &GameController::steal3_Score, &GameController::steal4_Score};
inline constexpr ScoreFields kChickenScores = {&GameController::chicken1_Score, &GameController::chicken2_Score,
                                               &GameController::chicken3_Score, &GameController::chicken4_Score};
inline constexpr ScoreFields kBasketballScores = {
    &GameController::basketball1_Score, &GameController::basketball2_Score, &GameController::basketball3_Score,
    &GameController::basketball4_Score};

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
  return (gc.*slots[static_cast<std::size_t>(i)]).get();
}

inline std::array<int, 4> ScoresOf(const GameController& gc, const ScoreFields& fields) {
  return {gc.*fields[0], gc.*fields[1], gc.*fields[2], gc.*fields[3]};
}

}  // namespace game
