/*
 * Gives a Sumos bot one opening push: it sets the force for the difficulty, waits 0.6 to 1.25 s
 * and presses. AI_ does not restart itself, so each start makes one pass.
 */
#include "minigames/arena/sumo_controller.h"

#include "core/match_port.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SumoController);

engine::Routine SumoController::AI_() {
  engine::Random& r = random();
  if (sumoActive && botSlot() && GM->GAMESTARTED_ && !GM->over(Family::Sumo)) {
    SumoForwardSpeed = character::ForceForDifficulty(shape::BotDifficulty(), kBotForce, SumoForwardSpeed);
    co_await engine::WaitForSeconds(r.range(0.6f, 1.25f));
    moveTank();
  }
  co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
}

}  // namespace game
