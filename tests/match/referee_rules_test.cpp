#include "match/referee_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace game::rules;
using Result = std::optional<std::string_view>;

TEST(RefereeRules, HighestScoreAmongTheSlotsInPlay) {
  struct Case {
    Scores scores;
    int players;
    Result winner;
  } cases[] = {
      {{3, 3, 9, 9}, 2, "Draw"},                                     // slots 3 and 4 are not in play
      {{2, 5, 5, 1}, 1, "Draw"},                                     // one human: the bots count, and two share the top
      {{-2, -1, -3, -4}, 4, "Red"},                                  // negative scores compare as numbers
      {{0, 0, 0, 0}, 4, "Draw"},       {{1, 1, 1, 3}, 1, "Yellow"},  // a bot can win
      {{2, 2, 1, 7}, 3, "Draw"},                                     // slot 4 is ignored with three players
      {{4, 1, 2, 9}, 3, "Blue"},       {{1, 0, 0, 0}, 0, std::nullopt},  // nobody in play: no result
      {{1, 0, 0, 0}, 5, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HighestScore(c.scores, c.players), c.winner)
        << c.scores[0] << "," << c.scores[1] << "," << c.scores[2] << "," << c.scores[3] << " with " << c.players;
}

TEST(RefereeRules, TwoTeams) {
  for (int players = 1; players <= 4; ++players) {
    EXPECT_EQ(TwoTeams(2, 1, players), "Blue");
    EXPECT_EQ(TwoTeams(1, 2, players), "Red");
    EXPECT_EQ(TwoTeams(1, 1, players), "Draw");
  }
  // A count outside 1 to 4 has no slot in play, so no result.
  for (int players : {0, 5, -1}) EXPECT_EQ(TwoTeams(2, 1, players), std::nullopt) << players;
}

TEST(RefereeRules, LastAliveOrDrawAtTimeOut) {
  struct Case {
    Alive alive;
    int players;
    Result winner;
  } cases[] = {
      {{false, false, true, true}, 2, "Draw"},  // both out
      {{true, true, false, false}, 2, "Draw"},  // both in
      {{false, true, false, false}, 2, "Red"},
      {{false, false, false, true}, 3, "Draw"},  // only Yellow, who is not in play
      {{true, false, false, false}, 4, "Blue"},
      {{false, true, true, false}, 1, "Draw"},
      {{true, false, false, false}, 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LastAliveOrDraw(c.alive, c.players), c.winner) << c.players;
}

TEST(RefereeRules, LastStandingEachFrame) {
  struct Case {
    Alive alive;
    int players;
    NobodyLeft nobody;
    Result winner;
  } cases[] = {
      {{false, true, false, false}, 2, NobodyLeft::NoDecision, "Red"},
      {{true, false, false, false}, 2, NobodyLeft::NoDecision, "Blue"},
      {{true, true, false, false}, 2, NobodyLeft::NoDecision, std::nullopt},
      // Both out in the same frame: nobody is left to win (a dead Red does not win).
      {{false, false, false, false}, 2, NobodyLeft::NoDecision, "Draw"},
      {{false, true, false, true}, 1, NobodyLeft::NoDecision, std::nullopt},  // two bots still in
      {{false, false, false, true}, 1, NobodyLeft::NoDecision, "Yellow"},
      {{false, false, false, false}, 1, NobodyLeft::NoDecision, std::nullopt},  // the timer decides
      {{false, false, false, false}, 1, NobodyLeft::Draw, "Draw"},
      {{false, false, true, true}, 3, NobodyLeft::NoDecision, "Green"},  // slot 4 is not looked at
      {{false, false, false, true}, 3, NobodyLeft::NoDecision, std::nullopt},
      {{false, false, false, true}, 3, NobodyLeft::Draw, "Draw"},
      {{false, false, true, false}, 4, NobodyLeft::NoDecision, "Green"},
      {{true, false, false, false}, 7, NobodyLeft::Draw, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LastStanding(c.alive, c.players, c.nobody), c.winner) << c.players;
}

TEST(RefereeRules, SoleSlotAtAScore) {
  EXPECT_EQ(SoleSlotAt({3, 4, 0, 0}, 4), 1);
  EXPECT_EQ(SoleSlotAt({4, 4, 0, 0}, 4), std::nullopt);  // two at the win score: nobody
  EXPECT_EQ(SoleSlotAt({3, 5, 0, 0}, 4), std::nullopt);  // equality, not "at least"
  EXPECT_EQ(SoleSlotAt({0, 0, 0, 1}, 1), 3);
}

}  // namespace
