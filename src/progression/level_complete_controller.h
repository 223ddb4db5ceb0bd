// A self-contained level-complete panel: a banner whose outline and body fill in, a turning and
// pulsing reward shine, and a next button with a 3.5 s countdown. Nothing in the game's flow shows
// it: keypad 1 shows and keypad 2 hides it while its object is active, and `Show`/`Hide` are
// there for buttons. It grants nothing and writes no preference.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

struct BaitBlock {
  engine::Ref<engine::Image> baitIcon, baitLockedIcon, baitBackground, checkmark;
};

class LevelCompleteController : public engine::Component {
  ENGINE_COMPONENT(LevelCompleteController)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using OnClose = std::function<void()>;  // declared; nothing calls it

  engine::Ref<engine::Image> completeOutline, completeBody;
  engine::Ref<engine::Label> completeText;
  ObjectRef baitsContainer, completeReward, nextButton, uiBackground;  // faded as groups
  engine::Ref<engine::Image> completeRewardBackground;
  ObjectRef completeRewardBackground2;
  engine::Ref<engine::Image> nextButtonFill;
  engine::Ref<engine::Label> nextButtonText, nextButtonAdText;
  engine::Ref<engine::Label> completeRewardText;  // not used
  std::vector<BaitBlock> baitBlocks;              // not used
  std::vector<engine::Vector2> shineFactors;      // not used

  bool isOpening = false, isGrowing = true, isScaling = false, hasReward = false;
  float degree = 0.0f;
  int count = 0;

  void Update() override;
  void FixedUpdate() override;

  void Show();
  void Hide();
  void NextButton() {}
  engine::Routine InitLevelComplete();
  engine::Routine InitLevelCompleteNextButton();
  engine::Routine HideLevelComplete();

  static void Describe(engine::Describer<LevelCompleteController>& d);

 private:
  void pulse(engine::GameObject* layer, float to);
};

}  // namespace game
