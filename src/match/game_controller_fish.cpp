// The fish of Reflex: one fish at a time jumps out of the water at random intervals; a press while
// the good fish is up scores, one while the bad fish is up costs points. The Reflex controllers
// read the two catch flags and call resetFishes after every catch.
#include <string>

#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kRise = 0.72f;  // the rise time of a jump; the other times derive from it
const engine::Vector3 kResetPlace{-116.0f, -15.0f, 4.9f};

}  // namespace

engine::Routine GameController::fishUpdate() {
  co_await engine::WaitForSeconds(1.2);
  StartCoroutine("fishSpawn", std::string("Pos"));
  co_await engine::WaitForSeconds(random().range(0.25f, 5.25f));
  StartCoroutine("fishUpdate");
}

engine::Routine GameController::fishSpawn(std::string fishRequest) {
  (void)fishRequest;  // the text has no effect
  const bool good = random().range(0, 2) == 0;
  if (!canFishSpawnable) {
    co_await engine::NextFrame();
    co_return;
  }
  (good ? canFishCatchable : canFishCatchable2) = true;
  Anim_1.kill();
  Anim_2.kill();
  Anim_3.kill();
  canFishSpawnable = false;

  engine::GameObject* root = (good ? goodFish_ : badFish_).get();
  engine::GameObject* model = (good ? goodFish_Model : badFish_Model).get();
  if (root && model) {
    root->transform()->setLocalEulerAngles({0.0f, random().range(-180.0f, 180.0f), 0.0f});
    model->transform()->setLocalEulerAngles({-33.26041f, -142.1246f, -40.65512f});
    Anim_1 =
        engine::tweens().localRotate(model->transform(), engine::Vector3{58.34346f, -78.00903f, 86.45697f}, 2 * kRise);
    Anim_2 = engine::tweens().moveY(root->transform(), 25.0f, kRise);
  } else {
    logOnce("fish", "Reflex: a fish or its model is not set; the catch windows still open");
  }
  ObjectRef kept = root;
  co_await engine::WaitForSeconds(kRise);
  if (engine::GameObject* r = kept.get()) Anim_3 = engine::tweens().moveY(r->transform(), -15.0f, kRise);
  co_await engine::WaitForSeconds(kRise / 2);
  (good ? canFishCatchable : canFishCatchable2) = false;
  co_await engine::WaitForSeconds(kRise / 2);
  canFishSpawnable = true;
  co_await engine::NextFrame();
}

void GameController::resetFishes() {
  canFishCatchable = false;
  canFishCatchable2 = false;
  StartCoroutine("resetFishesNum");
}

engine::Routine GameController::resetFishesNum() {
  StopCoroutine("fishSpawn");
  Anim_1.kill();
  Anim_2.kill();
  Anim_3.kill();
  co_await engine::WaitForEndOfFrame();
  for (ObjectRef* root : {&goodFish_, &badFish_})
    if (engine::GameObject* r = root->get()) r->transform()->setPosition(kResetPlace);
  for (ObjectRef* model : {&goodFish_Model, &badFish_Model})
    if (engine::GameObject* m = model->get()) m->transform()->setLocalPosition(engine::Vector3::zero());
  canFishSpawnable = true;
  co_await engine::WaitForSeconds(0.5);
  canFishCatchable = false;
  canFishCatchable2 = false;
}

}  // namespace game
