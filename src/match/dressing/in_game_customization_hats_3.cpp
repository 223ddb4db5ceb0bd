/*
 * Registers inGameCustomizationHats_3 with the engine; the fitting itself runs in HatFitter, built
 * with 3.
 */
#include "match/dressing/in_game_customization_hats_3.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats_3);

}  // namespace game
