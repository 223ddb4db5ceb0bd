// The 27 match-end entry points `<game>GameEnd` with their result routines `<game>GameEndNum`, the
// tournament record and the championship hand-off.
//
// A match ends once: the first entry point called in a scene starts the end and every later call
// is refused. The result routines themselves are one template over the result table
// (game_controller_result.cpp); the championship's end is game_controller_championship.cpp.
#include <string>

#include "core/panels.h"
#include "core/player_slots.h"
#include "match/game_controller.h"

namespace game {
namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

}  // namespace

void GameController::endMatch(EndMember member, const std::string& Winner) {
  const EndMemberInfo& info = InfoOf(member);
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
    if (member == EndMember::WarShips) engine::log().info("War Shipds Ending");
  } else if (mode == 1 || mode == 2) {
    championShipGameOverFlagHandler();
    StartCoroutine("championShipGameEnd", Winner);
  } else {
    engine::log().error("match end: \"championshipMode\" is " + std::to_string(mode) +
                        ", not 0, 1 or 2; no end sequence starts");
  }
}

#define GAME_END_MEMBER(entry, Member)                                                             \
  void GameController::entry##GameEnd(std::string Winner) { endMatch(EndMember::Member, Winner); } \
  engine::Routine GameController::entry##GameEndNum(std::string Winner) {                          \
    return resultSequenceNum(EndMember::Member, std::move(Winner));                                \
  }

GAME_END_MEMBER(tank, Tank)
GAME_END_MEMBER(warShips, WarShips)
GAME_END_MEMBER(combat, Combat)
GAME_END_MEMBER(shootingRange, ShootingRange)
GAME_END_MEMBER(sumo, Sumo)
GAME_END_MEMBER(knockOut, KnockOut)
GAME_END_MEMBER(runAway, RunAway)
GAME_END_MEMBER(run, Run)
GAME_END_MEMBER(pushCars, PushCars)
GAME_END_MEMBER(pullTheRope, PullTheRope)
GAME_END_MEMBER(pumpUp, PumpUp)
GAME_END_MEMBER(jumpUp, JumpUp)
GAME_END_MEMBER(reflex, Reflex)
GAME_END_MEMBER(racing, Racing)
GAME_END_MEMBER(motoCross, MotoCross)
GAME_END_MEMBER(monsterTrucks, MonsterTrucks)
GAME_END_MEMBER(soccer, Soccer)
GAME_END_MEMBER(steal, Steal)
GAME_END_MEMBER(giftPack, GiftPack)
GAME_END_MEMBER(rugbyRun, RugbyRun)
GAME_END_MEMBER(street, Street)
GAME_END_MEMBER(wreckedShip, WreckedShip)
GAME_END_MEMBER(camping, Camping)
GAME_END_MEMBER(seed, Seed)
GAME_END_MEMBER(tractor, Tractor)
GAME_END_MEMBER(chicken, Chicken)
GAME_END_MEMBER(basketball, Basketball)

#undef GAME_END_MEMBER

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
  GameType type = GameTypeFromName(Prefs().getStringView("gameType"));
  if (bool* flag = overFlag(InfoOf(type).overFlag)) *flag = true;
}

}  // namespace game
