// The menu's tournament entries: its tournament button and the chooser's cancel pass to the
// tournament on "Scene"; the fixture's start buttons close the fixture, make the match a
// one-player one and open the uniform picker, whose start button leads to the launch.
#include "core/store_keys.h"
#include "menu/menu_controller.h"
#include "progression/tournament_mode.h"

namespace game {

void MenuController::startTournament() {
  if (TournamentMode* t = tournament("the tournament button")) t->startTournament();
}

void MenuController::cancelTournamentMode() {
  if (TournamentMode* t = tournament("the tournament's cancel")) t->cancelTournamentMode();
}

void MenuController::startTournament2() { startTournamentMatch(1); }
void MenuController::startTournament3() { startTournamentMatch(2); }

void MenuController::startTournamentMatch(int row) {
  engine::Preferences& p = engine::prefs();
  p.setInt("tournamentLastClickedGameRow", row);
  if (TournamentMode* t = tournament("the fixture's start button")) t->closeFixtureForMatch();
  keys::kPlayerCount.set(1, p);
  playerCount = keys::kPlayerCount.get(p);
  UpdatePlayerCount(std::to_string(playerCount));
  p.setInt("customizationType", 0);
  StartCoroutine("startTournamentNum");
}

engine::Routine MenuController::startTournamentNum() {
  openPicker(0, true, true);
  co_await engine::NextFrame();
}

}  // namespace game
