// How the Steal bots play against one idle human (Blue never touches the screen), over fixed
// seeds: every match reaches its decided end, and the idle human wins none of them.
#include <gtest/gtest.h>

#include "whole_match.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 2;  // the sanitizer build checks the road, not the figures
#else
constexpr int kSeeds = 6;
#endif

TEST(StealPlay, BotsBeatAnIdleHumanAtEveryDifficulty) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    const whole_match::Figures f = whole_match::Summarise(whole_match::PlaySeeds("Steal", difficulty, kSeeds));
    EXPECT_EQ(f.ended, f.matches);
    EXPECT_EQ(f.humanWins, 0) << "of " << f.matches;
  }
}

}  // namespace
