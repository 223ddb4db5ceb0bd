// The steal family's bots ("AI_" on slots 2 to 4), the ZombieRun zombies and the bots' flee goals.
#include "core/player_slots.h"
#include "core/match_port.h"
#include "minigames/steal/steal_controller.h"
#include "minigames/character_layer.h"

namespace game {

namespace {

engine::WaitState Wait(float seconds) { return engine::WaitForSeconds(seconds); }

}  // namespace

// The slot is the index into the table: slot 0 gives the blue point, slot 3 the yellow one. A name
// without a slot gives null, which aimBot reports and ignores.
engine::GameObject* StealController::ownDeliveryPoint() {
  static constexpr ObjectRef StealController::*kPoints[4] = {&StealController::blueScorePoint,
                                                             &StealController::redScorePoint,
                                                             &StealController::greenScorePoint,
                                                             &StealController::yellowScorePoint};
  const int slot = slotIndex();
  return slot >= 0 ? (this->*kPoints[slot]).get() : nullptr;
}

// Without a goal the stored direction stays as it was, so the bot keeps its last heading until a
// later pass finds one.
void StealController::aimBot(int slot, engine::GameObject* goal) {
  if (!goal) {
    logOnce("goal", describe() + ": the bot has no goal object to aim at (its target or delivery point)");
    return;
  }
  shape::StoreBotDirection(lastDirectionsFor_AI_Player_, slot,
                           shape::AimDirection(transform()->position(), goal->transform()->position()), *this);
}

void StealController::aimZombie(int zombie) {
  // The index goes into two tables below, so anything outside 0 to 2 is turned away first. Without
  // a target the last direction stands.
  if (zombie < 0 || zombie > 2 || !zombieTarget) return;
  const engine::Vector2 d = shape::AimDirection(transform()->position(), zombieTarget->transform()->position());
  lastDirectionsFor_Zombie_Player_[static_cast<std::size_t>(zombie)] = d;
  const steal::ZombieStickKeys& keys = steal::kZombieStickKeys[static_cast<std::size_t>(zombie)];
  engine::prefs().setFloat(keys.x, d.x);
  engine::prefs().setFloat(keys.y, d.y);
}

// One pass of a bot's thinking, which starts the next pass by name at its end. Each pass reads the
// guards afresh, so a bot idles in short waits before the match starts, while it is out of play
// and after the end, and picks up again by itself.
engine::Routine StealController::AI_() {
  engine::Random& r = random();
  const int slot = slotIndex();
  if (sumoActive && GM && GM->isAI && slot >= 1 && GM->GAMESTARTED_ && !GM->over(Family::Steal)) {
    co_await Wait(r.range(0.6f, 1.25f));
    const steal::GameRules* row = rules();
    const steal::BotPlan plan = row ? row->plan : steal::BotPlan::None;
    // Without a rule row or a plan the bot keeps the force it has and falls through to the closing
    // wait.
    if (plan != steal::BotPlan::None)
      soccerPlayerForceFactor = character::ForceForDifficulty(shape::BotDifficulty(), row->botForce, soccerPlayerForceFactor);
    switch (plan) {
      case steal::BotPlan::None: break;
      case steal::BotPlan::Fetch:
      case steal::BotPlan::Restaurant:
        // The carry flag decides the direction: loaded, the bot pauses once more and heads for its
        // own delivery point; empty-handed, it heads for its target.
        if (isStealGotMoney) {
          co_await Wait(r.range(0.6f, 1.25f));
          aimBot(slot, ownDeliveryPoint());
        } else {
          aimBot(slot, thisPlayer_TargetCash.get());
        }
        co_await Wait(shape::DifficultyWait(*this, *GM, "0_5", "1_25"));
        break;
      case steal::BotPlan::Firewood:
      case steal::BotPlan::Seed:
      case steal::BotPlan::Tractor:
        if (isStealGotMoney) {
          co_await Wait(r.range(0.6f, 1.25f));
          aimBot(slot, ownDeliveryPoint());
        } else if (thisPlayer_TargetWood) {
          aimBot(slot, thisPlayer_TargetWood.get());
        } else {
          co_await Wait(r.range(0.5f, 1.0f));
          // Each search stores what it finds in thisPlayer_TargetWood, whether wood, seed or
          // plant, so the aim below serves all three plans.
          const bool found = plan == steal::BotPlan::Firewood ? Find_UngrabbedWood()
                             : plan == steal::BotPlan::Seed   ? Find_UnreachedSeed()
                                                              : Find_UnreachedTractor();
          if (found) aimBot(slot, thisPlayer_TargetWood.get());
        }
        co_await Wait(r.range(0.5f, 1.25f));
        break;
    }
  }
  // Passes that skipped the block above wait here too; without this the routine would restart
  // itself without ever yielding.
  co_await Wait(r.range(0.1f, 0.4f));
  StartCoroutine("AI_");
}

// ---- zombies ----

engine::Routine StealController::zombieModeTargetSetter() {
  engine::Random& r = random();
  // A zombie that may not hunt yet tries again after a second, so the cycle survives until the
  // guards hold.
  if (!(zombieIndex() >= 0 && zombieActive && GM && !GM->over(Family::Steal))) {
    co_await Wait(1.0f);
    StartCoroutine("zombieModeTargetSetter");
    co_return;
  }
  co_await Wait(0.5f);
  if (gameType() != GameType::ZombieRun) {
    co_await Wait(1.0f);
    StartCoroutine("zombieModeTargetSetter");
    co_return;
  }
  const int players = GM->playerCount;
  // One human plays with bots in the other slots, so 1 counts as four players, like 4 itself; 2
  // and 3 count as they are. Any other number gives 0 and leaves the old target.
  const int candidates = players == 1 || players == 4 ? 4 : (players == 2 || players == 3 ? players : 0);
  if (candidates > 0) {
    PossibleZombieTargets.clear();
    for (int i = 0; i < candidates; ++i) {
      StealController* c = GM->player<StealController>(Family::Steal, i);
      if (c && !c->isStealDead) PossibleZombieTargets.push_back(c->gameObject());
    }
    // The dead were left out above. With nobody left the previous target stays.
    if (!PossibleZombieTargets.empty())
      zombieTarget = PossibleZombieTargets[static_cast<std::size_t>(r.range(0, static_cast<int>(PossibleZombieTargets.size())))];
  }
  switch (shape::BotDifficulty()) {
    // The integer range leaves out its upper bound, as the index pick above requires, so
    // difficulty 0 gives 36 to 45.
    case 0: zombieForceFactor = static_cast<float>(r.range(36, 46)); break;
    case 1: zombieForceFactor = static_cast<float>(r.range(38, 50)); break;
    case 2: zombieForceFactor = static_cast<float>(r.range(36, 56)); break;
    default: break;
  }
  // With the 0.5 s at the top, a full pass takes 4 s, which is how long a zombie keeps its target
  // unless zombieFindNewTarget cuts in.
  co_await Wait(2.5f);
  co_await Wait(1.0f);
  StartCoroutine("zombieModeTargetSetter");
}

engine::Routine StealController::zombieModeAI_() {
  engine::Random& r = random();
  const int zombie = zombieIndex();
  if (zombie >= 0 && zombieActive && GM && GM->GAMESTARTED_ && !GM->over(Family::Steal)) {
    co_await Wait(r.range(0.6f, 1.25f));
    if (gameType() == GameType::ZombieRun && isZombieChasingAPlayer) aimZombie(zombie);
  }
  // The difficulty wait needs the match controller; without one the short wait below paces the
  // loop.
  if (GM) co_await Wait(shape::DifficultyWait(*this, *GM, "0_5", "1_25"));
  co_await Wait(r.range(0.1f, 0.4f));
  StartCoroutine("zombieModeAI_");
}

void StealController::zombieFindNewTarget() {
  // Stopped first so that two target cycles don't run side by side. The new one still waits 0.5 s
  // before it picks.
  StopCoroutine("zombieModeTargetSetter");
  StartCoroutine("zombieModeTargetSetter");
}

// Makes a bot flee by moving its goal object to a random flee point, so an aim at
// thisPlayer_TargetCash leads there. In ZombieRun a goal holds for 9.25 s: 5.75 and 1 after the
// move, then 2.5 before the next.
engine::Routine StealController::zombieBotTargetCashSetter() {
  engine::Random& r = random();
  if (!zombieMode && !isStealDead && slotIndex() >= 1 && GM && !GM->over(Family::Steal)) {
    std::array<engine::GameObject*, steal::kFleePoints.size()> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
      points[i] = engine::Find(steal::kFleePoints[i]);
      if (!points[i]) logOnce(std::string(steal::kFleePoints[i]), describe() + ": no flee point \"" +
                                                                     std::string(steal::kFleePoints[i]) + "\"");
    }
    co_await Wait(2.5f);
    if (gameType() == GameType::ZombieRun) {
      const int k = r.range(0, static_cast<int>(points.size()));
      engine::GameObject* point = points[static_cast<std::size_t>(k)];
      // A missing flee point can still be drawn; the goal then stays where it is for this round.
      if (!thisPlayer_TargetCash) logOnce("flee goal", describe() + ": no goal object (thisPlayer_TargetCash) to move");
      else if (point) thisPlayer_TargetCash->transform()->setPosition(point->transform()->position());
      co_await Wait(5.75f);
    }
    co_await Wait(1.0f);
  } else {
    co_await Wait(1.0f);
  }
  StartCoroutine("zombieBotTargetCashSetter");
}

void StealController::deadSteal_Zombie() {
  if (isStealDead) return;
  isStealDead = true;
  DestroyTank();
}

engine::Routine StealController::deadStealZombieNum() {
  shape::PlaySound(st, coinSpending, 2.0f);
  DestroyTank();
  isStealGotMoney = false;
  co_await Wait(3.0f);
}

}  // namespace game
