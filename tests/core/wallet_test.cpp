// The wallet: adds saturate at the int limit with a log line, a spend never takes the balance
// below 0, and nothing but "currentGold_" is written.
#include "core/wallet.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/engine_fixture.h"

namespace {

using game::Wallet;

constexpr int kFull = std::numeric_limits<int>::max();

class WalletTest : public testing_support::EngineTest {
 protected:
  engine::Preferences& prefs() { return eng().prefs(); }
  int stored() { return prefs().getInt("currentGold_"); }
};

TEST_F(WalletTest, AddsAndSaturatesAtTheLimit) {
  struct Case {
    int start;
    int amount;
    int after;
    bool cut;  // a line names the gold that did not fit
  };
  const Case cases[] = {
      {0, 50, 50, false},
      {100, 0, 100, false},
      {kFull - 10, 10, kFull, false},
      {2147483640, 25, kFull, true},  // a match's coins on a nearly full wallet
      {kFull, 1, kFull, true},
      {kFull, kFull, kFull, true},
      {-2147483631, 40, 40, false},  // a balance an older build let wrap counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.amount));
    log().clear();
    prefs().setInt("currentGold_", c.start);
    EXPECT_EQ(Wallet::add(c.amount, "a test grant"), c.after);
    EXPECT_EQ(stored(), c.after);
    EXPECT_EQ(Wallet::balance(), c.after);
    EXPECT_EQ(log().contains("the wallet is full"), c.cut);
    if (c.cut) {
      EXPECT_TRUE(log().contains("of a test grant is not added"));
    }
    EXPECT_FALSE(log().containsError(""));
  }
}

TEST_F(WalletTest, SpendsOnlyWhatTheBalanceHolds) {
  struct Case {
    int start;
    int price;
    bool paid;
    int after;
  };
  const Case cases[] = {
      {100, 100, true, 0}, {100, 40, true, 60}, {100, 101, false, 100}, {0, 0, true, 0},
      {0, 1, false, 0},    {kFull, kFull, true, 0}, {-5, 1, false, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " - " + std::to_string(c.price));
    prefs().setInt("currentGold_", c.start);
    EXPECT_EQ(Wallet::spend(c.price), c.paid);
    EXPECT_EQ(stored(), c.after);
  }
}

TEST_F(WalletTest, RefusesNegativeAmountsAndReadsAnAbsentKeyAsZero) {
  EXPECT_EQ(Wallet::balance(), 0);
  EXPECT_FALSE(prefs().hasKey("currentGold_"));
  EXPECT_TRUE(Wallet::spend(0));
  prefs().setInt("currentGold_", 10);
  EXPECT_FALSE(Wallet::spend(-5));
  EXPECT_TRUE(log().containsError("a price of -5 is refused"));
  EXPECT_EQ(Wallet::add(-5, "a bad grant"), 10);
  EXPECT_TRUE(log().containsError("a bad grant would add -5"));
  EXPECT_EQ(stored(), 10);
  prefs().setInt("currentGold_", -3);
  EXPECT_EQ(Wallet::balance(), 0);
}

}  // namespace
