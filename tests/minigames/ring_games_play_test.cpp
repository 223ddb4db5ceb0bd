// How the ring games play against one idle human (Blue never touches the screen), over the fixed
// seeds of the ring-games benchmark, at the normal and the hard difficulty: the idle human wins at
// most a third of the matches and the bots win more than the human does; a RunAway match lasts
// well beyond its first seconds.
#include <gtest/gtest.h>

#include <string>

#include "harness/whole_match.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 3;  // the sanitizer build checks the road, not the figures
#else
constexpr int kSeeds = 12;
#endif

struct Case {
  const char* game;
  int difficulty;
  double minMedianSeconds;  // of play, from GO to the end (0: no bound)
};

TEST(RingGamesPlay, BotsBeatAnIdleHumanMostOfTheTime) {
  const Case cases[] = {{"Sumos", 1, 0.0},   {"Sumos", 2, 0.0},    {"KnockOut", 1, 0.0},
                        {"KnockOut", 2, 0.0}, {"RunAway", 1, 15.0}, {"RunAway", 2, 15.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " at difficulty " + std::to_string(c.difficulty));
    const whole_match::Figures f = whole_match::Summarise(whole_match::PlaySeeds(c.game, c.difficulty, kSeeds));
    EXPECT_EQ(f.ended, f.matches);
    if (c.minMedianSeconds > 0) {
      EXPECT_GT(f.shortestPlaySeconds, 5.0);
    }
    if (kSeeds < 12) continue;
    const int botWins = f.matches - f.humanWins - f.draws;
    EXPECT_LE(f.humanWins, f.matches / 3);
    EXPECT_GT(botWins, f.humanWins);
    EXPECT_GT(f.medianPlaySeconds, c.minMedianSeconds);
  }
}

}  // namespace
