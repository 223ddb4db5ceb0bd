#include "platform/camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);
ENGINE_DEFAULT_SERVICE(CameraRegistry, 250);

CameraRegistry& cameras() { return need(Engine::current().service<CameraRegistry>(), "camera registry"); }

void CameraRegistry::add(Camera& c) {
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
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!deepest || c->depth > deepest->depth) deepest = c;
  }
  return deepest;
}

int Camera::pixelWidth() const {
  const float w = static_cast<float>(app().screenWidth()) * std::clamp(viewportRect.z, 0.0f, 1.0f);
  return std::max(0, static_cast<int>(std::lround(w)));
}

int Camera::pixelHeight() const {
  const float h = static_cast<float>(app().screenHeight()) * std::clamp(viewportRect.w, 0.0f, 1.0f);
  return std::max(0, static_cast<int>(std::lround(h)));
}

float Camera::aspect() const {
  const int h = pixelHeight();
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
  float fov = std::isfinite(fovDegrees) ? std::clamp(fovDegrees, 0.01f, 179.0f) : 60.0f;
  return std::tan(fov * 0.5f * kDeg2Rad);
}
}  // namespace

Vector3 Camera::cameraToViewport(Vector3 c) const {
  const float a = aspect();
  if (orthographic) {
    const float size = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    return {0.5f + c.x / (size * a) * 0.5f, 0.5f + c.y / size * 0.5f, c.z};
  }
  const float t = HalfTan(fieldOfView);
  const float z = SafeDepth(c.z);
  return {0.5f + c.x / (z * t * a) * 0.5f, 0.5f + c.y / (z * t) * 0.5f, c.z};
}

Vector3 Camera::viewportToCamera(Vector3 v) const {
  const float a = aspect();
  if (orthographic) return {(v.x - 0.5f) * 2.0f * orthographicSize * a, (v.y - 0.5f) * 2.0f * orthographicSize, v.z};
  const float t = HalfTan(fieldOfView);
  return {(v.x - 0.5f) * 2.0f * v.z * t * a, (v.y - 0.5f) * 2.0f * v.z * t, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = *transform();
  return cameraToViewport(Quaternion::Inverse(t.rotation()) * (world - t.position()));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = *transform();
  return t.position() + t.rotation() * viewportToCamera(viewport);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const float sw = static_cast<float>(app().screenWidth()), sh = static_cast<float>(app().screenHeight());
  return {viewportRect.x * sw + v.x * static_cast<float>(pixelWidth()),
          viewportRect.y * sh + v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const float sw = static_cast<float>(app().screenWidth()), sh = static_cast<float>(app().screenHeight());
  const float pw = static_cast<float>(pixelWidth()), ph = static_cast<float>(pixelHeight());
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
    r.direction = d.sqrMagnitude() > 1e-20f ? d.normalized() : t.forward().normalized();
  }
  return r;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::IsVisible(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace engine
