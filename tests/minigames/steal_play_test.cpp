// How the steal-family bots play against one idle human (Blue never touches the screen), over fixed
// seeds: every match of every steal type reaches its decided end, and the idle human wins none
// (Steal) or few (ZombieRun, where the last one not caught wins) of them.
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

TEST(StealPlay, ZombiesCatchAnIdleHumanMostOfTheTime) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    const whole_match::Figures f = whole_match::Summarise(whole_match::PlaySeeds("ZombieRun", difficulty, kSeeds));
    EXPECT_EQ(f.ended, f.matches);
    EXPECT_LE(f.humanWins * 3, f.matches) << "at most a third of " << f.matches;
  }
}

TEST(StealPlay, EveryStealSceneReachesADecidedEndWithBots) {
  for (const char* game : {"Street", "Camping", "WreckedShip", "Seed", "PopABalloon", "GiftPack", "Restaurant",
                           "Tractor"}) {
    SCOPED_TRACE(game);
    whole_match::Setup s;
    s.game = game;
    s.difficulty = 2;
    const whole_match::Outcome o = whole_match::Play(s);
    EXPECT_TRUE(o.ended);
    EXPECT_NE(o.result, "Blue") << "the idle human";
  }
}

}  // namespace

namespace {

// Every steal type (RugbyRun through its scene's test mode): against three hard bots the idle human
// loses most matches, and at every difficulty each match reaches its decided end.
TEST(StealPlay, HardBotsWinMostMatchesOfEveryStealType) {
  for (const char* game : {"Steal", "Street", "GiftPack", "RugbyRun", "Camping", "PopABalloon", "WreckedShip", "Seed",
                           "Tractor", "Restaurant", "ZombieRun"}) {
    SCOPED_TRACE(game);
    const whole_match::Figures hard = whole_match::Summarise(whole_match::PlaySeeds(game, 2, kSeeds));
    EXPECT_EQ(hard.ended, hard.matches);
    const int botWins = hard.matches - hard.humanWins - hard.draws;
    EXPECT_GT(botWins * 2, hard.matches) << "bots win " << botWins << " of " << hard.matches;
    EXPECT_LE(hard.humanWins * 3, hard.matches) << "the idle human wins " << hard.humanWins;
    for (int difficulty : {0, 1}) {
      SCOPED_TRACE(difficulty);
      const whole_match::Figures f = whole_match::Summarise(whole_match::PlaySeeds(game, difficulty, 2));
      EXPECT_EQ(f.ended, f.matches);
    }
  }
}

}  // namespace
