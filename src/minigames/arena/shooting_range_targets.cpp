#include "minigames/arena/shooting_range_targets.h"

namespace game {

ENGINE_REGISTER_COMPONENT(shootingRangeTargets);

}  // namespace game
