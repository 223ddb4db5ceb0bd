// The level-complete panel: the banner fills in, the next button's countdown empties in 3.5 s,
// the shine turns and pulses, the hide leaves the panel inactive, and a second show leaves the
// groups the hide faded as they were. Keypad 1 and 2 show and hide it.
#include "progression/level_complete_controller.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "support/engine_fixture.h"

namespace {

class LevelComplete : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::GameObject* root = engine::CreateObject("UI");
    root->AddComponent<engine::UiRoot>();
    panel_ = engine::CreateObject("levelComplete", root->transform());
    c_ = panel_->AddComponent<game::LevelCompleteController>();
    c_->completeOutline = image("completeOutline");
    c_->completeBody = image("completeBody");
    c_->nextButtonFill = image("nextButtonFill");
    c_->completeRewardBackground = image("completeRewardBackground");
    c_->completeText = label("completeText");
    c_->nextButtonText = label("nextButtonText");
    c_->nextButtonAdText = label("nextButtonAdText");
    for (auto* ref : {&c_->baitsContainer, &c_->completeReward, &c_->nextButton, &c_->uiBackground}) {
      engine::GameObject* g = engine::CreateObject("group", panel_->transform());
      g->AddComponent<engine::OpacityGroup>();
      *ref = g;
    }
    c_->completeOutline->setFillAmount(0);
    c_->completeBody->setFillAmount(0);
    panel_->SetActive(false);
  }
  engine::Image* image(const char* name) {
    engine::GameObject* o = engine::CreateObject(name, panel_->transform());
    o->AddComponent<engine::UiRect>();
    return o->AddComponent<engine::Image>();
  }
  engine::Label* label(const char* name) {
    engine::GameObject* o = engine::CreateObject(name, panel_->transform());
    o->AddComponent<engine::UiRect>();
    return o->AddComponent<engine::Label>();
  }
  void seconds(double s) {
    const double end = engine::time().time() + s;
    while (engine::time().time() < end) frames(1);
  }
  engine::GameObject* panel_ = nullptr;
  game::LevelCompleteController* c_ = nullptr;
};

TEST_F(LevelComplete, ShowFillsTheBannerCountsDownAndHideClosesIt) {
  c_->Show();
  EXPECT_TRUE(panel_->activeSelf());
  seconds(0.6);
  EXPECT_GE(c_->completeOutline->fillAmount(), 1.0f);
  EXPECT_GE(c_->completeBody->fillAmount(), 1.0f);
  EXPECT_TRUE(c_->completeText->gameObject()->activeSelf());
  seconds(0.6);  // the next button has faded in; its countdown runs
  const float early = c_->nextButtonFill->fillAmount();
  EXPECT_GT(early, 0.5f);
  EXPECT_LT(early, 1.0f);
  seconds(3.5);
  EXPECT_LE(c_->nextButtonFill->fillAmount(), 0.0f);
  EXPECT_GT(c_->count + c_->degree, 0.0f) << "the shine turns while open";

  c_->Hide();
  EXPECT_FALSE(c_->completeText->gameObject()->activeSelf());
  seconds(1.0);
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_FALSE(c_->uiBackground->activeSelf());
  EXPECT_FLOAT_EQ(c_->nextButtonFill->fillAmount(), 1.0f);

  // A second show fills the banner again but leaves the background as the hide left it.
  c_->Show();
  seconds(0.6);
  EXPECT_GE(c_->completeOutline->fillAmount(), 1.0f);
  EXPECT_FALSE(c_->uiBackground->activeSelf());
}

TEST_F(LevelComplete, KeypadKeysShowAndHideWhileTheObjectIsActive) {
  panel_->SetActive(true);
  frames(1);
  engine::input().pressKey(engine::Key::Keypad1);
  frames(2);
  EXPECT_TRUE(c_->isOpening);
  engine::input().pressKey(engine::Key::Keypad2);
  frames(2);
  EXPECT_FALSE(c_->isOpening);
}

}  // namespace
