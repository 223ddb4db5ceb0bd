/*
 * Schedules the removal of its object once, at Start; a negative `seconds` counts as 0.
 */
#include "core/timed_removal.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RemoveAfterSeconds);

void RemoveAfterSeconds::Start() { engine::Destroy(gameObject(), seconds > 0.0f ? seconds : 0.0f); }

}  // namespace game
