// Reflex: four players on a pier above the water; the match controller makes a good or a bad
// fish leap out at random moments (its fish routines move the objects wired here).
#include "minigames/one_button/reflex_controller.h"
#include "platform/renderer.h"
#include "scenes/push_stage_kit.h"

namespace {

// Where the fish wait under the water (the match controller puts them back there).
const engine::Vector3 kPond{-116.0f, -15.0f, 4.9f};

engine::GameObject* Fish(engine::Transform* parent, const std::string& name, engine::GameObject*& model) {
  engine::GameObject* fish = scenes::Object(name, parent, kPond);
  model = scenes::Object(name + "Model", fish->transform());
  model->AddComponent<engine::MeshRenderer>()->mainTexture = name;
  return fish;
}

}  // namespace

MINIGAME_SCENE(Reflex) {
  scenes::push::StageOptions options;
  options.gameTime = 90;
  options.firstPlayerAt = {-128.0f, 0.0f, -12.0f};
  options.playerStep = {8.0f, 0.0f, 0.0f};
  options.playerYaw = 0.0f;  // facing the water
  options.floorCenter = {-116.0f, -1.0f, -14.0f};
  options.floorSize = {60.0f, 2.0f, 12.0f};
  options.cameraAt = {-116.0f, 30.0f, -50.0f};
  options.cameraEuler = {25.0f, 0.0f, 0.0f};
  auto stage = scenes::push::OpenStage<game::ReflexController>(options, "Reflex", game::Family::Reflex);
  game::GameController& gc = *stage.gc;
  scenes::Object("Water", stage.root, {-116.0f, -2.0f, 10.0f});
  engine::GameObject* goodModel = nullptr;
  engine::GameObject* badModel = nullptr;
  gc.goodFish_ = Fish(stage.root, "goodFish", goodModel);
  gc.goodFish_Model = goodModel;
  gc.badFish_ = Fish(stage.root, "badFish", badModel);
  gc.badFish_Model = badModel;
}
