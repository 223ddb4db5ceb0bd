/*
 * A kick button's handler name becomes calls on players here: run() finds the name in a fixed
 * table, tests the row's gate against the preferences and the match core, then holds or releases
 * each listed player in order. Holds are gated and releases are not, so a leg can be let down
 * after a goal or the end of a match. The handler methods of the class all pass their own name to
 * run(), so the table, the class and Describe must spell each name alike.
 */
#include "ballgame/player_button_controls.h"

#include "ballgame/ball_rules.h"
#include "ballgame/match_state.h"
#include "ballgame/player_controller2.h"
#include "ballgame/side_view.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerButtonControls);

namespace ballgame {

// The table is built on the first call and lives until the program ends, so the row pointers
// handed out by KickHandlerByName stay valid.
const std::vector<KickHandler>& KickHandlers() {
  constexpr const char* B1 = "BluePlayer1";
  constexpr const char* B2 = "BluePlayer2";
  constexpr const char* R1 = "RedPlayer1";
  constexpr const char* R2 = "RedPlayer2";
  // In the two-button rows "mode1" drives the second player of a side and "mode2" the first. The
  // "oneplayerRed" rows act on blue players, so go by the list and not by the name. The empty list
  // in the first row is filled by run() at press time.
  static const std::vector<KickHandler> table{
      {"oneplayer_onebuttonmodeKickHold", Gate::OnePlayerOneButton, true, {}},
      {"oneplayer_onebuttonmodeKickRelease", Gate::None, false, {B1, B2}},
      {"oneplayerRed_twobuttonsmode1KickHold", Gate::G, true, {B2}},
      {"oneplayerRed_twobuttonsmode2KickHold", Gate::G, true, {B1}},
      {"oneplayerRed_twobuttonsmode1KickRelease", Gate::None, false, {B2}},
      {"oneplayerRed_twobuttonsmode2KickRelease", Gate::None, false, {B1}},
      {"twoplayersBlue_onebuttonmodeKickHold", Gate::G, true, {B1, B2}},
      {"twoplayersBlue_onebuttonmodeKickRelease", Gate::None, false, {B1, B2}},
      {"twoplayersRed_onebuttonmodeKickHold", Gate::G, true, {R1, R2}},
      {"twoplayersRed_onebuttonmodeKickRelease", Gate::None, false, {R1, R2}},
      {"twoplayersBlue_twobuttonsmode1KickHold", Gate::G, true, {B2}},
      {"twoplayersBlue_twobuttonsmode2KickHold", Gate::G, true, {B1}},
      {"twoplayersBlue_twobuttonsmode1KickRelease", Gate::None, false, {B2}},
      {"twoplayersBlue_twobuttonsmode2KickRelease", Gate::None, false, {B1}},
      {"twoplayersRed_twobuttonsmode1KickHold", Gate::G, true, {R2}},
      {"twoplayersRed_twobuttonsmode2KickHold", Gate::G, true, {R1}},
      {"twoplayersRed_twobuttonsmode1KickRelease", Gate::None, false, {R2}},
      {"twoplayersRed_twobuttonsmode2KickRelease", Gate::None, false, {R1}},
      {"multiplayer_onebuttonBluemodeKickHold", Gate::CanGoal, true, {B1, B2}},
      {"multiplayer_onebuttonBluemodeKickRelease", Gate::None, false, {B1, B2}},
      {"multiplayerBlue_twobuttonsmode1KickHold", Gate::CanGoal, true, {B2}},
      {"multiplayerBlue_twobuttonsmode2KickHold", Gate::CanGoal, true, {B1}},
      {"multiplayerBlue_twobuttonsmode1KickRelease", Gate::None, false, {B2}},
      {"multiplayerBlue_twobuttonsmode2KickRelease", Gate::None, false, {B1}},
      {"multiplayer_onebuttonRedmodeKickHold", Gate::CanGoal, true, {R1, R2}},
      {"multiplayer_onebuttonRedmodeKickRelease", Gate::None, false, {R1, R2}},
      {"multiplayerRed_twobuttonsmode1KickHold", Gate::CanGoal, true, {R2}},
      {"multiplayerRed_twobuttonsmode2KickHold", Gate::CanGoal, true, {R1}},
      {"multiplayerRed_twobuttonsmode1KickRelease", Gate::None, false, {R2}},
      {"multiplayerRed_twobuttonsmode2KickRelease", Gate::None, false, {R1}},
  };
  return table;
}

// Compares characters, not pointers, so a name built at run time matches too. The search is linear
// and the match is exact, including case; an unknown name gives null.
const KickHandler* KickHandlerByName(std::string_view name) {
  for (const KickHandler& h : KickHandlers())
    if (name == h.name) return &h;
  return nullptr;
}

}  // namespace ballgame

// The match core is looked up once. Ungated handlers do not touch it, so releases work without
// one.
void PlayerButtonControls::Start() { m = engine::FindComponent<BallMatchState>("MainObj"); }

