/*
 * Registers inGameCustomizationHats with the engine; the fitting itself runs in HatFitter, built
 * with 1.
 */
#include "match/dressing/in_game_customization_hats.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomizationHats);

}  // namespace game
