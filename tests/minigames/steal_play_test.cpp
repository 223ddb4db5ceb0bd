// How the steal-family bots play against one idle human (Blue never touches the screen), over fixed
// seeds: every match of every steal type reaches its decided end, and the idle human wins none
// (Steal) or few (ZombieRun, where the last one not caught wins) of them.
#include <gtest/gtest.h>

#include "minigames/steal/steal_controller.h"
#include "support/script_lines.h"
#include "harness/whole_match.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 2;  // the sanitizer build checks the road, not the figures
constexpr bool kFigures = false;
#else
constexpr int kSeeds = 6;
constexpr bool kFigures = true;
#endif
// ZombieRun's matches are short: its figures stand on six seeds in either build.
constexpr int kZombieSeeds = 6;

TEST(StealPlay, BotsBeatAnIdleHumanAtEveryDifficulty) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    const whole_match::Figures f = whole_match::Summarise(whole_match::PlaySeeds("Steal", difficulty, kSeeds));
    EXPECT_EQ(f.ended, f.matches);
    EXPECT_EQ(f.humanWins, 0) << "of " << f.matches;
    // The bots play to win at every difficulty: they do not stand jammed at the money into a
    // level score at the clock.
    const int botWins = f.matches - f.humanWins - f.draws;
    if (kFigures) {
      EXPECT_GE(botWins * 2, f.matches) << "bots win " << botWins << " of " << f.matches;
    }
  }
}

TEST(StealPlay, ZombiesCatchAnIdleHumanMostOfTheTime) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    const whole_match::Figures f =
        whole_match::Summarise(whole_match::PlaySeeds("ZombieRun", difficulty, kZombieSeeds));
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
    if (kFigures) {
      const whole_match::Figures hard = whole_match::Summarise(whole_match::PlaySeeds(game, 2, kSeeds));
      EXPECT_EQ(hard.ended, hard.matches);
      const int botWins = hard.matches - hard.humanWins - hard.draws;
      EXPECT_GT(botWins * 2, hard.matches) << "bots win " << botWins << " of " << hard.matches;
      EXPECT_LE(hard.humanWins * 3, hard.matches) << "the idle human wins " << hard.humanWins;
    }
    for (int difficulty : {0, 1}) {
      SCOPED_TRACE(difficulty);
      const whole_match::Figures f = whole_match::Summarise(whole_match::PlaySeeds(game, difficulty, kFigures ? 2 : 1));
      EXPECT_EQ(f.ended, f.matches);
    }
  }
}

}  // namespace

namespace {

// A Steal match as a script plays it: the menu's carousel tile, one player against three hard bots,
// the whole match with Blue idle, the result panel and back to the menu. The bots carry money to
// their boats and one of them wins; the idle human scores nothing.
TEST(StealPlay, AScriptPlaysAStealMatchFromTheMenuAndBack) {
  for (std::uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    engine::EngineOptions options;
    options.seed = seed;
    engine::Engine eng(options);
    test_support::ScriptLines script(eng);
    ASSERT_TRUE(eng.scenes().loadNow("Menu"));
    for (const char* line : {"frames 5", "pref set int currentSelectedBots_Status 2", "press 9", "wait 1",
                             "tap STARTMATCH_MiniGames", "wait 0.5", "tap selectPlayer_1Button", "wait 1",
                             "tap _1playerStartButton", "until-scene Steal 5"})
      ASSERT_TRUE(script.run(line));
    auto* gc = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(eng.prefs().getInt("playerCount"), 1) << "one human against bots";
    for (int s = 0; s < 150 && !gc->matchEnded(); ++s) ASSERT_TRUE(script.run("wait 1"));
    ASSERT_TRUE(gc->matchEnded());
    EXPECT_NE(gc->matchResult(), "Blue");
    EXPECT_EQ(gc->scores(game::Family::Steal)[0], 0) << "the idle human";
    EXPECT_GT(gc->scores(game::Family::Steal)[1] + gc->scores(game::Family::Steal)[2] + gc->scores(game::Family::Steal)[3], 3) << "the bots deliver";
    for (const char* line : {"wait 6", "tap menuButtonEndGame", "until-scene Menu 5", "pref get playedGameCount"})
      ASSERT_TRUE(script.run(line));
    EXPECT_NE(script.output().find("pref playedGameCount = 1\n"), std::string::npos) << script.output();
  }
}

}  // namespace

namespace {

// A player's dressing rig ("SumoGuy" and its joints) counts as one object: the joints are the player
// kit's, not the arena's.
int ObjectsUnder(engine::Transform* t) {
  int n = 1;
  for (int i = 0; i < t->childCount(); ++i) {
    engine::Transform* child = t->GetChild(i);
    n += child->gameObject()->name() == "SumoGuy" ? 1 : ObjectsUnder(child);
  }
  return n;
}

// Every steal scene lays out its field with its props: between 60 and 150 objects under "Arena"
// (the players, walls, props, sources and traffic templates), the kit's HUD aside.
TEST(StealScenes, EachArenaHoldsItsProps) {
  for (const char* game : {"Steal", "Street", "Camping", "WreckedShip", "Seed", "PopABalloon", "GiftPack", "Restaurant",
                           "Tractor", "ZombieRun", "RugbyRun"}) {
    SCOPED_TRACE(game);
    engine::Engine eng;
    whole_match::Setup s;
    s.game = game;
    whole_match::WriteLaunchKeys(eng.prefs(), s);
    ASSERT_TRUE(eng.scenes().loadNow(game));
    engine::GameObject* arena = engine::Find("Arena");
    ASSERT_NE(arena, nullptr);
    const int objects = ObjectsUnder(arena->transform());
    EXPECT_GE(objects, 60);
    EXPECT_LE(objects, 150);
  }
}

}  // namespace
