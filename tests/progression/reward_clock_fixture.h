// A menu with one reward on the reward clock, the daily calendar or the timed reward, opened at a
// device time of the test's choosing; the clock's world-time services are reset around each test.
#pragma once

#include <functional>

#include "menu/menu_shop_fixture.h"
#include "platform/date_time.h"
#include "progression/reward_clock.h"
#include "scenes/daily_rewards_kit.h"

namespace menu_shop_test {

template <class Reward, Reward* (*Build)(scenes::MenuShopKit&)>
class RewardClockTest : public MenuShopTest {
 protected:
  void SetUp() override { game::CloudClockBuilder::ResetForTests(); }
  void TearDown() override {
    engine::SetDeviceNowForTests(std::nullopt);
    game::CloudClockBuilder::ResetForTests();
  }
  // The menu opens at the device time `when`, `before` changing the store first.
  void open(engine::DateTime when, std::function<void()> before = {}) {
    // A reward set as a singleton outlives scene loads; a test that opens the menu again starts
    // from a fresh one.
    bool had = false;
    for (Reward* old : engine::world().findObjectsOfType<Reward>()) {
      engine::Destroy(old->gameObject());
      had = true;
    }
    if (had) frames(1);
    engine::SetDeviceNowForTests(when);
    extra_ = [this](scenes::MenuShopKit& kit) {
      reward_ = Build(kit);
      if (configure_) configure_(*reward_);
    };
    load(std::move(before));
    frames(1);
  }
  Reward* reward_ = nullptr;
  // Changes the reward's scene values as it is built.
  std::function<void(Reward&)> configure_;
};

}  // namespace menu_shop_test
