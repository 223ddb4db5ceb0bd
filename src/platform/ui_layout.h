// The UI as the screen shows it: the order in which widgets are drawn, which of them takes a
// pointer or a tap at a screen point, and where each widget and box collider lies on the screen.
// The window draws by this order and hit-tests by it, and a headless run lays the screen out the
// same way at its screen size (Application::screenWidth() × screenHeight()).
//
// Panels. A UI root and every object with an enabled opacity group is a panel; a widget, box
// collider or pointer control belongs to the nearest panel at or above its object. Inside a panel,
// its own widgets and controls and the panels directly below it are drawn in order of depth (a
// widget's `depth`, a panel's `depth`; a box collider or control takes the highest depth of the
// widgets on its object, 0 without). At equal depth the plates come first (sprites, images,
// textures, plain rectangles), then the labels, so a label shows over the plate it sits on, then
// the panels below; then scene order. A panel is drawn whole: all of it, the panels below it
// included, lies between what its parent draws before and after it. The UI roots at the top are
// ordered alike (their depth, then scene order), after the world.
//
// Hits. What is drawn on top takes the pointer. From the top down, the first thing at the point
// decides a tap: an enabled box collider takes it; a visible plate hands it to the nearest object
// at or above the plate with an enabled box collider (the button the plate is part of), or stops
// it (a shown panel's background, a blocker); labels let it through, and so does a widget whose
// `raycastTarget` is off, which is only drawn (it is no entry of the layout). A panel faded out to nothing
// (its opacity groups' alphas multiplied below 0.001) takes no hit at all, its colliders included. Pointer controls (components
// whose HitTest takes the point, such as joysticks and sliders) take a pointer press alike: the
// topmost at the point, or the one at or above the plate or collider on top. Only where no UI
// lies at the point does a tap reach the world's box colliders, through the main camera.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui_rect.h"
#include "platform/ui_visual.h"

namespace engine {

// Four screen points (pixels from the bottom left): a box's bottom left, bottom right, top right
// and top left corners as the screen shows them.
struct ScreenQuad {
  std::array<Vector2, 4> corners{};
  // Inside or on the edge; a quad without area contains nothing.
  bool contains(Vector2 p) const;
  Vector2 center() const;
  // The smallest upright rectangle around the corners.
  RectF bounds() const;
};

// The box a widget fills in its object's own space: its UiRect's rectangle, else `size` about the
// object's pivot.
RectF WidgetBox(const Component& widget, Vector2 size);
// A box of `t`'s local plane (z 0) on the screen, through the UI root.
ScreenQuad BoxOnScreen(const Transform& t, const RectF& box, const UiRoot& root);

// One thing of the UI, with its place on the screen.
struct UiEntry {
  enum class Kind { Plate, Label, Collider, Pointer };
  Kind kind = Kind::Plate;
  Component* source = nullptr;  // the widget, the box collider or the pointer control
  ScreenQuad quad;              // Pointer: unused (the control tests points itself)
  std::string caption;          // a plate drawn without its picture: the name it shows small over it
  // Whether the entry lies at the point.
  bool at(Vector2 screen) const;
};

// What a tap at a point meets in the UI.
struct UiTap {
  GameObject* target = nullptr;  // the object that takes it (nullptr: stopped, or no UI there)
  const UiEntry* top = nullptr;  // the topmost collider or plate at the point (nullptr: no UI there)
};
// What a pointer going down at a point meets in the UI.
struct UiPointer {
  Component* target = nullptr;   // the control that takes it (nullptr: stopped, or no UI there)
  const UiEntry* top = nullptr;  // what decided: the topmost control, plate or collider there
};

class UiLayout {
 public:
  // The UI of the world as the screen shows it now.
  static UiLayout Of(const World& world);

  // Bottom first: the drawing order.
  const std::vector<UiEntry>& entries() const { return entries_; }
  // The answers point into this layout: ask a layout that outlives them (not a temporary).
  UiTap tapAt(Vector2 screen) const&;
  UiPointer pointerAt(Vector2 screen) const&;
  UiTap tapAt(Vector2 screen) const&& = delete;
  UiPointer pointerAt(Vector2 screen) const&& = delete;
  // Where `o` is drawn: the box of its first visible widget, else of its first enabled box
  // collider under a UI root; nothing when it has neither.
  std::optional<ScreenQuad> drawnQuad(const GameObject& o) const;
  // Whether `o` or an object below it shows a visible widget.
  bool shows(const GameObject& o) const;

 private:
  std::vector<UiEntry> entries_;
};

// A short description of a UI entry for messages: the object's name and what it is there.
std::string DescribeUiEntry(const UiEntry& e);

}  // namespace engine
