/*
 * Registers inGameCustomizationHats_2 with the engine; the fitting itself runs in HatFitter, built
 * with 2.
 */
#include "match/dressing/in_game_customization_hats_2.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats_2);

}  // namespace game
