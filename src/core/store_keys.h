// The keys of the preferences store that more than one part of the game reads or writes, each with
// its kind, the value a read gives while it is absent and what it holds. Code reads and writes
// these keys through their entries (`keys::kGameType.get()`), never through a spelled-out name;
// the names are the stored ones and never change, since saved data names them.
//
// The player's gold has one owner: only `Wallet` (core/wallet.h) changes `keys::kGold`; everyone
// else reads it through `Wallet::balance()`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

enum class StoreKind : unsigned char { Int, Text };

// An integer key.
struct IntKey {
  std::string_view name;
  std::int32_t absent = 0;  // what a read gives while the key is absent
  std::string_view holds;

  std::int32_t get(const engine::Preferences& p = engine::prefs()) const { return p.getInt(name, absent); }
  void set(std::int32_t value, engine::Preferences& p = engine::prefs()) const { p.setInt(name, value); }
};

// A text key.
struct TextKey {
  std::string_view name;
  std::string_view absent;  // what a read gives while the key is absent
  std::string_view holds;

  std::string get(const engine::Preferences& p = engine::prefs()) const { return p.getString(name, absent); }
  // The stored text without a copy; valid until the key is written again.
  std::string_view view(const engine::Preferences& p = engine::prefs()) const { return p.getStringView(name, absent); }
  void set(std::string_view value, engine::Preferences& p = engine::prefs()) const { p.setString(name, value); }
};

namespace keys {

inline constexpr IntKey kGold{"currentGold_", 0, "the player's gold, 0 and up; changed only by Wallet"};
inline constexpr TextKey kGameType{
    "gameType", "",
    "the name of the game type the next or running match plays (\"Sumos\"; \"PartyAdventure\" on the board)"};
inline constexpr IntKey kPlayerCount{"playerCount", 0, "the local players of the next or running match, 1..4"};
inline constexpr IntKey kMenuFirstRun{
    "menuFirstRunIcinBirKezCalisanPref", 0, "1 once the menu's first run has written the defaults of every key"};
inline constexpr IntKey kFirstStep{"ver_1_0_1", 0,
                                   "1 once the first of the menu's version steps has written its keys"};

}  // namespace keys

// One row of the table: a key's name, kind, the value a read gives while it is absent (the one of
// its kind) and what it holds.
struct StoreKeyRow {
  std::string_view name;
  StoreKind kind = StoreKind::Int;
  std::int32_t absentInt = 0;
  std::string_view absentText;
  std::string_view holds;
};

// Every key above, one row a key.
const std::array<StoreKeyRow, 5>& StoreKeys();
// The row of a stored name; nullptr for a name the table does not hold.
const StoreKeyRow* FindStoreKey(std::string_view name);

}  // namespace game
