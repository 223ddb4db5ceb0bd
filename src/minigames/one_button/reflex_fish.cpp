// The fish of Reflex: one fish at a time jumps out of the water; a press while the good fish is up
// scores, one while the bad fish is up costs points. The Reflex family gives these two routines to
// the match, which starts them by its names "fishSpawn" and "resetFishesNum".
#include "minigames/one_button/reflex_fish.h"

#include "platform/tween.h"

namespace game {
namespace {

constexpr float kRise = 0.72f;  // the rise time of a jump; the other times derive from it
const engine::Vector3 kResetPlace{-116.0f, -15.0f, 4.9f};

}  // namespace

engine::Routine ReflexFishJump(FishPond pond) {
  const bool good = pond.random.range(0, 2) == 0;
  if (!pond.spawnable) {
    co_await engine::NextFrame();
    co_return;
  }
  (good ? pond.goodUp : pond.badUp) = true;
  pond.spin.kill();
  pond.rise.kill();
  pond.fall.kill();
  pond.spawnable = false;

  engine::GameObject* root = (good ? pond.goodRoot : pond.badRoot).get();
  engine::GameObject* model = (good ? pond.goodModel : pond.badModel).get();
  if (root && model) {
    root->transform()->setLocalEulerAngles({0.0f, pond.random.range(-180.0f, 180.0f), 0.0f});
    model->transform()->setLocalEulerAngles({-33.26041f, -142.1246f, -40.65512f});
    pond.spin =
        engine::tweens().localRotate(model->transform(), engine::Vector3{58.34346f, -78.00903f, 86.45697f}, 2 * kRise);
    pond.rise = engine::tweens().moveY(root->transform(), 25.0f, kRise);
  } else {
    pond.logOnce("fish", "Reflex: a fish or its model is not set; the catch windows still open");
  }
  engine::Ref<engine::GameObject> kept = root;
  co_await engine::WaitForSeconds(kRise);
  if (engine::GameObject* r = kept.get()) pond.fall = engine::tweens().moveY(r->transform(), -15.0f, kRise);
  co_await engine::WaitForSeconds(kRise / 2);
  (good ? pond.goodUp : pond.badUp) = false;
  co_await engine::WaitForSeconds(kRise / 2);
  pond.spawnable = true;
  co_await engine::NextFrame();
}

engine::Routine ReflexFishReset(FishPond pond) {
  pond.spin.kill();
  pond.rise.kill();
  pond.fall.kill();
  co_await engine::WaitForEndOfFrame();
  for (engine::Ref<engine::GameObject>* root : {&pond.goodRoot, &pond.badRoot})
    if (engine::GameObject* r = root->get()) r->transform()->setPosition(kResetPlace);
  for (engine::Ref<engine::GameObject>* model : {&pond.goodModel, &pond.badModel})
    if (engine::GameObject* m = model->get()) m->transform()->setLocalPosition(engine::Vector3::zero());
  pond.spawnable = true;
  co_await engine::WaitForSeconds(0.5);
  pond.goodUp = false;
  pond.badUp = false;
}

}  // namespace game