// True means that the name is known, not that a kick happened: a shut gate or a missing player
// also returns true.
bool PlayerButtonControls::run(std::string_view handler) {
  const ballgame::KickHandler* h = ballgame::KickHandlerByName(handler);
  if (!h) {
    engine::log().error("PlayerButtonControls: no kick handler \"" + std::string(handler) + "\"");
    return false;
  }
  // A copy, because the one-player gate replaces the list and the shared table must stay
  // unchanged.
  std::vector<const char*> players = h->players;
  switch (h->gate) {
    case ballgame::Gate::None: break;
    case ballgame::Gate::G: {
      const BallMatchState& ms = engine::need(m, "the match core on \"MainObj\"");
      // A shut gate swallows the press quietly; no player is touched and nothing is logged.
      if (!ballgame::GateG(engine::prefs().getInt("isMultiplayer_"), ms.canGoal, ms.macBittimi)) return true;
      break;
    }
    case ballgame::Gate::CanGoal:
      if (!engine::need(m, "the match core on \"MainObj\"").canGoal) return true;
      break;
    // This gate also chooses the side. Offline it takes the blue players without asking the match
    // core. Online it needs "isMultiplayer_" to be exactly 1, canGoal set and the match not over,
    // and then takes the red players; a value of 2 drops the press.
    case ballgame::Gate::OnePlayerOneButton: {
      const int online = engine::prefs().getInt("isMultiplayer_");
      if (online == 0) {
        players = {"BluePlayer1", "BluePlayer2"};
      } else {
        const BallMatchState& ms = engine::need(m, "the match core on \"MainObj\"");
        if (online != 1 || !ms.canGoal || ms.macBittimi) return true;
        players = {"RedPlayer1", "RedPlayer2"};
      }
      break;
    }
  }
  for (const char* name : players) {
    // The PlayerController2 is tried first, so an object carrying both kinds of controller gets
    // one kick, not two.
    if (auto* pc = engine::FindComponent<PlayerController2>(name)) {
      if (h->hold) pc->KickHold();
      else pc->KickRelease();
    } else if (auto* side = engine::FindComponent<PlayerController>(name)) {  // the side view's player
      if (h->hold) side->KickHold();
      else side->KickRelease();
    } else {
      engine::log().error("PlayerButtonControls: no player \"" + std::string(name) + "\"");
      // The first missing player ends the run: without BluePlayer1, BluePlayer2 gets no call
      // either, while players earlier in the list have already been kicked.
      return true;
    }
  }
  return true;
}

void PlayerButtonControls::Describe(engine::Describer<PlayerButtonControls>& d) {
  d.field("m", &PlayerButtonControls::m);
// Stringizing the method name keeps the registered name equal to the one the method passes to
// run(). A new handler needs a table row, a line in the class and a line here.
#define BALLGAME_DESCRIBE(n) d.method(#n, &PlayerButtonControls::n);
  BALLGAME_DESCRIBE(oneplayer_onebuttonmodeKickHold)
  BALLGAME_DESCRIBE(oneplayer_onebuttonmodeKickRelease)
  BALLGAME_DESCRIBE(oneplayerRed_twobuttonsmode1KickHold)
  BALLGAME_DESCRIBE(oneplayerRed_twobuttonsmode2KickHold)
  BALLGAME_DESCRIBE(oneplayerRed_twobuttonsmode1KickRelease)
  BALLGAME_DESCRIBE(oneplayerRed_twobuttonsmode2KickRelease)
  BALLGAME_DESCRIBE(twoplayersBlue_onebuttonmodeKickHold)
  BALLGAME_DESCRIBE(twoplayersBlue_onebuttonmodeKickRelease)
  BALLGAME_DESCRIBE(twoplayersRed_onebuttonmodeKickHold)
  BALLGAME_DESCRIBE(twoplayersRed_onebuttonmodeKickRelease)
  BALLGAME_DESCRIBE(twoplayersBlue_twobuttonsmode1KickHold)
  BALLGAME_DESCRIBE(twoplayersBlue_twobuttonsmode2KickHold)
  BALLGAME_DESCRIBE(twoplayersBlue_twobuttonsmode1KickRelease)
  BALLGAME_DESCRIBE(twoplayersBlue_twobuttonsmode2KickRelease)
  BALLGAME_DESCRIBE(twoplayersRed_twobuttonsmode1KickHold)
  BALLGAME_DESCRIBE(twoplayersRed_twobuttonsmode2KickHold)
  BALLGAME_DESCRIBE(twoplayersRed_twobuttonsmode1KickRelease)
  BALLGAME_DESCRIBE(twoplayersRed_twobuttonsmode2KickRelease)
  BALLGAME_DESCRIBE(multiplayer_onebuttonBluemodeKickHold)
  BALLGAME_DESCRIBE(multiplayer_onebuttonBluemodeKickRelease)
  BALLGAME_DESCRIBE(multiplayerBlue_twobuttonsmode1KickHold)
  BALLGAME_DESCRIBE(multiplayerBlue_twobuttonsmode2KickHold)
  BALLGAME_DESCRIBE(multiplayerBlue_twobuttonsmode1KickRelease)
  BALLGAME_DESCRIBE(multiplayerBlue_twobuttonsmode2KickRelease)
  BALLGAME_DESCRIBE(multiplayer_onebuttonRedmodeKickHold)
  BALLGAME_DESCRIBE(multiplayer_onebuttonRedmodeKickRelease)
  BALLGAME_DESCRIBE(multiplayerRed_twobuttonsmode1KickHold)
  BALLGAME_DESCRIBE(multiplayerRed_twobuttonsmode2KickHold)
  BALLGAME_DESCRIBE(multiplayerRed_twobuttonsmode1KickRelease)
  BALLGAME_DESCRIBE(multiplayerRed_twobuttonsmode2KickRelease)
#undef BALLGAME_DESCRIBE
}

}  // namespace game
