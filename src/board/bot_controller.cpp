#include "board/bot_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WaypointFollower);
ENGINE_REGISTER_COMPONENT(BotController);

}  // namespace game
