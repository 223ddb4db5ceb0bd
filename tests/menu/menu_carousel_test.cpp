// The carousel and the settings' name fields as a player meets them: pointers drag the strip and
// pick tiles, the wheel, the arrows and the arrow keys turn it, and typed names are stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "menu/menu_controller.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "menu/menu_fixture.h"

namespace {

using engine::Vector2;
using menu_test::MenuTest;

class CarouselTest : public MenuTest {
 protected:
  void SetUp() override {
    ASSERT_NE(open(), nullptr);
    strip = find("Scroll_UIRoot_View")->GetComponent<engine::ScrollView>();
    ASSERT_NE(strip, nullptr);
  }
  // Where tile `id` is on the screen.
  Vector2 tileAt(int id) {
    engine::GameObject* tile = find(std::to_string(id).c_str());
    return engine::UiRoot::Of(*tile->transform())->WorldToScreen(tile->transform()->position());
  }
  float width() { return static_cast<float>(eng().app().screenWidth()); }
  void pointer(int phase, Vector2 at) {
    eng().input().queuePointer(phase, 0, at);
    frames(1);
  }
  // A drag across the screen by `dx` pixels, in steps, as a finger moves.
  void drag(Vector2 from, float dx) {
    pointer(0, from);
    for (int k = 1; k <= 4; ++k) pointer(1, from + Vector2{dx * static_cast<float>(k) / 4, 0});
    pointer(2, from + Vector2{dx, 0});
  }
  engine::ScrollView* strip = nullptr;
};

TEST_F(CarouselTest, EveryTileIsReachedByADragAndPickedByAPressAndRelease) {
  const float y = tileAt(1).y;
  for (const game::GameIdRow& row : game::GameIdTable()) {
    SCOPED_TRACE(row.id);
    // Drags start on the tiles: none of them picks a tile.
    for (int turns = 0; tileAt(row.id).x > width() - 150 && turns < 40; ++turns) drag({width() * 0.75f, y}, -width() / 2);
    for (int turns = 0; tileAt(row.id).x < 150 && turns < 40; ++turns) drag({width() * 0.25f, y}, width() / 2);
    EXPECT_FALSE(mc_->inSpecificMenuUI) << "a drag picked a tile";
    const Vector2 at = tileAt(row.id);
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, width());
    pointer(0, at);
    pointer(2, at);
    seconds(0.6);
    EXPECT_EQ(prefs().getInt("currentGameId"), row.id);
    EXPECT_EQ(prefs().getString("gameType"), game::GameTypeName(row.type));
    seconds(0.1);
    eng().input().queueTap(find("inUIGameBackButton"));  // back to the carousel
    frames(1);
    seconds(0.6);
    ASSERT_FALSE(mc_->inSpecificMenuUI);
  }
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 1.0f) << "the last tile is at the strip's end";
}

TEST_F(CarouselTest, TheWheelTheArrowsAndTheArrowKeysTurnTheStrip) {
  const float overflow = strip->overflow().x;
  ASSERT_GT(overflow, 0);
  const float page = (strip->GetComponent<engine::UiRect>()->size().x - 240) / overflow;
  eng().input().queueWheel(tileAt(3), {0, -1});
  frames(1);
  EXPECT_NEAR(strip->horizontalNormalizedPosition(), strip->scrollSensitivity / overflow, 1e-5f);
  strip->setHorizontalNormalizedPosition(0);
  eng().input().pressKey(engine::Key::RightArrow);
  frames(1);
  eng().input().pressKey(engine::Key::RightArrow);  // while the first turn runs: a page further
  seconds(0.8);
  EXPECT_NEAR(strip->horizontalNormalizedPosition(), 2 * page, 1e-4f);
  eng().input().queueTap(find("carouselLeftArrow"));
  seconds(0.8);
  EXPECT_NEAR(strip->horizontalNormalizedPosition(), page, 1e-4f);
  EXPECT_NEAR(find("mainGamesScrollBar_")->GetComponent<engine::ScrollBar>()->value(), page, 1e-4f);
  // While the menu changes its view the arrows do nothing.
  mc_->canChangeMenu = false;
  eng().input().queueTap(find("carouselRightArrow"));
  seconds(0.8);
  EXPECT_NEAR(strip->horizontalNormalizedPosition(), page, 1e-4f);
}

