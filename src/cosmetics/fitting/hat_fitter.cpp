/*
 * Hides the result panel if found; its absence is not logged.
 */
#include "cosmetics/fitting/hat_fitter.h"

namespace game {

void HatFitter::checkHats() {
  if (engine::GameObject* panel = engine::Find("EndGamePanel")) panel->SetActive(false);
}

}  // namespace game
