// ChampionshipInGameHandler: the championship's scoring of a match, on "_Scene" beside the match
// controller (its field `CSH`). 5 points to the winner, 2 to each of the four players on a draw;
// then the next game (through the match controller, 4 s later) or, after the last game, the
// champion, or the shared top on a tie.
#pragma once

#include <string>

#include "platform/curve.h"
#include "platform/engine.h"

namespace game {

class GameController;

class ChampionshipInGameHandler : public engine::Component {
  ENGINE_COMPONENT(ChampionshipInGameHandler)
 public:
  engine::AnimationCurve easeCurveIn;
  engine::Ref<GameController> GC;
  std::string _Wins = "Wins";
  std::string _Draw = "Draw";

  void Start() override;
  // Scores a decided championship match for `Winner`; `pCount` is not used. The points and, after
  // the last game, the final result are shown before it returns.
  virtual void handleCsStatementStatus(std::string Winner, int pCount);
  engine::Routine handleCsStatementStatusNum(std::string Winner, int pCount);
  void setChampionshipEndGameTextLanguges();

  static void Describe(engine::Describer<ChampionshipInGameHandler>& d);
};

}  // namespace game
