// The "BallGame" scene driven through its controls: taps by control name, the Back key, scaled
// seconds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui_text.h"
#include "platform/ui_widget.h"

namespace ball_menu_test {

class BallMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineOptions o;
    o.seed = 3;
    eng_ = std::make_unique<engine::Engine>(o);
  }
  void load(bool dailyDone = true) {
    // Most tests start after the first start's daily panel.
    if (dailyDone) prefs().setInt("ballGameFirstOpenIcinBirKezCalisanPref", 1);
    ASSERT_TRUE(eng_->scenes().loadNow("BallGame"));
    frames(2);
    ms = engine::FindComponent<game::MainScript>("MainObj");
    menu = engine::FindComponent<game::MainMenuScript>("MainMenuButtonsPanel");
    ASSERT_NE(ms, nullptr);
    ASSERT_NE(menu, nullptr);
    seconds(0.5);  // the start-up has put the settings panel away
  }
  engine::Preferences& prefs() { return eng_->prefs(); }
  void frames(int n) { eng_->runFrames(n); }
  // Runs `s` seconds of scaled time (at least one frame).
  void seconds(double s) {
    const double until = eng_->time().time() + s;
    do frames(1);
    while (eng_->time().time() < until - 1e-9);
  }
  // Taps the active control of that name; false (with the reason) when it cannot be tapped.
  ::testing::AssertionResult tap(const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    if (!o) return ::testing::AssertionFailure() << "no active control \"" << name << "\"";
    const std::string blocker = engine::Input::tapBlocker(*o);
    if (!blocker.empty()) return ::testing::AssertionFailure() << name << ": " << blocker;
    eng_->input().queueTap(o);
    frames(1);
    return ::testing::AssertionSuccess();
  }
  void back() {
    eng_->input().pressKey(engine::kBackKey);
    frames(2);
  }
  bool active(const std::string& name) { return engine::Find(name) != nullptr; }
  std::string text(const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  int errors() const {
    int n = 0;
    for (const auto& l : eng_->log().lines())
      n += l.level == engine::Log::Level::Error && l.text.rfind("prefs:", 0) != 0;
    return n;
  }
  std::string errorLines() const {
    std::string out;
    for (const auto& l : eng_->log().lines())
      if (l.level == engine::Log::Level::Error) out += l.text + "\n";
    return out;
  }

  std::unique_ptr<engine::Engine> eng_;
  game::MainScript* ms = nullptr;
  game::MainMenuScript* menu = nullptr;
};

}  // namespace ball_menu_test
