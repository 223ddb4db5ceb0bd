// How the ball game's bot plays against an idle human (blue never presses), measured over a fixed
// set of seeds on real physics: the matches reach their fifth goal and the bot wins most of them.
#include <gtest/gtest.h>

#include "harness/ball_match.h"

namespace {

TEST(BallGamePlay, TheBotBeatsAnIdleHumanInMostMatches) {
  int ended = 0, humanWins = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    ball_match::Outcome o = ball_match::Play(seed, false, 1200);
    ended += o.ended;
    humanWins += o.ended && o.blue == 5;
    EXPECT_TRUE(o.ended) << "seed " << seed << " stood at " << o.blue << ":" << o.red;
  }
  EXPECT_EQ(ended, 6);
  EXPECT_LE(humanWins, 2) << "the idle human won " << humanWins << " of 6";
}

}  // namespace
