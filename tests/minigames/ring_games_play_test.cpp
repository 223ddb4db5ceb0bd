// How the ring games play against one idle human (Blue never touches the screen), over the fixed
// seeds of the ring-games benchmark: in Sumos (normal and hard) and KnockOut (hard) the idle human
// wins at most a third of the matches; a RunAway match lasts well beyond its first seconds.
#include <gtest/gtest.h>

#include "whole_match.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 3;  // the sanitizer build checks the road, not the figures
#else
constexpr int kSeeds = 12;
#endif

whole_match::Figures PlaySeeds(const char* game, int difficulty) {
  return whole_match::Summarise(whole_match::PlaySeeds(game, difficulty, kSeeds));
}

TEST(RingGamesPlay, SumosBotsBeatAnIdleHumanMostOfTheTime) {
  for (int difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    const whole_match::Figures f = PlaySeeds("Sumos", difficulty);
    EXPECT_EQ(f.ended, f.matches);
    if (kSeeds == 12) {
      EXPECT_LE(f.humanWins, 4) << "of " << f.matches;
    }
  }
}

TEST(RingGamesPlay, HardKnockOutBotsGoForTheIdleHuman) {
  const whole_match::Figures f = PlaySeeds("KnockOut", 2);
  EXPECT_EQ(f.ended, f.matches);
  if (kSeeds == 12) {
    EXPECT_LE(f.humanWins, 4) << "of " << f.matches;
  }
}

TEST(RingGamesPlay, RunAwayMatchesLastWellBeyondTheirFirstSeconds) {
  for (int difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    const whole_match::Figures f = PlaySeeds("RunAway", difficulty);
    EXPECT_EQ(f.ended, f.matches);
    if (kSeeds == 12) {
      EXPECT_GT(f.medianPlaySeconds, 15.0);
    }
    EXPECT_GT(f.shortestPlaySeconds, 5.0);
  }
}

}  // namespace
