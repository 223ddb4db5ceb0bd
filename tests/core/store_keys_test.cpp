// The table of the store's keys: the stored names never change (saved data names them), each name
// is one row, and a key reads and writes the store under its stored name.
#include "core/store_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/wallet.h"
#include "support/engine_fixture.h"

namespace {

using game::StoreKind;

class StoreKeys : public testing_support::EngineTest {
 protected:
  engine::Preferences& prefs() { return eng().prefs(); }
};

TEST_F(StoreKeys, TheStoredNamesAndKindsStandAsSavedDataNamesThem) {
  struct Case {
    const char* name;
    StoreKind kind;
  };
  const Case cases[] = {
      {"currentGold_", StoreKind::Int},
      {"gameType", StoreKind::Text},
      {"playerCount", StoreKind::Int},
      {"menuFirstRunIcinBirKezCalisanPref", StoreKind::Int},
      {"ver_1_0_1", StoreKind::Int},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const game::StoreKeyRow* row = game::FindStoreKey(c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, c.kind);
    EXPECT_FALSE(row->holds.empty());
  }
  EXPECT_EQ(game::keys::kGold.name, "currentGold_");
  EXPECT_EQ(game::Wallet::kKey, game::keys::kGold.name);  // the wallet owns the table's gold key
  EXPECT_EQ(game::FindStoreKey("currentgold_"), nullptr);  // names are exact
  EXPECT_EQ(game::FindStoreKey(""), nullptr);

  std::set<std::string_view> names;
  for (const game::StoreKeyRow& row : game::StoreKeys()) EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

TEST_F(StoreKeys, AKeyReadsAndWritesUnderItsStoredName) {
  // Absent: the table's value.
  EXPECT_EQ(game::keys::kPlayerCount.get(), 0);
  EXPECT_EQ(game::keys::kGameType.get(), "");
  EXPECT_EQ(game::keys::kGameType.view(), "");

  game::keys::kPlayerCount.set(3);
  game::keys::kGameType.set("Tanks");
  EXPECT_EQ(prefs().getInt("playerCount"), 3);
  EXPECT_EQ(prefs().getString("gameType"), "Tanks");

  prefs().setString("gameType", "Derby");  // what older code or saved data wrote
  EXPECT_EQ(game::keys::kGameType.view(), "Derby");
  prefs().setInt("menuFirstRunIcinBirKezCalisanPref", 1);
  EXPECT_EQ(game::keys::kMenuFirstRun.get(prefs()), 1);
  EXPECT_EQ(game::keys::kFirstStep.get(prefs()), 0);

  game::Wallet::add(40, "a test");
  EXPECT_EQ(prefs().getInt("currentGold_"), 40);
  EXPECT_EQ(game::keys::kGold.get(), 40);
}

}  // namespace
