// Every screen the menu opens reads as a screen at three window sizes: the screen check (the
// script's `check-screen`, labels measured with the window's fonts) lists nothing on the bare menu
// and on each popup, those that the side screens' road does not reach among them (the rate-us and
// cross-promotion panels, the hats tutorial, the player count, the online play's screen, an
// unearned cup and the last page of the shelf).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "menu/menu_fixture.h"
#include "progression/achievements.h"
#include "progression/menu_economy.h"

namespace {

using menu_test::MenuTest;

// Runs one screen check over every pairing of a screen and a window size. A table pairs each
// screen's name with a function that brings it up from the freshly opened menu, and the test
// parameter carries an index into that table plus a size. The test fixes the size, opens the menu,
// runs the function, waits, and then collects what the checker reports. Some of the functions open
// a parent screen or store a preference first, so the order of calls inside them matters.
struct WindowSize {
  int width, height;
};

// The name serves twice: in the failure message as written, and in the test's own name after
// cleaning. It must therefore stay distinct within the table.
struct Screen {
  const char* name;
  std::function<void(game::MenuController&)> open;
};

// Both helpers dereference the lookup at once, so they need a loaded scene with an object "Scene".
// The table calls them only inside its lambdas, which run after the menu is open.
game::MenuEconomy& Economy() { return *engine::FindComponent<game::MenuEconomy>("Scene"); }
game::Achievements& Cups() { return *engine::FindComponent<game::Achievements>("Scene"); }

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"menu", [](game::MenuController&) {}},
      {"settings", [](game::MenuController& m) { m.SettingsMenuIn(); }},
      {"hard bots' level lock",
       [](game::MenuController& m) {
         m.SettingsMenuIn();
         m.changeBotModeStatus(engine::Find("hardText"));
       }},
      {"language", [](game::MenuController& m) { m.inFirstLanguageOpen(); }},
      {"date of birth", [](game::MenuController& m) { m.selectAgeSetOpen(); }},
      {"privacy", [](game::MenuController& m) { m.setPrivacyPolicyPanelOpen(); }},
      {"rate us",
       [](game::MenuController& m) {
         engine::prefs().setInt("rateUs_Call", 0);
         m.rateUsPanelOpen();
       }},
      {"cross-promotion",
       [](game::MenuController& m) {
         engine::prefs().setInt("adsBrambleduck", 3);
         m.adsBrambleduckPanelIn();
       }},
      {"hats tutorial", [](game::MenuController& m) { m.spcToCustNumExecute(); }},
      {"player count",
       [](game::MenuController& m) {
         // The tile's name is the game id, so this picks game 5 before the panel asks for its
         // player count.
         m.selectGame(engine::Find("5"));
         m.PlayerCountPanelOpen();
       }},
      {"online play", [](game::MenuController& m) { m.openMultiUI(); }},
      {"game information", [](game::MenuController& m) { m.infoAboutGamePanelOpen(nullptr); }},
      {"removal of adverts", [](game::MenuController& m) { m.removeAdsPanelIn(); }},
      {"get gold", [](game::MenuController&) { Economy().inGoldPanelOpen(); }},
      {"experience", [](game::MenuController&) { Economy().inXpPanelOpen(); }},
      {"level", [](game::MenuController&) { Economy().levelExpandedPanelOpen(); }},
      {"cup shelf", [](game::MenuController&) { Economy().openCupsModeScreen(); }},
      {"an unearned cup",
       [](game::MenuController&) {
         Economy().openCupsModeScreen();
         Cups().cupTapped("Cup_1BB");
       }},
      {"the shelf's last page",
       [](game::MenuController&) {
         Economy().openCupsModeScreen();
         for (int k = 0; k < 9; ++k) Cups().nextPageMode();
       }},
  };
  return screens;
}

class MenuScreens : public MenuTest, public ::testing::WithParamInterface<std::tuple<std::size_t, WindowSize>> {};

TEST_P(MenuScreens, ThePlayerCanReadAndClickEveryControl) {
  const Screen& screen = Screens()[std::get<0>(GetParam())];
  const WindowSize size = std::get<1>(GetParam());
  // The size is set before the menu is opened, so the scene starts up with it in force.
  eng().app().setScreenSize(size.width, size.height);
  ASSERT_NE(open(), nullptr);
  seconds(0.5);
  screen.open(*mc_);
  seconds(1.0);
  std::ostringstream out;
  app::Runner runner(eng(), out);
  std::string listed;
  // The findings are joined into one string so that a failure prints the whole list at once; an
  // empty string is a pass.
  for (const std::string& line : runner.checkScreen()) listed += "  " + line + "\n";
  EXPECT_EQ(listed, "") << screen.name << " at " << size.width << "x" << size.height;
}

// Nineteen screens at three sizes give 57 tests. The range follows the table's size, so a new
// entry is picked up here by itself.
INSTANTIATE_TEST_SUITE_P(WindowSizes, MenuScreens,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Screens().size()),
                                            ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080},
                                                              WindowSize{1024, 768})),
                         [](const auto& info) {
                           std::string name = Screens()[std::get<0>(info.param)].name;
                           // Test names may hold only letters, digits and underscores: "hard bots'
                           // level lock" at the first size becomes
                           // "hard_bots__level_lock_1280x720". The cast keeps a negative char out
                           // of isalnum.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           const WindowSize s = std::get<1>(info.param);
                           return name + "_" + std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
