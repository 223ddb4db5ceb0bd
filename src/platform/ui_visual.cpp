/*
 * Turns a scene object's stored look into the shape fields of a draw item, and gives each shape a
 * printable name.
 */
#include "platform/ui_visual.h"

#include "platform/renderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Visual);

const char* VisualShapeName(VisualShape s) {
  switch (s) {
    case VisualShape::None: return "None";
    case VisualShape::Rect: return "Rect";
    case VisualShape::Circle: return "Circle";
    case VisualShape::Text: return "Text";
    case VisualShape::Sprite: return "Sprite";
    case VisualShape::Texture: return "Texture";
    case VisualShape::Cube: return "Cube";
    case VisualShape::Sphere: return "Sphere";
    case VisualShape::Capsule: return "Capsule";
    case VisualShape::Cylinder: return "Cylinder";
    case VisualShape::Mesh: return "Mesh";
    case VisualShape::Particles: return "Particles";
  }
  return "Unknown";
}

// The item's pose, text and groupAlpha stay as the caller set them. A disabled mesh or skinned
// renderer returns false before anything is written, while shape None or zero alpha returns false
// with the item already filled.
bool Visual::drawItem(DrawItem& item) const {
  if (const GameObject* o = gameObject()) {
    const auto* mesh = o->GetComponent<MeshRenderer>();
    const auto* skinned = o->GetComponent<SkinnedMeshRenderer>();
    if ((mesh && !mesh->enabled()) || (skinned && !skinned->enabled())) return false;
  }
  item.shape = shape;
  item.offset = offset;
  item.size = size;
  item.color = color;
  item.texture = texture;
  item.depth = sortingOrder;
  return shape != VisualShape::None && color.a > 0.0f;
}

}  // namespace engine
