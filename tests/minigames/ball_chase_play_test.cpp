// How the chase and ball bots play against one idle human (Blue never touches the screen), over
// fixed seeds: every match reaches its decided end at every difficulty, and the idle human loses
// most of them.
#include <gtest/gtest.h>

#include <cstdio>

#include "harness/whole_match.h"
#include "support/party_scene.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 2;  // the sanitizer build checks the road, not the figures
#else
constexpr int kSeeds = 6;
#endif

class BallChasePlay : public ::testing::TestWithParam<const char*> {};

TEST_P(BallChasePlay, BotsBeatAnIdleHumanAtEveryDifficulty) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    const auto outcomes = whole_match::PlaySeeds(GetParam(), difficulty, kSeeds);
    const whole_match::Figures f = whole_match::Summarise(outcomes);
    for (const auto& o : outcomes)
      std::printf("%s d%d: %s after %.1f s\n", GetParam(), difficulty, o.result.c_str(), o.playSeconds());
    EXPECT_EQ(f.ended, f.matches);
    if (kSeeds < 6) continue;  // too few matches for the figures
    EXPECT_LE(f.humanWins * 3, f.matches) << "at most a third of " << f.matches;
    // The rest the bots win, or draw among themselves (level top scores).
    EXPECT_GE(2 * (f.matches - f.humanWins - f.draws), f.matches) << "the bots win at least half of " << f.matches;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, BallChasePlay, ::testing::Values("Chicken", "Basketball", "Soccer", "Hockey"));

// A chicken caught in a physics step goes at the end of that frame; until then neither its idle
// pass nor a later step's edge push starts a routine on it. These matches each caught one so.
TEST(ChickenPlay, ACaughtChickenStartsNoRoutineInItsLastFrame) {
  const struct {
    int difficulty;
    std::uint64_t seed;
  } matches[] = {{0, 15}, {1, 9}, {2, 2}, {2, 7}};
  for (const auto& m : matches) {
    SCOPED_TRACE("difficulty " + std::to_string(m.difficulty) + " seed " + std::to_string(m.seed));
    engine::Engine eng;
    const whole_match::Outcome o = whole_match::Play(eng, party_match::PartySetup("Chicken", 1, m.difficulty, m.seed));
    ASSERT_TRUE(o.ended);
    for (const auto& line : eng.log().lines())
      EXPECT_FALSE(line.level == engine::Log::Level::Error && line.text.find("routine") != std::string::npos)
          << line.text;
  }
}

}  // namespace
