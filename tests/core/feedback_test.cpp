// The vibrations: by the haptic rule for "currentHaptic_Factor" milliseconds, or the fixed 50 ms;
// both only while "currentSelectedHaptic_Status" is 0.
#include "core/feedback.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

class Feedback : public testing_support::EngineTest {};

TEST_F(Feedback, TheFixedVibrationIs50MsAndFollowsTheHapticSwitch) {
  eng().prefs().setInt("currentHaptic_Factor", 120);
  game::VibrateFixed();
  game::VibrateByHapticRule();
  eng().prefs().setInt("currentSelectedHaptic_Status", 1);
  game::VibrateFixed();
  game::VibrateByHapticRule();
  EXPECT_EQ(eng().app().vibrations(), (std::vector<int>{50, 120}));
}

}  // namespace
