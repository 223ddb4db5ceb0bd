/*
 * checkHats looks up "EndGamePanel" by name and deactivates it; no panel, no effect.
 */
#include "match/in_game_customization_hats_2.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats_2);

void inGameCustomizationHats_2::checkHats() {
  if (engine::GameObject* panel = engine::Find("EndGamePanel")) panel->SetActive(false);
}

}  // namespace game
