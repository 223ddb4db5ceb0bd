// A small menu scene of the shop kit for the tests of the match settings, the maps, the economy,
// the pickers and the mode components: "Scene" with a stand-in of the menu's controller (its
// flags by name), under a UI root "2D UI". It is loaded as the menu (build index 0) so that the
// menu's level displays follow.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "cosmetics/customization.h"
#include "progression/level.h"
#include "menu/match_settings.h"
#include "core/menu_link.h"
#include "platform/audio.h"
#include "platform/scene_manager.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "progression/menu_economy.h"
#include "progression/tournament_mode.h"
#include "scenes/menu_shop_kit.h"
#include "support/engine_fixture.h"

namespace menu_shop_test {

class MenuShopTest : public testing_support::EngineTest {
 protected:
  MenuShopTest() {
    if (const engine::SceneList::Entry* menu = engine::SceneList::find(0)) saved_ = *menu;
  }
  ~MenuShopTest() override {
    if (!saved_.name.empty()) engine::SceneList::add(saved_.name, 0, saved_.builder);
  }

  // Builds the kit as scene 0 and runs its first frame; `before` runs on the preferences first.
  void load(std::function<void()> before = {}) {
    if (before) before();
    std::string name = saved_.name.empty() ? "MenuShopTestScene" : saved_.name;
    engine::SceneList::add(name, 0, [this] {
      engine::GameObject* scene = engine::CreateObject("Scene");
      stand_ = scene->AddComponent<game::MenuStandIn>();
      kit_ = scenes::OpenMenuShopKit(scene);
      scenes::BuildMenuShop(kit_);
      if (extra_) extra_(kit_);
    });
    ASSERT_TRUE(eng().scenes().loadNow(name));
    frames(1);
  }

  engine::Preferences& prefs() { return engine::prefs(); }
  game::MenuStandIn& menu() { return *stand_; }
  bool& flag(const char* name) { return *stand_->menuFlag(name); }
  template <class C>
  C& on() {
    return *kit_.scene->GetComponent<C>();
  }
  game::MenuMatchSettings& settings() { return on<game::MenuMatchSettings>(); }
  game::MenuEconomy& economy() { return on<game::MenuEconomy>(); }
  game::Customization& picker() { return on<game::Customization>(); }

  engine::GameObject* find(const std::string& name) { return engine::Find(name); }
  bool active(const std::string& name) {
    engine::GameObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  std::string text(engine::GameObject* o) {
    auto* l = o ? o->GetComponentInChildren<engine::Label>(true) : nullptr;
    return l ? l->text() : "<no label>";
  }
  // How often `clip` was played.
  int heard(const std::string& clip) {
    const auto& plays = engine::audio().plays();
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.clip == clip; }));
  }
  // Runs frames until `seconds` of scaled time have passed.
  void seconds(double s) {
    double end = engine::time().time() + s;
    for (int i = 0; i < 100000 && engine::time().time() < end - 1e-9; ++i) frames(1);
  }

  scenes::MenuShopKit kit_;
  // More of the menu built with the kit (a test's own screens).
  std::function<void(scenes::MenuShopKit&)> extra_;
  game::MenuStandIn* stand_ = nullptr;
  engine::SceneList::Entry saved_;
};

}  // namespace menu_shop_test
