#include "match/championship_in_game_handler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChampionshipInGameHandler);

void ChampionshipInGameHandler::handleCsStatementStatus(std::string Winner, int pCount) {
  (void)Winner;
  (void)pCount;
}

}  // namespace game
