// The fish of Reflex as the match runs them: a jump at random intervals, and the reset after every
// catch that the Reflex controllers call. The jump and the reset themselves are the Reflex family's
// (its description's fish routines); the state stays here, where the scene wires it by name.
#include <string>

#include "match/family.h"
#include "match/game_controller.h"

namespace game {
namespace {

// What runs in place of a fish routine the Reflex family does not give.
engine::Routine NoFish() { co_await engine::NextFrame(); }

}  // namespace

FishPond GameController::fishPond() {
  return {canFishCatchable, canFishCatchable2, canFishSpawnable, goodFish_, goodFish_Model, badFish_,
          badFish_Model,    Anim_1,           Anim_2,           Anim_3,    random(),
          [this](const std::string& key, const std::string& line) { logOnce(key, line); }};
}

engine::Routine GameController::fishUpdate() {
  co_await engine::WaitForSeconds(1.2);
  StartCoroutine("fishSpawn", std::string("Pos"));
  co_await engine::WaitForSeconds(random().range(0.25f, 5.25f));
  StartCoroutine("fishUpdate");
}

engine::Routine GameController::fishSpawn(std::string fishRequest) {
  (void)fishRequest;  // the text has no effect
  const FamilyDescription* reflex = FamilyOf(Family::Reflex);
  if (reflex && reflex->fish.jump) return reflex->fish.jump(fishPond());
  logOnce("fish jump", "Reflex: the family gives no fish jump; no fish jumps");
  return NoFish();
}

void GameController::resetFishes() {
  canFishCatchable = false;
  canFishCatchable2 = false;
  StartCoroutine("resetFishesNum");
}

engine::Routine GameController::resetFishesNum() {
  StopCoroutine("fishSpawn");
  const FamilyDescription* reflex = FamilyOf(Family::Reflex);
  if (reflex && reflex->fish.reset) return reflex->fish.reset(fishPond());
  logOnce("fish reset", "Reflex: the family gives no fish reset; the fish stay where they are");
  return NoFish();
}

}  // namespace game
