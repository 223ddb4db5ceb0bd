// PlayerButtonControls, on "ControlButtonsPanel": the one place where a press or release of a kick
// button becomes a kick of ragdoll players. Thirty handlers, one table: each names its players (in
// call order), whether it holds or releases, and its gate (none, gate G of the offline families,
// or `canGoal` for the online ones).
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace game {

class BallMatchState;

namespace ballgame {
enum class Gate { None, G, CanGoal, OnePlayerOneButton };
struct KickHandler {
  const char* name;
  Gate gate;
  bool hold;
  std::vector<const char*> players;
};
const std::vector<KickHandler>& KickHandlers();
const KickHandler* KickHandlerByName(std::string_view name);
}  // namespace ballgame

class PlayerButtonControls : public engine::Component {
  ENGINE_COMPONENT(PlayerButtonControls)
 public:
  engine::Ref<BallMatchState> m;

  void Start() override;
  // Runs the handler of that name; false when there is none.
  bool run(std::string_view handler);

#define BALLGAME_KICK_HANDLER(n) \
  void n() { run(#n); }
  BALLGAME_KICK_HANDLER(oneplayer_onebuttonmodeKickHold)
  BALLGAME_KICK_HANDLER(oneplayer_onebuttonmodeKickRelease)
  BALLGAME_KICK_HANDLER(oneplayerRed_twobuttonsmode1KickHold)
  BALLGAME_KICK_HANDLER(oneplayerRed_twobuttonsmode2KickHold)
  BALLGAME_KICK_HANDLER(oneplayerRed_twobuttonsmode1KickRelease)
  BALLGAME_KICK_HANDLER(oneplayerRed_twobuttonsmode2KickRelease)
  BALLGAME_KICK_HANDLER(twoplayersBlue_onebuttonmodeKickHold)
  BALLGAME_KICK_HANDLER(twoplayersBlue_onebuttonmodeKickRelease)
  BALLGAME_KICK_HANDLER(twoplayersRed_onebuttonmodeKickHold)
  BALLGAME_KICK_HANDLER(twoplayersRed_onebuttonmodeKickRelease)
  BALLGAME_KICK_HANDLER(twoplayersBlue_twobuttonsmode1KickHold)
  BALLGAME_KICK_HANDLER(twoplayersBlue_twobuttonsmode2KickHold)
  BALLGAME_KICK_HANDLER(twoplayersBlue_twobuttonsmode1KickRelease)
  BALLGAME_KICK_HANDLER(twoplayersBlue_twobuttonsmode2KickRelease)
  BALLGAME_KICK_HANDLER(twoplayersRed_twobuttonsmode1KickHold)
  BALLGAME_KICK_HANDLER(twoplayersRed_twobuttonsmode2KickHold)
  BALLGAME_KICK_HANDLER(twoplayersRed_twobuttonsmode1KickRelease)
  BALLGAME_KICK_HANDLER(twoplayersRed_twobuttonsmode2KickRelease)
  BALLGAME_KICK_HANDLER(multiplayer_onebuttonBluemodeKickHold)
  BALLGAME_KICK_HANDLER(multiplayer_onebuttonBluemodeKickRelease)
  BALLGAME_KICK_HANDLER(multiplayerBlue_twobuttonsmode1KickHold)
  BALLGAME_KICK_HANDLER(multiplayerBlue_twobuttonsmode2KickHold)
  BALLGAME_KICK_HANDLER(multiplayerBlue_twobuttonsmode1KickRelease)
  BALLGAME_KICK_HANDLER(multiplayerBlue_twobuttonsmode2KickRelease)
  BALLGAME_KICK_HANDLER(multiplayer_onebuttonRedmodeKickHold)
  BALLGAME_KICK_HANDLER(multiplayer_onebuttonRedmodeKickRelease)
  BALLGAME_KICK_HANDLER(multiplayerRed_twobuttonsmode1KickHold)
  BALLGAME_KICK_HANDLER(multiplayerRed_twobuttonsmode2KickHold)
  BALLGAME_KICK_HANDLER(multiplayerRed_twobuttonsmode1KickRelease)
  BALLGAME_KICK_HANDLER(multiplayerRed_twobuttonsmode2KickRelease)
#undef BALLGAME_KICK_HANDLER

  static void Describe(engine::Describer<PlayerButtonControls>& d);
};

}  // namespace game
