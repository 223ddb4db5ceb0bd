/*
 * Reads and changes the stored gold, keeping what it writes between 0 and the largest int. Each
 * call works from the store and keeps no copy, and a negative stored balance is read as 0.
 */
#include "core/wallet.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine.h"

namespace game {
namespace {

constexpr int kFull = std::numeric_limits<int>::max();

}  // namespace

int Wallet::balance() {
  const int stored = keys::kGold.get();
  return stored < 0 ? 0 : stored;
}

int Wallet::add(int amount, std::string_view reason) {
  engine::Preferences& p = engine::prefs();
  const int stored = keys::kGold.get(p);
  if (amount < 0) {
    engine::log().error("gold: " + std::string(reason) + " would add " + std::to_string(amount) + "; refused");
    return balance();
  }
  if (stored < 0)
    engine::log().warning("gold: the stored balance " + std::to_string(stored) + " is below 0; it counts as 0");
  // The sum is taken in 64 bits, as two ints can overflow one. With 2147483600 stored and 100
  // added, `to` is 2147483700, so 53 gold is reported as not added and the balance stops at
  // 2147483647.
  const std::int64_t from = stored < 0 ? 0 : stored;
  std::int64_t to = from + amount;
  if (to > kFull) {
    engine::log().warning("gold: the wallet is full at " + std::to_string(kFull) + "; " +
                          std::to_string(to - kFull) + " of the " + std::to_string(amount) + " gold of " +
                          std::string(reason) + " is not added");
    to = kFull;
  }
  keys::kGold.set(static_cast<int>(to), p);
  return static_cast<int>(to);
}

bool Wallet::spend(int amount) {
  if (amount < 0) {
    engine::log().error("gold: a price of " + std::to_string(amount) + " is refused");
    return false;
  }
  // A price of 0 succeeds without writing to the store.
  if (amount == 0) return true;
  const int have = balance();
  // Refused before anything is written, so the subtraction below cannot go under 0.
  if (have < amount) return false;
  keys::kGold.set(have - amount);
  return true;
}

}  // namespace game