// The game view a pick opens: the strip, its scroll bar and its arrows are hidden behind it, and of
// the match-settings, map and help buttons only those of the game on view show; back on the
// carousel the strip is there again.
TEST_F(CarouselTest, TheGameViewHidesTheStripAndShowsOnlyItsOwnGamesButtons) {
  const char* carousel[] = {"Scroll_UIRoot_View", "mainGamesScrollBar_", "carouselLeftArrow", "carouselRightArrow"};
  std::vector<engine::GameObject*> strip;
  for (const char* name : carousel) strip.push_back(find(name));
  const char* buttons[] = {"tankMatchSettingsButton", "combatMatchSettingsButton", "sumoMatchSettingsButton",
                           "tankMapButton", "combatMapButton", "infoMatchSettingsButton"};
  const struct {
    int id;
    std::vector<std::string> shown;
  } cases[] = {{1, {"sumoMatchSettingsButton", "infoMatchSettingsButton"}},
               {3, {}},
               {4, {"combatMatchSettingsButton", "combatMapButton", "infoMatchSettingsButton"}},
               {5, {"tankMatchSettingsButton", "tankMapButton", "infoMatchSettingsButton"}},
               {10, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    mc_->selectGame(find(std::to_string(c.id).c_str()));
    seconds(0.7);
    ASSERT_TRUE(mc_->inSpecificMenuUI);
    for (engine::GameObject* o : strip) EXPECT_FALSE(o->activeInHierarchy()) << o->name() << " shows in the game view";
    for (const char* name : buttons) {
      const bool wanted = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
      engine::GameObject* b = nullptr;
      for (engine::Transform* t : mc_->STARTMATCH_MiniGamesSingle->transform()->children())
        if (t->gameObject()->name() == name) b = t->gameObject();
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->activeInHierarchy(), wanted) << name;
    }
    eng().input().queueTap(find("inUIGameBackButton"));
    frames(1);
    seconds(0.7);
    ASSERT_FALSE(mc_->inSpecificMenuUI);
    for (engine::GameObject* o : strip) EXPECT_TRUE(o->activeInHierarchy()) << o->name() << " hidden on the carousel";
  }
}

TEST_F(MenuTest, ANameTypedIntoTheSettingsIsStoredOnReturn) {
  ASSERT_NE(open(), nullptr);
  mc_->SettingsMenuIn();
  frames(1);
  engine::GameObject* input = find("Player2_Username")->transform()->Find("Bar/Input Area")->gameObject();
  auto* field = input->GetComponent<engine::InputField>();
  eng().input().queueTap(input);
  eng().input().queueText("Zo\xC3\xAB!");  // Zoë!
  eng().input().pressKey(engine::Key::Backspace);
  frames(1);
  EXPECT_EQ(field->value(), "Zo\xC3\xAB");
  EXPECT_EQ(prefs().getString("localUsername_Player2"), "\xE7\x8E\xA9\xE5\xAE\xB6-2") << "stored only on Return";
  frames(1);
  eng().input().pressKey(engine::Key::Return);
  frames(1);
  EXPECT_EQ(prefs().getString("localUsername_Player2"), "Zo\xC3\xAB");
  // An emptied name is stored empty.
  eng().input().queueTap(input);
  for (int k = 0; k < 3; ++k) eng().input().queueKeyRepeat(engine::Key::Backspace);
  frames(1);
  eng().input().pressKey(engine::Key::Return);
  frames(1);
  EXPECT_EQ(prefs().getString("localUsername_Player2"), "");
  EXPECT_EQ(prefs().getString("localBotname_Player1"), "Alex");
}

}  // namespace

// The game view names the game by the fixed title of the game table in every language (the
// Chinese titles, and the two English ones); the back button stands in the top bar at the
// window's top edge.
TEST_F(CarouselTest, TheGameViewNamesTheGameByItsFixedTitle) {
  const struct {
    const char* language;
    int id;
    const char* title;
  } cases[] = {{"English", 5, "\xE5\x9D\xA6\xE5\x85\x8B"},  // 坦克
               {"German", 5, "\xE5\x9D\xA6\xE5\x85\x8B"},
               {"Chinese", 5, "\xE5\x9D\xA6\xE5\x85\x8B"},
               {"English", 27, "GIFT PACK"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.id));
    engine::localization().setLanguage(c.language);
    mc_->selectGame(find(std::to_string(c.id).c_str()));
    seconds(0.7);
    ASSERT_TRUE(mc_->inSpecificMenuUI);
    const engine::GameObject* title = find("currentMiniGameName");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Label>()->text(), c.title);
    engine::GameObject* back = find("inUIGameBackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->transform()->parent()->gameObject()->name(), "menuTopBar");
    eng().input().queueTap(back);
    frames(1);
    seconds(0.7);
    ASSERT_FALSE(mc_->inSpecificMenuUI);
  }
}
