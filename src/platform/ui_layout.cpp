/*
 * Turns the scene tree into a back-to-front order that serves both drawing and hit testing, so
 * what is drawn on top is also hit first. One walk over the active objects gathers draw items and,
 * on request, hit entries, filing those under a UI root into nested panels. Each panel is then
 * sorted and the nesting flattened into plain lists. CollectDrawList returns the items, with the
 * world's ahead of the UI's, while UiLayout keeps the entries as a snapshot. Its tap and pointer
 * queries read that snapshot from the back, then climb the parents to find the control that owns
 * what was hit.
 */
#include "platform/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

namespace engine {

// ---- screen quads ----

bool ScreenQuad::contains(Vector2 p) const {
  // Twice the signed area of triangle a, b, c: its sign tells on which side of the edge a-b the
  // point c lies.
  const auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const float area = cross(corners[0], corners[1], corners[2]) + cross(corners[0], corners[2], corners[3]);
  if (!(std::fabs(area) > 1e-6f)) return false;  // no area (or not a number)
  for (int i = 0; i < 4; ++i) {
    const float c = cross(corners[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>((i + 1) % 4)], p);
    // The point must lie on the inner side of all four edges, and the sign of the area says which
    // side that is, so either winding works. For corners (0,0), (1,0), (1,1), (0,1) the area sum
    // is 2; (0.5,0.5) gives 0.5 at each edge and is inside, while (2,0.5) gives -1 at the second
    // edge and is outside. A point exactly on an edge gives 0 and counts as inside.
    if (area > 0 ? c < 0 : c > 0) return false;
  }
  return true;
}

Vector2 ScreenQuad::center() const {
  return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// The upright rectangle around the corners, which for a turned quad covers more than contains()
// accepts: corners (0,1), (1,0), (2,1), (1,2) give {0, 0, 2, 2}, though (0.1,0.1) is outside the
// quad.
RectF ScreenQuad::bounds() const {
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The widget's box in its object's local space. A UiRect on the same object decides it; otherwise
// the size is centred on the origin, so 100 by 40 gives {-50, -20, 100, 40}.
RectF WidgetBox(const Component& widget, Vector2 size) {
  for (const auto& c : widget.gameObject()->components())
    if (&c->type() == &UiRect::staticType() && !c->destroying()) return static_cast<const UiRect*>(c.get())->rect();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

ScreenQuad BoxOnScreen(const Transform& t, const RectF& b, const UiRoot& root) {
  auto at = [&](float x, float y) { return root.WorldToScreen(t.TransformPoint({x, y, 0})); };
  // The corners go round the perimeter, as contains() needs; swapping two would make the edges
  // cross. Each is transformed separately, so rotation survives.
  return {{at(b.x, b.y), at(b.x + b.width, b.y), at(b.x + b.width, b.y + b.height), at(b.x, b.y + b.height)}};
}

bool UiEntry::at(Vector2 screen) const {
  // A pointer entry is stored without a quad, so the control itself is asked, in its present
  // state.
  if (kind == Kind::Pointer) return source && source->HitTest(screen);
  return quad.contains(screen);
}

namespace {

bool HasEnabledBox(const GameObject& o) {
  for (const auto& c : o.components())
    if (&c->type() == &BoxCollider::staticType() && c->enabled() && !c->destroying()) return true;
  return false;
}

// Whether the object or one below it shows a label with text.
bool ShowsLabelText(const GameObject& o) {
  // An inactive object hides everything below it, so the search stops here.
  if (!o.activeInHierarchy()) return false;
  for (const auto& c : o.components())
    if (&c->type() == &Label::staticType() && c->enabled() && !static_cast<const Label*>(c.get())->text().empty())
      return true;
  for (const Transform* k : o.transform()->children())
    if (ShowsLabelText(*k->gameObject())) return true;
  return false;
}

// The name a button drawn without its picture shows: its sprite's, else its object's.
std::string CaptionOf(const Component& c) {
  std::string name;
  if (&c.type() == &Sprite::staticType()) name = static_cast<const Sprite&>(c).spriteName;
  else if (&c.type() == &Image::staticType()) name = static_cast<const Image&>(c).spriteName;
  // Classes other than Sprite and Image leave the name empty and fall back to the object's name,
  // as an empty sprite name does.
  return name.empty() ? c.gameObject()->name() : name;
}

enum Rank : int { kPlateRank = 0, kLabelRank = 1, kPanelRank = 2 };

// One place in a panel's order: a drawn item, a hit-only entry (a box collider or pointer
// control) or a panel below.
struct Unit {
  // Depth decides first; the rest only breaks ties.
  int depth = 0;
  int rank = kPlateRank;
  std::uint32_t order = 0;  // the object's place in scene order
  std::uint32_t sub = 0;    // the component's place on its object
  // Indices into the collector's lists, with -1 for none. A unit with a panel stands for that
  // whole panel; otherwise it can have an item, an entry or both.
  int panel = -1;
  int item = -1;
  int entry = -1;
  // Compared left to right: at depth 5 plates come first, then labels, then nested panels, and a
  // plate at depth 6 comes after them all.
  auto key() const { return std::tie(depth, rank, order, sub); }
};

// Walks the tree once, carrying down the UI root, the panel and the alpha of the opacity groups
// above, so no item searches its parents; then puts each panel's units in order.
// Below this opacity (its groups' alphas multiplied) a panel counts as faded out.
constexpr float kShownAlpha = 0.001f;

class Collector {
 public:
  explicit Collector(bool hits) : hits_(hits) { panels_.emplace_back(); }

  std::vector<DrawItem> worldItems;

  // `groups` and `panel` are what the parents pass down. The object's own groups and root are
  // settled first, because they change the alpha and the panel its own components are filed under.
  void visit(GameObject& o, const UiRoot* root, float groups, int panel) {
    if (!o.activeInHierarchy()) return;
    // Numbers are given parent before child, so at equal depth and rank a child lies over its
    // parent.
    const std::uint32_t order = order_++;
    float own = 1.0f;
    bool ignoreAbove = false;
    const OpacityGroup* group = nullptr;
    const UiRoot* rootHere = nullptr;
    for (const auto& c : o.components()) {
      const TypeInfo* t = &c->type();
      if (t == &UiRoot::staticType() && !c->destroying()) {
        rootHere = static_cast<const UiRoot*>(c.get());
      } else if (t == &OpacityGroup::staticType() && c->enabled() && !c->destroying()) {
        const auto* g = static_cast<const OpacityGroup*>(c.get());
        own *= g->alpha;
        ignoreAbove = ignoreAbove || g->ignoreParentGroups;
        if (!group) group = g;
      }
    }
    // With 0.5 from above and an own alpha of 0.5 the result is 0.25, or 0.5 if a group here
    // ignores its parents.
    groups = ignoreAbove ? own : groups * own;
    if (rootHere) root = rootHere;
    // An opacity group outside a UI root still fades its objects but opens no panel.
    if (root && (rootHere || group)) {
      Unit u;
      // A group's depth wins over the root's when both are on the object.
      u.depth = group ? group->depth : rootHere->depth;
      u.rank = kPanelRank;
      u.order = order;
      u.panel = static_cast<int>(panels_.size());
      // The panel is filed in its parent's list, and the new list must be appended right after, so
      // that u.panel is its index. Panels are reached by index because growing panels_ can move
      // them.
      panels_[static_cast<std::size_t>(panel)].push_back(u);
      panel = u.panel;
      panels_.emplace_back();
    }

    bool placed = false;
    bool captioned = false;
    int widgetDepth = std::numeric_limits<int>::min();
    std::uint32_t sub = 0;
    for (const auto& c : o.components()) {
      ++sub;
      const Drawable* d = drawable(*c);
      if (!d || !c->isActiveAndEnabled()) continue;
      // Reads the class that drawable() has just looked up, so no other lookup may come between
      // the two.
      const bool widget = known_[lastKnown_].second == Reach::Widget;
      // Taken before drawItem() can refuse, so a widget that draws nothing still lifts its
      // object's colliders and controls.
      if (widget) widgetDepth = std::max(widgetDepth, static_cast<const Widget*>(c.get())->depth);
      DrawItem item;
      item.source = c.get();
      item.groupAlpha = groups;
      // A refused component gets neither a draw item nor a widget hit entry.
      if (!d->drawItem(item)) continue;
      const Transform& t = *o.transform();
      // The world transform is worked out once per object, and only if something on it draws.
      if (!placed) {
        position_ = t.position();
        rotation_ = t.rotation();
        scale_ = t.lossyScale();
        placed = true;
      }
      // The local offset is scaled, then rotated, then moved.
      item.position = position_ + rotation_ * Vector3::Scale(item.offset, scale_);
      item.rotation = rotation_;
      item.scale = scale_;
      item.ui = root != nullptr;
      if (!root) {
        // Items outside a UI root stay in visiting order and take no part in the panel sorting.
        worldItems.push_back(std::move(item));
        continue;
      }
      const bool text = item.shape == VisualShape::Text;
      const bool plate = widget && !text;
      const bool pictured = item.shape == VisualShape::Sprite;
      // Only the object's first plate can carry the caption, and only if it is a picture on a
      // button with no visible text of its own.
      if (plate && pictured && !captioned && HasEnabledBox(o) && !ShowsLabelText(o)) item.caption = CaptionOf(*c);
      captioned = captioned || plate;
      Unit u;
      u.depth = item.depth;
      u.rank = text ? kLabelRank : kPlateRank;
      u.order = order;
      u.sub = sub;
      u.item = static_cast<int>(uiItems_.size());
      if (hits_ && widget && static_cast<const Widget*>(c.get())->raycastTarget) {
        UiEntry e;
        e.kind = text ? UiEntry::Kind::Label : UiEntry::Kind::Plate;
        e.source = c.get();
        // The entry is built before the item is moved into uiItems_, since it reads the item's
        // size and caption.
        e.quad = BoxOnScreen(t, WidgetBox(*c, {item.size.x, item.size.y}), *root);
        e.caption = item.caption;
        u.entry = static_cast<int>(entries_.size());
        entries_.push_back(e);
      }
      uiItems_.push_back(std::move(item));
      panels_[static_cast<std::size_t>(panel)].push_back(u);
    }

    // A panel faded out to nothing takes no click: its box colliders and pointer controls are
    // left out of the hits (as its pictures are of the drawing) until it shows again.
    if (hits_ && root && groups >= kShownAlpha) {
      // Box colliders and pointer controls lie just above the widgets of their object.
      if (widgetDepth == std::numeric_limits<int>::min()) widgetDepth = 0;
      // Starting at 1000 puts these entries after the object's drawn components when depth and
      // rank are equal, as long as it has no more than 1000 components.
      sub = 1000;
      for (const auto& c : o.components()) {
        ++sub;
        if (c->destroying()) continue;
        UiEntry e;
        e.source = c.get();
        if (&c->type() == &BoxCollider::staticType()) {
          if (!c->enabled()) continue;
          const auto* box = static_cast<const BoxCollider*>(c.get());
          const Vector3 centre = box->center, size = box->size;
          e.kind = UiEntry::Kind::Collider;
          // The collider stores a centre and a size, while the box wants its low corner: centre 10
          // with width 40 starts at -10. The z extent is ignored.
          e.quad = BoxOnScreen(*o.transform(), {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y}, *root);
        } else if (c->type().hitTests && c->isActiveAndEnabled()) {
          e.kind = UiEntry::Kind::Pointer;
        } else {
          continue;
        }
        Unit u;
        u.depth = widgetDepth;
        u.order = order;
        u.sub = sub;
        u.entry = static_cast<int>(entries_.size());
        entries_.push_back(e);
        panels_[static_cast<std::size_t>(panel)].push_back(u);
      }
    }
    // Children inherit the root, alpha and panel as changed by this object.
    for (Transform* k : o.transform()->children()) visit(*k->gameObject(), root, groups, panel);
  }

  // The UI's items in drawing order (and, when hits were asked for, its entries).
  void finish(std::vector<DrawItem>* items, std::vector<UiEntry>* entries) {
    // Scene order often has the units sorted already, so that is checked first. Ties are settled
    // by order and sub, so the sort need not be stable.
    for (auto& units : panels_)
      if (!std::is_sorted(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.key() < b.key(); }))
        std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.key() < b.key(); });
    if (items) items->reserve(items->size() + uiItems_.size());
    if (entries) entries->reserve(entries_.size());
    emit(0, items, entries);
  }

 private:
  // A nested panel is written out whole at its place in the parent, so no depth inside it can lift
  // a unit over what follows the panel.
  void emit(int panel, std::vector<DrawItem>* items, std::vector<UiEntry>* entries) {
    for (const Unit& u : panels_[static_cast<std::size_t>(panel)]) {
      if (u.panel >= 0) {
        emit(u.panel, items, entries);
        continue;
      }
      // Items are moved out, so the collector can be finished only once.
      if (items && u.item >= 0) items->push_back(std::move(uiItems_[static_cast<std::size_t>(u.item)]));
      if (entries && u.entry >= 0) entries->push_back(entries_[static_cast<std::size_t>(u.entry)]);
    }
  }

  // How a class reaches its Drawable part, worked out once per class; the classes that draw are
  // widgets, visuals and particle systems (anything else drawable is cast at each visit).
  enum class Reach { None, Widget, Visual, Particles, Cast };
  // The list is searched by type pointer, and the dynamic casts of a new class run once to choose
  // its way. Later visits can use a static cast, except for Reach::Cast.
  const Drawable* drawable(const Component& c) {
    const TypeInfo* t = &c.type();
    std::size_t at = known_.size();
    for (std::size_t i = 0; i < known_.size(); ++i)
      if (known_[i].first == t) {
        at = i;
        break;
      }
    if (at == known_.size()) {
      Reach how = Reach::None;
      if (dynamic_cast<const Widget*>(&c)) how = Reach::Widget;
      else if (t == &Visual::staticType()) how = Reach::Visual;
      else if (t == &ParticleSystem::staticType()) how = Reach::Particles;
      else if (dynamic_cast<const Drawable*>(&c)) how = Reach::Cast;
      known_.emplace_back(t, how);
    }
    lastKnown_ = at;
    switch (known_[at].second) {
      case Reach::None: return nullptr;
      case Reach::Widget: return static_cast<const Widget*>(&c);
      case Reach::Visual: return static_cast<const Visual*>(&c);
      case Reach::Particles: return static_cast<const ParticleSystem*>(&c);
      case Reach::Cast: return dynamic_cast<const Drawable*>(&c);
    }
    return nullptr;
  }

  bool hits_;
  std::uint32_t order_ = 0;
  std::vector<std::vector<Unit>> panels_;  // 0: the top, where the UI roots stand
  std::vector<DrawItem> uiItems_;
  std::vector<UiEntry> entries_;
  std::vector<std::pair<const TypeInfo*, Reach>> known_;
  std::size_t lastKnown_ = 0;
  // Scratch values for the object being visited, valid only once `placed` is set in visit().
  Vector3 position_, scale_;
  Quaternion rotation_;
};

template <class F>
void VisitWorld(const World& world, F&& visit) {
  // The kept scene comes last, so its objects get the highest order numbers and win ties at the
  // top level.
  for (const auto& s : world.scenes())
    for (GameObject* o : s->roots()) visit(*o);
  for (GameObject* o : world.keptScene()->roots()) visit(*o);
}

}  // namespace

std::vector<DrawItem> CollectDrawList(const World& world) {
  Collector c(false);
  VisitWorld(world, [&](GameObject& o) { c.visit(o, nullptr, 1.0f, 0); });
  // The world's items are taken first and finish() appends the UI's behind them.
  std::vector<DrawItem> items = std::move(c.worldItems);
  c.finish(&items, nullptr);
  return items;
}

UiLayout UiLayout::Of(const World& world) {
  // Entries hold quads computed now; objects that move later need a new layout.
  Collector c(true);
  VisitWorld(world, [&](GameObject& o) { c.visit(o, nullptr, 1.0f, 0); });
  UiLayout layout;
  c.finish(nullptr, &layout.entries_);
  return layout;
}

UiTap UiLayout::tapAt(Vector2 screen) const& {
  // Entries run from back to front, so the reverse walk meets the topmost first.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const UiEntry& e = *it;
    // Labels and pointer controls let a tap through to what lies beneath them.
    if (e.kind == UiEntry::Kind::Label || e.kind == UiEntry::Kind::Pointer || !e.at(screen)) continue;
    UiTap tap;
    // Points into entries_, so the result must not outlive this layout.
    tap.top = &e;
    if (e.kind == UiEntry::Kind::Collider) {
      tap.target = e.source->gameObject();
      return tap;
    }
    // A plate: the button it is part of takes the tap; without one it stops here.
    for (Transform* t = e.source->transform(); t; t = t->parent()) {
      GameObject* g = t->gameObject();
      if (HasEnabledBox(*g)) {
        tap.target = g;
        break;
      }
      // The root's own box has been tried by now; the search does not go above the root.
      if (g->GetComponent<UiRoot>()) break;
    }
    return tap;
  }
  return {};
}

