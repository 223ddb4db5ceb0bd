/*
 * Registers inGameCustomizationHats_4 with the engine; the fitting itself runs in HatFitter, built
 * with 4.
 */
#include "match/dressing/in_game_customization_hats_4.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats_4);

}  // namespace game
