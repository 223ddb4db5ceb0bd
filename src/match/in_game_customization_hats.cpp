/*
 * checkHats hides the object named "EndGamePanel" when the lookup finds one.
 */
#include "match/in_game_customization_hats.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats);

void inGameCustomizationHats::checkHats() {
  if (engine::GameObject* panel = engine::Find("EndGamePanel")) panel->SetActive(false);
}

}  // namespace game
