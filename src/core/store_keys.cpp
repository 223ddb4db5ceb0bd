/*
 * Gathers the typed keys into one constant table that can be listed whole or searched by stored
 * name.
 */
#include "core/store_keys.h"

namespace game {
namespace {

// Each overload fills the absent value of its own kind and leaves the other at 0 or empty.
constexpr StoreKeyRow Row(const IntKey& k) { return {k.name, StoreKind::Int, k.absent, {}, k.holds}; }
constexpr StoreKeyRow Row(const TextKey& k) { return {k.name, StoreKind::Text, 0, k.absent, k.holds}; }

// A new key needs a row here and a larger array size, or FindStoreKey returns nullptr for it.
constexpr std::array<StoreKeyRow, 5> kRows{
    Row(keys::kGold),         Row(keys::kGameType), Row(keys::kPlayerCount),
    Row(keys::kMenuFirstRun), Row(keys::kFirstStep),
};

}  // namespace

const std::array<StoreKeyRow, 5>& StoreKeys() { return kRows; }

const StoreKeyRow* FindStoreKey(std::string_view name) {
  for (const StoreKeyRow& row : kRows)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace game
