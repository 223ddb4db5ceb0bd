// Cameras: projection of world points to the screen and back.
//
// A camera looks along its object's forward (+z) axis with y up. Screen points are in pixels
// with the origin at the bottom left of the screen (engine::app().screenWidth() × screenHeight());
// the z of a screen point is the distance in front of the camera along its forward axis.
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right of the camera's
// viewport rectangle.
//
// Several cameras may exist; the main camera is the first enabled camera on an active object
// tagged "MainCamera" (in the order they were enabled); when none is tagged, the enabled camera of
// the highest depth.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace engine {

// Ray lives in platform/math.h.

// What a camera clears before it draws: its background colour and the depth (Skybox, which
// draws as the background colour here, and SolidColor), only the depth (Depth: drawn over the
// cameras below), or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the viewport's height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;             // drawing order; also picks the main camera when none is tagged
  Vector4 viewportRect{0, 0, 1, 1};  // x, y, width, height as fractions of the screen
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

  // The main camera (see above), or nullptr when no camera is enabled.
  static Camera* main();
  // Every enabled camera on an active object, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width / height of the viewport in pixels (1 when it has no height)

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // `viewport.z` / `screen.z` is the distance in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // A ray from the near plane through the screen point (its z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  // Whether a world point lies in front of the camera and inside its viewport.
  bool IsVisible(Vector3 world) const;
  // Orthographic bounds: half extents of the view in world units (x = size × aspect, y = size).
  Vector2 orthographicHalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Describer<Camera>& d) {
    d.field("clearFlags", &Camera::clearFlags)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("viewportRect", &Camera::viewportRect)
        .field("backgroundColor", &Camera::backgroundColor);
  }

 private:
  // Camera-space point (x right, y up, z forward) <-> viewport point with z distance.
  Vector3 cameraToViewport(Vector3 c) const;
  Vector3 viewportToCamera(Vector3 v) const;
};

// A camera's mapping of world points to the screen as it stands, worked out once: its pose (its
// transform and each one above it), its projection, its viewport and the screen's size. While
// `Current` holds, its points are bit for bit the camera's own; a follower that places itself
// every frame keeps one and takes it again only when the camera or the screen changed.
class CameraView {
 public:
  CameraView() = default;  // current for no camera (to be taken before use)
  explicit CameraView(const Camera& camera);

  // The camera still maps as it did when this view was taken: the same camera object, the same
  // values of its transform and of those above it (and the same parents), of its projection and
  // viewport fields, and the same screen size.
  bool Current(const Camera& camera) const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

 private:
  // Transforms from the camera's up, each with its version; a deeper chain is never current.
  static constexpr std::size_t kChain = 8;
  struct Link {
    ObjectId id;
    std::uint64_t version = 0;
  };
  ObjectId camera_;
  std::array<Link, kChain> chain_{};
  std::size_t chainLength_ = 0;
  bool deep_ = false;
  bool orthographic_ = false;
  float orthographicSize_ = 0, fieldOfView_ = 0;
  Vector4 viewportRect_;
  int screenWidth_ = 0, screenHeight_ = 0;
  // What the mapping uses, worked out from the above.
  Quaternion inverseRotation_;
  Vector3 position_;
  float aspect_ = 1, halfTan_ = 1, pixelWidth_ = 0, pixelHeight_ = 0;
};

// The enabled cameras of the running engine.
class CameraRegistry final : public Service {
 public:
  explicit CameraRegistry(Engine&) {}
  void add(Camera& c);
  void remove(Camera& c);
  const std::vector<ObjectId>& enabled() const { return enabled_; }

 private:
  std::vector<ObjectId> enabled_;
};

CameraRegistry& cameras();

}  // namespace engine
