#include "match/in_game_customization.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomization);

void inGameCustomization::checkForms(engine::GameObject*, engine::GameObject*, engine::GameObject*,
                                     engine::GameObject*) {}

void inGameCustomization::checknewCust_UI() {}

}  // namespace game
