// The match-end entry points `<game>GameEnd` of the families' descriptions, with their result
// routines `<game>GameEndNum`, the tournament record and the championship hand-off.
//
// A match ends once: the first entry point called in a scene starts the end and every later call
// is refused. The result routines themselves are one routine over the end entry
// (game_controller_result.cpp); the championship's end is game_controller_championship.cpp.
#include <string>

#include "core/panels.h"
#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/game_controller.h"

namespace game {
namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

}  // namespace

void GameController::EndMatch(std::string_view entry, const std::string& Winner) {
  const EndEntryOfFamily found = FindEndEntry(entry);
  if (!found.end) {
    logOnce("end entry " + std::string(entry), "match end: no family has the end entry \"" + std::string(entry) +
                                                   "\"; the match goes on");
    return;
  }
  endMatch(*found.end, Winner);
}

void GameController::endMatch(const EndEntry& info, const std::string& Winner) {
  if (Winner != kDraw && !IsPlayerColour(Winner)) {
    logOnce("end winner " + Winner,
            std::string(info.entry) + ": \"" + Winner + "\" is not a player colour or \"Draw\"; the match goes on");
    return;
  }
  if (matchEnded_) {
    if (!endRefusalLogged_) {
      engine::log().info(std::string(info.entry) + "(" + Winner + "): the match has already ended");
      endRefusalLogged_ = true;
    }
    return;
  }
  matchEnded_ = true;
  endEntry_ = std::string(info.entry);
  endResult_ = Winner;

  if (Prefs().getInt("tournamentMode") == 1) setCompletedTournamentGameMenuFlag(Winner);

  int mode = Prefs().getInt("championshipMode");
  if (mode == 0) {
    StartCoroutine(info.routine, Winner);
    if (info.entry == "warShipsGameEnd") engine::log().info("War Shipds Ending");
  } else if (mode == 1 || mode == 2) {
    championShipGameOverFlagHandler();
    StartCoroutine("championShipGameEnd", Winner);
  } else {
    engine::log().error("match end: \"championshipMode\" is " + std::to_string(mode) +
                        ", not 0, 1 or 2; no end sequence starts");
  }
}

void GameController::setCompletedTournamentGameMenuFlag(std::string Winner) {
  if (Prefs().getInt("tournamentMode") != 1 || Winner != kBlue) return;
  if (Prefs().getInt("turnuvaReadymatch1Start") == 1) {
    Prefs().setInt("tournament_firstMatch_Status", 1);
    Prefs().setInt("tournament_secondMatch_Status", 0);
    engine::log().info("t win 1");
  }
  if (Prefs().getInt("turnuvaReadymatch2Start") == 1) {
    Prefs().setInt("tournament_secondMatch_Status", 1);
    Prefs().setInt("tournament_firstMatch_Status", 0);
    engine::log().info("t win 2");
  }
}

void GameController::championShipGameOverFlagHandler() {
  GameType type = GameTypeFromName(keys::kGameType.view(Prefs()));
  if (bool* flag = overFlag(InfoOf(type).family)) *flag = true;
}

}  // namespace game
