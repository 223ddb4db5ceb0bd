/*
 * Fits an orthographic camera to a box-shaped area: the camera keeps its rotation, backs off along
 * its line of sight and gets a size that holds the area's reach on both view axes.
 */
#include "scenes/view_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"

namespace scenes {

namespace {

// The largest reach of the area's corners from its middle along `axis`.
float Reach(const PlayArea& area, engine::Vector3 axis) {
  const engine::Vector3 h = area.half;
  // Absolute components pick the farthest corner without trying all eight; `axis` must have length
  // 1 for the result to be a distance.
  return std::abs(axis.x) * h.x + std::abs(axis.y) * h.y + std::abs(axis.z) * h.z;
}

// Room between the near clipping plane and the area, and beyond it.
constexpr float kClearance = 20.0f;

}  // namespace

engine::Vector3 FramedCameraPosition(const engine::Quaternion& rotation, const PlayArea& area) {
  const engine::Vector3 forward = rotation * engine::Vector3{0.0f, 0.0f, 1.0f};
  const float back = Reach(area, forward) + kClearance;
  return area.center - forward * back;
}

float FramedOrthographicSize(const engine::Quaternion& rotation, const PlayArea& area, float aspect, float margin) {
  const float halfWidth = Reach(area, rotation * engine::Vector3{1.0f, 0.0f, 0.0f});
  const float halfHeight = Reach(area, rotation * engine::Vector3{0.0f, 1.0f, 0.0f});
  const float share = std::clamp(1.0f - 2.0f * margin, 0.1f, 1.0f);
  // Orthographic size is half the view's height, so the width is divided by the aspect: a
  // half-width of 60 at 1.5 needs 40, and a margin of 0.09 raises that to 40 / 0.82, about 48.8.
  const float wide = aspect > 0.0f ? halfWidth / aspect : halfWidth;
  return std::max(halfHeight, wide) / share;
}

void FramePlayArea(engine::GameObject* camera, const PlayArea& area, float margin) {
  if (!camera) return;
  auto* cam = camera->GetComponent<engine::Camera>();
  if (!cam) return;
  const engine::Quaternion rotation = camera->transform()->rotation();
  camera->transform()->setPosition(FramedCameraPosition(rotation, area));
  cam->orthographicSize = FramedOrthographicSize(rotation, area, cam->aspect(), margin);
}

}  // namespace scenes
