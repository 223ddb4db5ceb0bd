// Every minigame's end texts against their plates, measured with the window's fonts (the test
// command starts Xvfb; without a display this test skips, or fails when PARTYGAME_REQUIRE_DISPLAY
// is set), at three window sizes: the time-up banner in every language the game offers fits the
// clock's plate it is drawn on, and lies inside the window when it shows at its largest; the
// result panel's headlines fit the panel's plate.
#if PARTYGAME_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "harness/whole_match.h"
#include "match/game_controller.h"
#include "match/game_table.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/scene_manager.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "platform/window/window.h"
#include "support/test_window.h"

namespace {

struct WindowSize {
  int width, height;
};

// The games whose time-out shows the banner: every row of the game table that says so.
std::vector<game::GameType> BannerGames() {
  std::vector<game::GameType> out;
  for (game::GameType type : game::AllGameTypes()) {
    const game::GameTypeInfo& info = game::InfoOf(type);
    if (info.family != game::Family::None && info.timeOut.rule != game::TimeOutRule::None && info.timeOut.banner)
      out.push_back(type);
  }
  return out;
}

// How far a label's text reaches beyond a plate's box (0 when it fits), both in the label's units;
// an outline adds its distance on each side.
float Overhang(const engine::Label& text, engine::Vector2 plate) {
  const engine::Vector2 printed = text.printedSize();
  const float outline = text.effect == engine::LabelEffect::Outline ? 2.0f * text.effectDistance : 0.0f;
  return std::max(printed.x + outline - plate.x, printed.y - plate.y);
}

class EndTexts : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    eng_ = std::make_unique<engine::Engine>(engine::EngineOptions{});
    std::string skip;
    window_ = testing_support::OpenTestWindow(*eng_, GetParam().width, GetParam().height, skip);
    if (!window_) GTEST_SKIP() << skip;
  }
  void TearDown() override {
    window_.reset();
    eng_.reset();
  }

  // The banner the time-up shows in `language`, with the screen box of its plate at that moment.
  std::string checkBanner(game::GameController& gc, engine::GameObject* clock, const std::string& language) {
    eng_->app().setSystemLanguage(language);
    if (!clock) return "no clock\n";
    clock->SetActive(true);
    gc.gameTimeObject = clock;
    gc.timerFadeOutFunc();
    engine::GameObject* banner = engine::Find("gameTimer(Clone)");
    if (!banner) return "no banner\n";
    std::ostringstream out;
    const auto* text = banner->GetComponent<engine::Label>();
    engine::Transform* plateObject = banner->transform()->Find("Sprite");
    const auto* plate = plateObject ? plateObject->gameObject()->GetComponent<engine::Sprite>() : nullptr;
    if (!text || !plate) return "the banner has no text or no plate\n";
    if (const float over = Overhang(*text, plate->drawSize()); over > 0.5f)
      out << language << ": \"" << text->text() << "\" runs " << over << " units past its plate of "
          << plate->drawSize().x << "\n";
    // At its largest, as it shows first.
    const auto* root = engine::UiRoot::Of(*plate);
    const engine::Vector2 half = plate->drawSize() * 0.5f;
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    for (engine::Vector2 corner : {engine::Vector2{-half.x, -half.y}, engine::Vector2{half.x, half.y}}) {
      const engine::Vector2 p = root->WorldToScreen(plateObject->TransformPoint({corner.x, corner.y, 0}));
      if (p.x < -1 || p.y < -1 || p.x > w + 1 || p.y > h + 1)
        out << language << ": the banner's plate reaches (" << p.x << ", " << p.y << "), outside the window\n";
    }
    engine::Destroy(banner);
    eng_->runFrames(1);
    return out.str();
  }

  std::unique_ptr<engine::Engine> eng_;
  std::unique_ptr<engine::Window> window_;
};

TEST_P(EndTexts, TheTimeUpBannerAndTheHeadlinesFitTheirPlates) {
  const std::vector<game::GameType> games = BannerGames();
  ASSERT_GT(games.size(), 10u);
  std::string failures;
  for (game::GameType type : games) {
    const std::string name(game::GameTypeName(type));
    whole_match::WriteBotTimingKeys(eng_->prefs());
    eng_->prefs().setString("gameType", name);
    ASSERT_TRUE(eng_->scenes().loadNow(name)) << name;
    eng_->runFrames(1);
    auto* gc = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(gc, nullptr) << name;
    std::vector<std::string> languages = engine::localization().knownLanguages();
    ASSERT_FALSE(languages.empty()) << name;
    engine::GameObject* clock = engine::Find("gameTimer");
    for (const std::string& language : languages) {
      const std::string found = checkBanner(*gc, clock, language);
      if (!found.empty()) failures += name + ", " + found;
    }
    // The result panel is hidden while the match plays: its pieces are found under it.
    engine::Transform* panel = gc->endgamePanel ? gc->endgamePanel->transform() : nullptr;
    engine::Transform* plate = panel ? panel->Find("EndGamePlate") : nullptr;
    ASSERT_NE(plate, nullptr) << name;
    const engine::Vector2 plateSize = plate->gameObject()->GetComponent<engine::Sprite>()->drawSize();
    for (const char* headline : {"BlueWins", "RedWins", "GreenWins", "YellowWins", "DrawWins"}) {
      engine::Transform* o = panel->Find(headline);
      const auto* label = o ? o->gameObject()->GetComponent<engine::Label>() : nullptr;
      if (!label) failures += name + ": no headline " + headline + "\n";
      else if (const float over = Overhang(*label, plateSize); over > 0.5f)
        failures += name + ": the headline " + headline + " runs past the result plate\n";
    }
  }
  EXPECT_EQ(failures, "");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, EndTexts,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

#endif
