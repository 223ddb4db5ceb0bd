// The player's gold: the one owner of the stored balance `keys::kGold` ("currentGold_",
// core/store_keys.h), shared by the party game and the ball game. Every change of the balance goes
// through here: grants, coin flights, prizes and refunds add, purchases and fees spend. Code that
// only shows or compares the balance reads `balance()` or the key's entry; nothing here writes any
// other key.
//
// The balance stays within 0 .. the int limit: an add that would pass the limit stops at it (with
// a log line naming what was cut), and a spend larger than the balance takes nothing. A stored
// balance below 0 (an older build let it wrap) is taken as 0 at the next change.
#pragma once

#include <string_view>

#include "core/store_keys.h"

namespace game {

class Wallet {
 public:
  static constexpr std::string_view kKey = keys::kGold.name;

  // The stored balance, 0 when it is absent or below 0.
  static int balance();
  // Adds `amount` (0 or more) for `reason` (a few words for the log) and returns the new balance.
  // A negative amount is refused with an error line and changes nothing.
  static int add(int amount, std::string_view reason);
  // Takes `amount` (0 or more) when the balance holds it and returns true; otherwise takes nothing
  // and returns false. A negative amount is refused with an error line.
  static bool spend(int amount);
};

}  // namespace game
