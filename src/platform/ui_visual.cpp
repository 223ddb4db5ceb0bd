#include "platform/ui_visual.h"

#include <algorithm>

#include "platform/particles.h"
#include "platform/renderer.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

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

namespace {

// Walks the tree once, carrying down whether it is under a UI root and the alpha of the opacity
// groups above, so no item searches its parents.
class Collector {
 public:
  std::vector<DrawItem> items;

  void visit(GameObject& o, bool ui, float groups) {
    if (!o.activeInHierarchy()) return;
    float own = 1.0f;
    bool ignoreAbove = false;
    for (const auto& c : o.components()) {
      const TypeInfo* t = &c->type();
      if (t == &UiRoot::staticType()) {
        ui = true;
      } else if (t == &OpacityGroup::staticType() && c->enabled() && !c->destroying()) {
        const auto* g = static_cast<const OpacityGroup*>(c.get());
        own *= g->alpha;
        ignoreAbove = ignoreAbove || g->ignoreParentGroups;
      }
    }
    groups = ignoreAbove ? own : groups * own;
    bool placed = false;
    for (const auto& c : o.components()) {
      const Drawable* d = drawable(*c);
      if (!d || !c->isActiveAndEnabled()) continue;
      DrawItem item;
      item.source = c.get();
      item.groupAlpha = groups;
      if (!d->drawItem(item)) continue;
      const Transform& t = *o.transform();
      if (!placed) {
        position_ = t.position();
        rotation_ = t.rotation();
        scale_ = t.lossyScale();
        placed = true;
      }
      item.position = position_ + rotation_ * Vector3::Scale(item.offset, scale_);
      item.rotation = rotation_;
      item.scale = scale_;
      item.ui = ui;
      (ui ? uiItems : items).push_back(std::move(item));
    }
    for (Transform* k : o.transform()->children()) visit(*k->gameObject(), ui, groups);
  }

  std::vector<DrawItem> uiItems;

 private:
  // How a class reaches its Drawable part, worked out once per class; the classes that draw are
  // widgets, visuals and particle systems (anything else drawable is cast at each visit).
  enum class Reach { None, Widget, Visual, Particles, Cast };
  const Drawable* drawable(const Component& c) {
    const TypeInfo* t = &c.type();
    Reach how = Reach::None;
    bool found = false;
    for (const auto& [type, r] : known_)
      if (type == t) {
        how = r;
        found = true;
        break;
      }
    if (!found) {
      if (dynamic_cast<const Widget*>(&c)) how = Reach::Widget;
      else if (t == &Visual::staticType()) how = Reach::Visual;
      else if (t == &ParticleSystem::staticType()) how = Reach::Particles;
      else if (dynamic_cast<const Drawable*>(&c)) how = Reach::Cast;
      known_.emplace_back(t, how);
    }
    switch (how) {
      case Reach::None: return nullptr;
      case Reach::Widget: return static_cast<const Widget*>(&c);
      case Reach::Visual: return static_cast<const Visual*>(&c);
      case Reach::Particles: return static_cast<const ParticleSystem*>(&c);
      case Reach::Cast: return dynamic_cast<const Drawable*>(&c);
    }
    return nullptr;
  }
  std::vector<std::pair<const TypeInfo*, Reach>> known_;
  Vector3 position_, scale_;
  Quaternion rotation_;
};

}  // namespace

std::vector<DrawItem> CollectDrawList(const World& world) {
  Collector c;
  for (const auto& s : world.scenes())
    for (GameObject* o : s->roots()) c.visit(*o, false, 1.0f);
  for (GameObject* o : world.keptScene()->roots()) c.visit(*o, false, 1.0f);
  auto byDepth = [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; };
  if (!std::is_sorted(c.uiItems.begin(), c.uiItems.end(), byDepth))
    std::stable_sort(c.uiItems.begin(), c.uiItems.end(), byDepth);
  c.items.reserve(c.items.size() + c.uiItems.size());
  for (DrawItem& d : c.uiItems) c.items.push_back(std::move(d));
  return std::move(c.items);
}

}  // namespace engine
