// The real menu scene for the menu's tests: loaded and started, with helpers for scaled time, the
// Back key and look-ups by name.
#pragma once

#include <gtest/gtest.h>

#include "menu/menu_controller.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "progression/daily_rewards.h"
#include "support/engine_fixture.h"

namespace menu_test {

using game::MenuController;

class MenuTest : public testing_support::EngineTest {
 protected:
  engine::Preferences& prefs() { return eng().prefs(); }
  // Loads the menu and runs its start.
  MenuController* open() {
    // Today's daily reward counts as claimed (a test that sets the key keeps its value), and the
    // calendar, which opens by itself at the start of the game, is closed as a player would, so the menu's own
    // panels can open (the daily screen's tests open it).
    if (!prefs().hasKey("LastRewardTime")) prefs().setString("LastRewardTime", engine::FormatRoundTrip(engine::DeviceNow()));
    EXPECT_TRUE(eng().scenes().loadNow("Menu"));
    frames(1);
    if (auto* daily = engine::FindComponent<game::DailyRewardsInterface>("DailyRewards"))
      if (daily->canvas && daily->canvas->activeSelf()) daily->closeClicked();
    mc_ = engine::FindComponent<MenuController>("Scene");
    return mc_;
  }
  void seconds(double s) {
    const double end = eng().time().time() + s;
    while (eng().time().time() < end) frames(1);
  }
  void back() {
    eng().input().pressKey(engine::kBackKey);
    frames(1);
  }
  engine::GameObject* find(const char* name) { return engine::Find(name); }
  MenuController* mc_ = nullptr;
};

}  // namespace menu_test
