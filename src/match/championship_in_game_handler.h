// ChampionshipInGameHandler: the championship's scoring of a match, on "_Scene" beside the match
// controller. The match controller finds it at scene entry (its field `CSH`); the scoring itself
// (the points of the winner, the end-screen rows and the next game) comes with the championship,
// which fills this class in place.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class ChampionshipInGameHandler : public engine::Component {
  ENGINE_COMPONENT(ChampionshipInGameHandler)
 public:
  // Scores a decided championship match for `Winner` ("Draw" shares the points); `pCount` is
  // not used. Comes with the championship.
  virtual void handleCsStatementStatus(std::string Winner, int pCount);

  static void Describe(engine::Describer<ChampionshipInGameHandler>& d) { (void)d; }
};

}  // namespace game
