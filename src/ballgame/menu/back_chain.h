// The Back key's chain of the ball game's menu and match: one row per open-flag, tried from the
// top; the first row whose flag is up is the only one looked at in a frame.
#pragma once

#include <span>

#include "ballgame/main_script.h"

namespace game::ballgame {

struct BackRow {
  const char* flagName;
  bool MainScript::*flag;  // nullptr: the match rows and the menu's quit, decided by `Holds`
  bool skippedInOnePlayer;  // skipped while a one-player match runs
  void (*action)(MainScript&);
  const char* logText;  // nullptr: no log line
};

std::span<const BackRow> BackChain();
// Whether `row` is the one the chain acts on for this state (its own condition only).
bool Holds(const BackRow& row, const MainScript& ms);
// The row the chain looks at now; never null (the last row always holds).
const BackRow* FirstHolding(const MainScript& ms);

}  // namespace game::ballgame