UiPointer UiLayout::pointerAt(Vector2 screen) const& {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const UiEntry& e = *it;
    // Unlike a tap, a pointer is not let through by pointer controls; only labels are passed over.
    if (e.kind == UiEntry::Kind::Label || !e.at(screen)) continue;
    UiPointer hit;
    hit.top = &e;
    if (e.kind == UiEntry::Kind::Pointer) {
      hit.target = e.source;
      return hit;
    }
    // A plate or collider on top: the control it is part of, if one takes the point.
    for (Transform* t = e.source->transform(); t && !hit.target; t = t->parent()) {
      // Being a parent is not enough: the control must be active and accept the point itself. If
      // none does, the hit keeps its top entry but has no target, and nothing beneath is tried.
      for (const auto& c : t->gameObject()->components())
        if (c->type().hitTests && c->isActiveAndEnabled() && c->HitTest(screen)) {
          hit.target = c.get();
          break;
        }
      if (t->gameObject()->GetComponent<UiRoot>()) break;
    }
    return hit;
  }
  return {};
}

// Looks only at the object's own entries, not its children's. The first plate or label in drawing
// order wins, even if a collider came earlier; the first collider is the fallback. Pointer entries
// are passed over, as they have no quad.
std::optional<ScreenQuad> UiLayout::drawnQuad(const GameObject& o) const {
  const UiEntry* collider = nullptr;
  for (const UiEntry& e : entries_) {
    if (e.source->gameObject() != &o) continue;
    if (e.kind == UiEntry::Kind::Plate || e.kind == UiEntry::Kind::Label) return e.quad;
    if (e.kind == UiEntry::Kind::Collider && !collider) collider = &e;
  }
  if (collider) return collider->quad;
  return std::nullopt;
}

// True if the object or something below it has a plate or label entry, found by climbing from each
// entry. Colliders and controls do not count, nor do widgets whose raycastTarget is off, since
// they get no entry.
bool UiLayout::shows(const GameObject& o) const {
  for (const UiEntry& e : entries_) {
    if (e.kind != UiEntry::Kind::Plate && e.kind != UiEntry::Kind::Label) continue;
    for (const Transform* t = e.source->transform(); t; t = t->parent())
      if (t->gameObject() == &o) return true;
  }
  return false;
}

std::string DescribeUiEntry(const UiEntry& e) {
  const GameObject* o = e.source ? e.source->gameObject() : nullptr;
  std::string what;
  switch (e.kind) {
    case UiEntry::Kind::Plate: what = "the " + std::string(e.source->type().name) + " of"; break;
    case UiEntry::Kind::Label: what = "the label of"; break;
    case UiEntry::Kind::Collider: what = "the box collider of"; break;
    case UiEntry::Kind::Pointer: what = "the " + std::string(e.source->type().name) + " of"; break;
  }
  // A label on an object named Play reads: the label of "Play".
  return what + " \"" + (o ? o->name() : std::string("?")) + "\"";
}

}  // namespace engine
