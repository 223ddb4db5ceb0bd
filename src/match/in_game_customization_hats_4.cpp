/*
 * checkHats switches off "EndGamePanel" if found by name, and otherwise changes nothing.
 */
#include "match/in_game_customization_hats_4.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats_4);

void inGameCustomizationHats_4::checkHats() {
  if (engine::GameObject* panel = engine::Find("EndGamePanel")) panel->SetActive(false);
}

}  // namespace game
