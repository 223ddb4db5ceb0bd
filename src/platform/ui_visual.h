// What a renderer needs to draw a scene: every visible object carries a simple visual
// description (shape, size, colour, texture or sprite name, text), and CollectDrawList gathers
// them in drawing order. Headless runs only collect; a window will draw the same list.
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"

namespace engine {

class World;

enum class VisualShape {
  None,
  Rect,       // a flat quad (widgets without a sprite, planes)
  Circle,
  Text,       // a label
  Sprite,     // a named sprite of an atlas
  Texture,    // a texture, by name or made at run time
  Cube,
  Sphere,
  Capsule,
  Cylinder,
  Mesh,       // a named model
  Particles,
};
const char* VisualShapeName(VisualShape s);

// One thing to draw, in world space (UI items in the space of their UI root's object).
struct DrawItem {
  const Component* source = nullptr;
  VisualShape shape = VisualShape::None;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();  // the object's world scale
  Vector3 size = Vector3::one();   // the shape's own size before scaling
  Vector3 offset;                  // set by the source: its centre from the pivot, in local axes
  Color color = Color::white();    // final colour, group opacity included
  std::string texture;             // texture, sprite or model name
  std::string text;                // labels: the text without colour markup
  int depth = 0;                   // UI drawing order (higher on top)
  float fill = 1.0f;               // filled images: the fill amount
  bool ui = false;                 // under a UI root
  // The alpha of the opacity groups around the source; set by the collector before drawItem
  // (below 0: the source works it out itself).
  float groupAlpha = -1.0f;
  // A button drawn as a plain plate (its picture is not here): the name it shows small over it.
  std::string caption;
};

// Implemented by every component that has something to draw.
class Drawable {
 public:
  virtual ~Drawable() = default;
  // Fills the shape fields of `item` (the caller sets the pose); false when nothing shows.
  virtual bool drawItem(DrawItem& item) const = 0;
};

// The look of a plain scene object: a cube, a sphere, a named model or a sprite renderer. A mesh
// renderer on the same object that is switched off hides it (see platform/renderer.h).
class Visual final : public Component, public Drawable {
  ENGINE_COMPONENT(Visual)
 public:
  VisualShape shape = VisualShape::Cube;
  Vector3 size = Vector3::one();
  Vector3 offset;  // of the shape's centre from the object's pivot, in the object's local axes
  Color color = Color::white();
  std::string texture;  // texture, sprite or model name
  int sortingOrder = 0;

  bool drawItem(DrawItem& item) const override;
  static void Describe(Describer<Visual>& d) {
    d.field("shape", &Visual::shape)
        .field("size", &Visual::size)
        .field("offset", &Visual::offset)
        .field("color", &Visual::color)
        .field("texture", &Visual::texture)
        .field("sortingOrder", &Visual::sortingOrder);
  }
};

// Every drawable component of every active object: world items in scene order first, then UI
// items in drawing order (panels and depths, see ui_layout.h). A button drawn with a sprite and
// no label of its own (at or below its object) carries its caption.
std::vector<DrawItem> CollectDrawList(const World& world);

}  // namespace engine
