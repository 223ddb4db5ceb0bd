// What the match reads of the steal family's players: the point sounds, the chef labels of
// Restaurant and the home score points its set-up moves.
#include "match/slot_hooks.h"
#include "minigames/steal/steal_controller.h"

namespace game {
namespace {

engine::GameObject* ScorePoint(SlotPlayer& p, int home) {
  auto* c = dynamic_cast<StealController*>(&p);
  if (!c || home < 0 || home > 3) return nullptr;
  const engine::Ref<engine::GameObject>* points[] = {&c->blueScorePoint, &c->redScorePoint, &c->greenScorePoint,
                                                     &c->yellowScorePoint};
  return points[home]->get();
}

const bool kRegistered = RegisterSlotHooks(Family::Steal, {.sound = RefHook(&StealController::st),
                                                           .cashSound = FieldHook(&StealController::cashSound),
                                                           .chefLabel = RefHook(&StealController::thisChefHudObj),
                                                           .scorePoint = ScorePoint});

}  // namespace
}  // namespace game
