// How the vehicle games play against one idle human (Blue never touches the screen), over fixed
// seeds and every difficulty: each match ends decided within its clock, and the bots win most.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "support/party_scene.h"

namespace {

constexpr int kSeeds = party_match::kPlaySeeds;

TEST(VehiclesPlay, EachGameEndsDecidedAndTheIdleHumanLosesToHardBots) {
  // Each game's clock in real seconds (the matches run at a time scale of 1.4).
  const std::pair<const char*, double> games[] = {{"MotoCross", 120}, {"MonsterTrucks", 90}, {"Derby", 120}};
  for (const auto& [game, clock] : games)
    for (int difficulty : {0, 1, 2}) {
      SCOPED_TRACE(std::string(game) + " at difficulty " + std::to_string(difficulty));
      const whole_match::Figures f =
          whole_match::Summarise(whole_match::PlaySeeds(party_match::PartySetup(game, 1, difficulty, 1, 200.0), kSeeds));
      const std::string tally = f.tally();
      EXPECT_EQ(f.ended, kSeeds) << tally;
      EXPECT_LT(f.longestScaledSeconds, (clock + 5.0) * 1.4) << tally;
      if (difficulty == 2) {
        EXPECT_LE(f.humanWins + f.draws, kSeeds / 4) << tally;
      }
    }
}

// The end of one match: its outcome and where every body came to rest, bit for bit.
struct MatchEnd {
  whole_match::Outcome outcome;
  std::vector<engine::Vector3> bodies;
  bool operator==(const MatchEnd& o) const {
    return outcome.ended == o.outcome.ended && outcome.result == o.outcome.result && outcome.entry == o.outcome.entry &&
           outcome.frames == o.outcome.frames && bodies.size() == o.bodies.size() &&
           (bodies.empty() || std::memcmp(bodies.data(), o.bodies.data(), bodies.size() * sizeof(engine::Vector3)) == 0);
  }
};

MatchEnd PlayToTheEnd(const std::string& game, std::uint64_t seed) {
  engine::Engine eng;
  MatchEnd end;
  end.outcome = whole_match::Play(eng, party_match::PartySetup(game, 1, 2, seed));
  for (engine::Rigidbody* rb : eng.world().findObjectsOfType<engine::Rigidbody>()) end.bodies.push_back(rb->position());
  return end;
}

// Each world starts from nothing of the one before (Bullet's pools and solver are shared across a
// process): a match gives the same end whatever was played before it.
TEST(VehiclesPlay, TheSameMatchTwiceGivesTheSameEndWhateverRanBetween) {
  const MatchEnd first = PlayToTheEnd("Derby", 2);
  ASSERT_TRUE(first.outcome.ended);
  ASSERT_FALSE(first.bodies.empty());
  EXPECT_TRUE(PlayToTheEnd("Derby", 2) == first) << "right after it";
  PlayToTheEnd("MonsterTrucks", 5);
  const MatchEnd again = PlayToTheEnd("Derby", 2);
  EXPECT_TRUE(again == first) << "after another game: " << again.outcome.frames << " frames, " << again.outcome.result
                              << " against " << first.outcome.frames << ", " << first.outcome.result;
}

}  // namespace

namespace {

// The hard bots drive alike, so a race goes to the best start lane: the lanes are drawn anew for
// each match, and over the seeds 1 to 12 every bot colour wins some races and none most of them.
TEST(VehiclesPlay, HardBotRacesAreWonByEveryBotColourOverTheSeeds) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer build checks the road, not the figures";
#endif
  for (const char* game : {"MotoCross", "MonsterTrucks"}) {
    std::map<std::string, int> wins;
    for (int seed = 1; seed <= 12; ++seed) {
      engine::Engine eng;
      const whole_match::Outcome o = whole_match::Play(eng, party_match::PartySetup(game, 1, 2, static_cast<std::uint64_t>(seed)));
      ++wins[o.ended ? o.result : "none"];
    }
    std::string tally;
    for (const auto& [r, n] : wins) tally += r + " " + std::to_string(n) + "; ";
    for (const char* colour : {"Red", "Green", "Yellow"}) {
      EXPECT_GE(wins[colour], 2) << game << ": " << tally;
      EXPECT_LE(wins[colour], 6) << game << ": " << tally;
    }
    EXPECT_EQ(wins["Blue"] + wins["Draw"] + wins["none"], 0) << game << ": " << tally;
  }
}

}  // namespace

namespace {

// A whole match with every setting as the menu writes it tells no error: the scenes give the
// vehicles all the lists, sources and animators the controllers use.
TEST(VehiclesPlay, AWholeMatchWithGoodSettingsLogsNoError) {
  for (const char* game : {"MotoCross", "MonsterTrucks", "Derby"})
    for (int players : {1, 2}) {
      engine::Engine eng;
      const whole_match::Outcome o = whole_match::Play(eng, party_match::PartySetup(game, players, 1, 1));
      EXPECT_TRUE(o.ended || players == 2) << game;
      EXPECT_TRUE(o.errors.empty()) << game << " with " << players << " players; first: " << o.errors.front();
    }
}

}  // namespace

// The lap races go on under the slow motion of the result: the losing cars coast over the line,
// and not one of those laps reaches the board.
TEST(VehiclesPlay, TheScoresStandAsTheyWereWhenTheRaceWasDecided) {
  struct Race {
    const char* game;
    game::Family scores;
    int win;
  } races[] = {{"Racing", game::Family::Race, 4},
               {"MotoCross", game::Family::MotoCross, 4},
               {"MonsterTrucks", game::Family::MonsterTrucks, 1}};
  for (const Race& race : races)
    for (std::uint64_t seed : {1, 2}) {
      SCOPED_TRACE(std::string(race.game) + " seed " + std::to_string(seed));
      engine::Engine eng;
      const whole_match::Outcome o = whole_match::Play(eng, party_match::PartySetup(race.game, 1, 1, seed));
      ASSERT_TRUE(o.ended);
      auto* gc = engine::FindComponent<game::GameController>("_Scene");
      ASSERT_NE(gc, nullptr);
      const std::array<int, 4> atTheEnd = gc->scores(race.scores);
      const int winner = o.result == "Blue" ? 0 : o.result == "Red" ? 1 : o.result == "Green" ? 2 : 3;
      EXPECT_EQ(atTheEnd[static_cast<std::size_t>(winner)], race.win) << o.result;
      const double until = eng.time().time() + 40.0;  // the slow motion, the result board and on
      while (eng.time().time() < until) eng.runFrames(1);
      EXPECT_EQ(gc->scores(race.scores), atTheEnd);
      for (int i = 0; i < 4; ++i) {
        if (i == winner) continue;
        EXPECT_LT(gc->scores(race.scores)[static_cast<std::size_t>(i)], race.win) << i;
      }
    }
}
