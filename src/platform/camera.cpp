/*
 * Maps points between world, camera, viewport and screen space, and picks the main camera from a
 * registry that cameras join when enabled and leave when disabled. World to screen undoes the
 * camera's position and rotation, projects into viewport fractions, then places these in the
 * viewport's pixels; the inverse methods walk back through the same spaces, with z carrying the
 * camera-space depth throughout. CameraView stores these inputs for one camera and shares the
 * projection helpers, and its Current method tells whether the stored values still match.
 */
#include "platform/camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);
ENGINE_DEFAULT_SERVICE(CameraRegistry, 250);

CameraRegistry& cameras() { return need(Engine::current().service<CameraRegistry>(), "camera registry"); }

void CameraRegistry::add(Camera& c) {
  // Keeps each id once and in the order of enabling, which decides between equal candidates in
  // main().
  if (std::find(enabled_.begin(), enabled_.end(), c.id()) == enabled_.end()) enabled_.push_back(c.id());
}

void CameraRegistry::remove(Camera& c) {
  enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), c.id()), enabled_.end());
}

void Camera::OnEnable() { cameras().add(*this); }
void Camera::OnDisable() { cameras().remove(*this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (!Engine::exists()) return out;
  CameraRegistry* reg = Engine::current().service<CameraRegistry>();
  if (!reg) return out;
  for (ObjectId id : reg->enabled())
    if (auto* c = static_cast<Camera*>(Object::resolve(id)))
      if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  CameraRegistry* reg = Engine::current().service<CameraRegistry>();
  if (!reg) return nullptr;
  Camera* deepest = nullptr;
  for (ObjectId id : reg->enabled()) {
    auto* c = static_cast<Camera*>(Object::resolve(id));
    // The registry holds ids, not pointers, so one that no longer resolves is simply passed over.
    if (!c || !c->isActiveAndEnabled()) continue;
    // The first tagged camera wins whatever its depth. Without one the greatest depth wins, and
    // the strict comparison below lets the earlier camera keep a tie.
    if (c->CompareTag("MainCamera")) return c;
    if (!deepest || c->depth > deepest->depth) deepest = c;
  }
  return deepest;
}

int Camera::pixelWidth() const {
  // The rectangle's z and w are its width and height as fractions of the screen: z = 0.5 on a 1920
  // pixel wide screen gives 960.
  const float w = static_cast<float>(app().screenWidth()) * std::clamp(viewportRect.z, 0.0f, 1.0f);
  return std::max(0, static_cast<int>(std::lround(w)));
}

int Camera::pixelHeight() const {
  const float h = static_cast<float>(app().screenHeight()) * std::clamp(viewportRect.w, 0.0f, 1.0f);
  return std::max(0, static_cast<int>(std::lround(h)));
}

float Camera::aspect() const {
  const int h = pixelHeight();
  // A viewport without height gets aspect 1 instead of a division by zero.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

namespace {
// A depth that never divides by zero (keeps its sign).
float SafeDepth(float z) {
  constexpr float kMin = 1e-6f;
  if (std::fabs(z) >= kMin) return z;
  return z < 0 ? -kMin : kMin;
}
float HalfTan(float fovDegrees) {
  // The clamp keeps the tangent above zero and finite, since half of 180 degrees has no finite
  // tangent. NaN and infinity fall back to 60 degrees.
  float fov = std::isfinite(fovDegrees) ? std::clamp(fovDegrees, 0.01f, 179.0f) : 60.0f;
  return std::tan(fov * 0.5f * kDeg2Rad);
}

// A camera-space point as a viewport point, for a viewport of aspect `a`: by the orthographic
// size, or by `halfTan` (the tangent of half the vertical field of view).
Vector3 CameraToViewport(Vector3 c, bool orthographic, float orthographicSize, float halfTan, float a) {
  if (orthographic) {
    const float size = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    return {0.5f + c.x / (size * a) * 0.5f, 0.5f + c.y / size * 0.5f, c.z};
  }
  const float z = SafeDepth(c.z);
  // With halfTan 1 and aspect 2, the visible half-width at depth 5 is 10, so c.x = 5 gives 0.5 + 5
  // / 10 * 0.5 = 0.75. The returned z is the true depth, not the guarded one.
  return {0.5f + c.x / (z * halfTan * a) * 0.5f, 0.5f + c.y / (z * halfTan) * 0.5f, c.z};
}

// A viewport point on a screen of `sw` x `sh` pixels, the viewport `pw` x `ph` of them from the
// fractions `rx`, `ry`.
Vector3 ViewportToScreen(Vector3 v, float rx, float ry, float sw, float sh, float pw, float ph) {
  // With rx = 0.5, sw = 1920 and pw = 960, v.x = 0.5 lands at 960 + 480 = 1440.
  return {rx * sw + v.x * pw, ry * sh + v.y * ph, v.z};
}
}  // namespace

Vector3 Camera::cameraToViewport(Vector3 c) const {
  return CameraToViewport(c, orthographic, orthographicSize, orthographic ? 1.0f : HalfTan(fieldOfView), aspect());
}

Vector3 Camera::viewportToCamera(Vector3 v) const {
  const float a = aspect();
  if (orthographic) return {(v.x - 0.5f) * 2.0f * orthographicSize * a, (v.y - 0.5f) * 2.0f * orthographicSize, v.z};
  const float t = HalfTan(fieldOfView);
  // The offset grows with v.z, the distance from the camera, so at v.z = 0 every perspective
  // viewport point falls on the camera's own position.
  return {(v.x - 0.5f) * 2.0f * v.z * t * a, (v.y - 0.5f) * 2.0f * v.z * t, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = *transform();
  // Subtracts the position before undoing the rotation, the reverse order of ViewportToWorldPoint.
  // The transform's scale plays no part in either.
  return cameraToViewport(Quaternion::Inverse(t.rotation()) * (world - t.position()));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = *transform();
  return t.position() + t.rotation() * viewportToCamera(viewport);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const float sw = static_cast<float>(app().screenWidth()), sh = static_cast<float>(app().screenHeight());
  return ViewportToScreen(v, viewportRect.x, viewportRect.y, sw, sh, static_cast<float>(pixelWidth()),
                          static_cast<float>(pixelHeight()));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const float sw = static_cast<float>(app().screenWidth()), sh = static_cast<float>(app().screenHeight());
  const float pw = static_cast<float>(pixelWidth()), ph = static_cast<float>(pixelHeight());
  // A viewport without pixels on an axis gives 0 for that axis, as there is nothing to divide by.
  return {pw > 0 ? (s.x - viewportRect.x * sw) / pw : 0.0f, ph > 0 ? (s.y - viewportRect.y * sh) / ph : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform& t = *transform();
  Ray r;
  if (orthographic) {
    r.origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    r.direction = t.forward().normalized();
  } else {
    r.origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Vector3 d = r.origin - t.position();
    // The ray runs from the camera through the point on the near plane. With a near plane at 0 the
    // two points coincide and leave no direction to normalize, so forward stands in.
    r.direction = d.sqrMagnitude() > 1e-20f ? d.normalized() : t.forward().normalized();
  }
  return r;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::IsVisible(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  // The depth test is needed because a point behind the camera is projected too and can land
  // within 0..1. The clip planes are not consulted.
  return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// ---- CameraView ----

namespace {
// Comparing bits lets a NaN setting match its own stored copy, which == would never do; in return
// 0.0 and -0.0 count as different.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
}  // namespace

CameraView::CameraView(const Camera& camera)
    : camera_(camera.id()),
      orthographic_(camera.orthographic),
      orthographicSize_(camera.orthographicSize),
      fieldOfView_(camera.fieldOfView),
      viewportRect_(camera.viewportRect),
      screenWidth_(app().screenWidth()),
      screenHeight_(app().screenHeight()) {
  // Records the ancestors as well, since the camera's world placement depends on them. A chain
  // longer than kChain cannot be recorded whole, so deep_ makes Current refuse this view from the
  // start.
  for (const Transform* t = camera.transform(); t; t = t->parent()) {
    if (chainLength_ == kChain) {
      deep_ = true;
      break;
    }
    chain_[chainLength_++] = {t->id(), t->version()};
  }
  const Transform& t = *camera.transform();
  inverseRotation_ = Quaternion::Inverse(t.rotation());
  position_ = t.position();
  aspect_ = camera.aspect();
  // Computed once here so that projecting a point needs no tangent; the orthographic branch does
  // not read it.
  halfTan_ = orthographic_ ? 1.0f : HalfTan(fieldOfView_);
  pixelWidth_ = static_cast<float>(camera.pixelWidth());
  pixelHeight_ = static_cast<float>(camera.pixelHeight());
}

bool CameraView::Current(const Camera& camera) const {
  if (deep_ || camera.id() != camera_) return false;
  if (camera.orthographic != orthographic_ || !SameBits(camera.orthographicSize, orthographicSize_) ||
      !SameBits(camera.fieldOfView, fieldOfView_) || !SameBits(camera.viewportRect.x, viewportRect_.x) ||
      !SameBits(camera.viewportRect.y, viewportRect_.y) || !SameBits(camera.viewportRect.z, viewportRect_.z) ||
      !SameBits(camera.viewportRect.w, viewportRect_.w))
    return false;
  if (app().screenWidth() != screenWidth_ || app().screenHeight() != screenHeight_) return false;
  std::size_t i = 0;
  // An added ancestor is caught by i == chainLength_, which also keeps the index within the
  // recorded entries. A removed one ends the walk early and fails the final comparison.
  for (const Transform* t = camera.transform(); t; t = t->parent(), ++i)
    if (i == chainLength_ || t->id() != chain_[i].id || t->version() != chain_[i].version) return false;
  return i == chainLength_;
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
  // Works from the stored values alone, so when Current is false it still answers for the camera
  // as it stood at construction.
  return CameraToViewport(inverseRotation_ * (world - position_), orthographic_, orthographicSize_, halfTan_, aspect_);
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 v) const {
  return ViewportToScreen(v, viewportRect_.x, viewportRect_.y, static_cast<float>(screenWidth_),
                          static_cast<float>(screenHeight_), pixelWidth_, pixelHeight_);
}

}  // namespace engine
