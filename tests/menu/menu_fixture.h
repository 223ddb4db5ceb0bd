// The real menu scene for the menu's tests: loaded and started, with helpers for scaled time, the
// Back key and look-ups by name.
#pragma once

#include <gtest/gtest.h>

#include "menu/menu_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "support/engine_fixture.h"

namespace menu_test {

using game::MenuController;

class MenuTest : public testing_support::EngineTest {
 protected:
  engine::Preferences& prefs() { return eng().prefs(); }
  // Loads the menu and runs its start.
  MenuController* open() {
    EXPECT_TRUE(eng().scenes().loadNow("Menu"));
    frames(1);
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
