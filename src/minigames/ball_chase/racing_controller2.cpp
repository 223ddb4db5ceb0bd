/*
 * The sound and parking calls do nothing, and the bot routine ends without ever waiting.
 */
#include "minigames/ball_chase/racing_controller2.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RacingController2);

void RacingController2::scoreSumo() {}

void RacingController2::playScoreRacing() {}

void RacingController2::startParkDestination() {}

engine::Routine RacingController2::AI_() { co_return; }

}  // namespace game
