/*
 * checkHats deactivates the "EndGamePanel" object, and a failed lookup is passed over silently.
 */
#include "match/in_game_customization_hats_3.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats_3);

void inGameCustomizationHats_3::checkHats() {
  if (engine::GameObject* panel = engine::Find("EndGamePanel")) panel->SetActive(false);
}

}  // namespace game
