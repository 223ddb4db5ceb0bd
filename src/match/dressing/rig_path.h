// Walking a character's rig: a path of direct-child names ("SumoGuy/Hips_jnt/Spine_jnt") from an
// object down to a joint. Inactive children are found too. The first missing step is named, so
// the dressing code can log exactly which piece the scene lacks.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game::fitting {

// The neck joint below a character's root object "SumoGuy" (the part of every rig path that all
// characters share).
inline constexpr std::string_view kNeckBelowHips = "Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt";

struct PathWalk {
  engine::Transform* found = nullptr;  // the end of the path, or nullptr
  std::string missing;                 // "\"Tank_3\" has no child \"SumoGuy\"" when not found
};

// Follows `path` (names joined by '/') one direct child at a time from `from`.
PathWalk WalkPath(engine::Transform* from, std::string_view path);

// The child named `name` of the active scene object `root` (found by name), or nullptr with the
// missing piece in `missing`.
PathWalk WalkFromNamed(std::string_view root, std::string_view path);

// The number of objects below `t`, inactive ones included, `t` itself not counted.
int SubtreeCount(const engine::Transform& t);

}  // namespace game::fitting
