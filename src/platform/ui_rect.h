// The UI's coordinate spaces: the UI root that maps the screen into UI units, the anchored
// rectangle of a widget, and conversions between screen, UI and world points.
//
// UI space is the local space of a UiRoot's object: its origin is the centre of the screen, x to
// the right, y up, and one unit is `unitsPerPixel()` screen pixels' worth (1 when the root sets no
// scaling height; with a scaling height H, the screen's height is H units whatever its pixels).
// A root with a design size (scalingWidth × scalingHeight) fits that size whole into any screen:
// a screen narrower than the design's aspect gets more units in height, so that it is
// scalingWidth units wide; a wider one is scalingHeight units high. A screen laid out once for the
// design size thus lies inside the window at any size, and widgets anchored to the root's edges
// follow the screen's edges.
// Screen points are pixels from the bottom left, as the input and the cameras use them.
//
// A UiRect places a widget inside its parent's rectangle (the parent's UiRect, or the whole
// screen for a rectangle directly under the UI root): anchors are fractions of the parent's
// rectangle, the pivot a fraction of the rectangle itself, and the object's local position is
// measured from the parent's pivot, as the transform holds it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/camera.h"

namespace engine {

struct RectF {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const RectF&) const = default;
};

class UiRoot final : public Component {
  ENGINE_COMPONENT(UiRoot)
 public:
  float scalingHeight = 0;  // 0: one UI unit per screen pixel
  float scalingWidth = 0;   // with scalingHeight: the design's width, kept whole on narrow screens
  int depth = 0;            // drawing order among the UI roots beside it (higher on top)

  float unitsPerPixel() const;
  Vector2 size() const;  // the screen in UI units
  RectF rect() const { Vector2 s = size(); return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y}; }
  Vector3 ScreenToLocal(Vector2 screen) const;
  Vector2 LocalToScreen(Vector3 local) const;
  Vector3 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector3 world) const;

  // The UI root above (or on) the component's object, or nullptr.
  static UiRoot* Of(const Component& c);
  // The first UI root on an active object, or nullptr.
  static UiRoot* First();

  static void Describe(Describer<UiRoot>& d) {
    d.field("scalingHeight", &UiRoot::scalingHeight).field("scalingWidth", &UiRoot::scalingWidth).field("depth", &UiRoot::depth);
  }

  UiRoot() { BumpGeneration(); }
  ~UiRoot() override { BumpGeneration(); }
  void OnDestroy() override { BumpGeneration(); }
  // Grows whenever a UI root is made, destroyed or goes (what UiRoot::Of answers may change).
  static std::uint64_t Generation();

 private:
  static void BumpGeneration();
};

// What UiRoot::Of answers for one component, kept between frames: looked up again only when the
// answer may have changed (the chain of objects above the component, or the UI roots anywhere).
class UiRootCache {
 public:
  UiRoot* get(const Component& c);

 private:
  Ref<UiRoot> root_;
  std::uint64_t chain_ = 0;
  std::uint64_t generation_ = 0;
  bool known_ = false;
};

class UiRect final : public Component {
  ENGINE_COMPONENT(UiRect)
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span

  // The parent's rectangle in the parent's local space (zero when there is none).
  RectF parentRect() const;
  // This rectangle in its own local space (the pivot at the origin).
  RectF rect() const;
  Vector2 size() const;
  void setSize(Vector2 size);
  // The position of the pivot relative to the anchors' reference point.
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 p);
  // Corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;
  Vector3 worldCenter() const;

  // Maps a screen point into the rectangle's local plane: through `camera` when given (a ray
  // meeting the plane), else through the UI root (or, without one, taking screen pixels as world
  // units). False when the point cannot be mapped (a ray parallel to or behind the plane).
  bool ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screen, const Camera* camera = nullptr) const;
  // The screen point of a world point of this rectangle's space (through the root or camera).
  static Vector2 WorldToScreenPoint(const Component& inUi, Vector3 world, const Camera* camera = nullptr);

  static void Describe(Describer<UiRect>& d) {
    d.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("sizeDelta", &UiRect::sizeDelta);
  }

 private:
  Vector2 anchorReference(const RectF& parent) const;
};

// Keeps its object's UiRect at `position` from the point its anchors give in the parent's
// rectangle, as that rectangle changes: under the UI root, as the window's aspect gives the
// screen more or fewer units, a widget anchored to an edge or a corner follows it (the UiRect
// alone keeps the local position). Applied when it wakes, when it is enabled and after each
// frame's updates, before the frame is laid out and drawn.
class AnchoredPosition final : public Component {
  ENGINE_COMPONENT(AnchoredPosition)
 public:
  Vector2 position;

  void apply();
  void Awake() override { apply(); }
  void OnEnable() override { apply(); }
  void LateUpdate() override { apply(); }
  static void Describe(Describer<AnchoredPosition>& d) { d.field("position", &AnchoredPosition::position); }
};

// A world point as seen by `worldCamera`, placed in the UI of `root`: the UI-space position (z 0)
// and whether the point is in front of the camera and inside its view.
struct UiPlacement {
  Vector3 uiPosition;
  Vector3 worldPosition;  // the same point in world space, for parenting under the root
  bool visible = false;
};
UiPlacement WorldToUi(const Camera& worldCamera, const UiRoot& root, Vector3 world);
// The same through a view of the camera kept while it is current (the same placement, bit for bit).
UiPlacement WorldToUi(const CameraView& worldCamera, const UiRoot& root, Vector3 world);
// A point of the UI as a world point at `distance` in front of `worldCamera`.
Vector3 UiToWorld(const Camera& worldCamera, const UiRoot& root, Vector3 uiPosition, float distance);

}  // namespace engine
