/*
 * Registers the component; its three sounds do nothing here and the bot routine ends without
 * waiting.
 */
#include "minigames/race_party/reflex_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ReflexController);

void ReflexController::scoreSumo() {}

void ReflexController::playScoreReflexPos() {}

void ReflexController::playScoreReflexNeg() {}

engine::Routine ReflexController::AI_() { co_return; }

}  // namespace game
