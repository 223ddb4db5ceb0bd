// How a minigame's camera frames its play area. The camera keeps its rotation and looks at the
// middle of a box of the world; its orthographic size is the least that shows the whole box at the
// screen's shape (the camera's aspect when the scene is built: the window keeps the shape it
// opened with), with a share of the view kept clear on every side for the HUD (the clock and
// score plates above, the players' controls in the corners).
#pragma once

#include "platform/engine.h"
#include "platform/math.h"

namespace scenes {

struct PlayArea {
  engine::Vector3 center;
  engine::Vector3 half;  // half extents on x, y and z
};

// The share of the view's height (and width) kept clear on each side by default.
inline constexpr float kHudMargin = 0.12f;

// Where a camera of `rotation` stands to look at `center`: far enough back that the area lies
// between its clipping planes.
engine::Vector3 FramedCameraPosition(const engine::Quaternion& rotation, const PlayArea& area);
// The orthographic size (half the view's height) that shows the area at `aspect` (width / height).
float FramedOrthographicSize(const engine::Quaternion& rotation, const PlayArea& area, float aspect,
                             float margin = kHudMargin);
// Places `camera` (an object with a Camera) at FramedCameraPosition and sets its orthographic size
// for its aspect. Nothing happens for an object without a camera.
void FramePlayArea(engine::GameObject* camera, const PlayArea& area, float margin = kHudMargin);

}  // namespace scenes
