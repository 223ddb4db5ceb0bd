#include "platform/ui_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/collider.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"

namespace engine {

namespace {

constexpr float kEdgeSlack = 2.0f;         // pixels a label may pass its plate or the screen by
constexpr float kLineSlack = 0.2f;         // share of a line's height two labels may share
constexpr float kShadowShift = 0.25f;      // share of a line a label's shadow copy lies off it by
constexpr float kHidingAlpha = 0.9f;       // a plate at least this opaque hides a label under it
constexpr int kGrid = 8;                   // samples a side of a control's area
constexpr int kCoveredSamples = kGrid * kGrid / 4;

bool HasEnabledBox(const GameObject& o) {
  for (const auto& c : o.components())
    if (&c->type() == &BoxCollider::staticType() && c->enabled() && !c->destroying()) return true;
  return false;
}

bool HasPointerControl(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->type().hitTests && c->isActiveAndEnabled()) return true;
  return false;
}

bool IsAtOrBelow(const GameObject& o, const GameObject& top) {
  for (const Transform* t = o.transform(); t; t = t->parent())
    if (t->gameObject() == &top) return true;
  return false;
}

bool IsScrollView(const GameObject& o) {
  const auto* v = o.GetComponent<ScrollView>();
  return v && v->isActiveAndEnabled();
}

// A scroll view's background: a control on a child of the view's object outside its content,
// there to take the taps between the items. It is the view's area, as the view itself is.
bool IsScrollBackground(const GameObject& o) {
  const Transform* parent = o.transform()->parent();
  if (!parent || !IsScrollView(*parent->gameObject())) return false;
  const UiRect* content = parent->gameObject()->GetComponent<ScrollView>()->content.get();
  return !(content && IsAtOrBelow(o, *content->gameObject()));
}

// The control an entry is part of: a collider's or pointer control's own object; for a plate the
// nearest object at or above it that takes taps or pointers (nullptr: a plate that stops them). A
// scroll view is a screen's area, as a panel's background is: what lies behind it is hidden, not
// covered by a control.
const GameObject* ControlOf(const UiEntry& e) {
  const GameObject* o = e.source->gameObject();
  switch (e.kind) {
    case UiEntry::Kind::Collider: return o;
    case UiEntry::Kind::Pointer: return IsScrollView(*o) ? nullptr : o;
    case UiEntry::Kind::Label: return nullptr;
    case UiEntry::Kind::Plate: break;
  }
  for (const Transform* t = o->transform(); t; t = t->parent()) {
    const GameObject* g = t->gameObject();
    if (HasEnabledBox(*g)) return g;
    if (HasPointerControl(*g)) return IsScrollView(*g) ? nullptr : g;
    if (g->GetComponent<UiRoot>()) break;
  }
  return nullptr;
}

std::string Quoted(const GameObject* o) { return "\"" + (o ? o->name() : std::string("?")) + "\""; }

std::string LabelText(const Label& l) {
  std::string t = l.plainText();
  std::replace(t.begin(), t.end(), '\n', ' ');
  if (Utf8Length(t) > 32) t = Utf8Truncate(t, 30) + "...";
  return t;
}

std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

struct Box {
  float x0, y0, x1, y1;
  static Box Of(const ScreenQuad& q) {
    const RectF r = q.bounds();
    return {r.x, r.y, r.x + r.width, r.y + r.height};
  }
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  bool inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
  bool outside(float w, float h) const { return x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h; }
};

// Where a label's printed text lies on the screen: its printed size placed in its box as the
// renderer places it (across by the alignment, centred up and down).
std::optional<ScreenQuad> PrintedQuad(const Label& label) {
  const UiRoot* root = UiRoot::Of(label);
  if (!root) return std::nullopt;
  const RectF box = WidgetBox(label, label.drawSize());
  const Vector2 printed = label.printedSize();
  if (!(printed.x > 0 && printed.y > 0)) return std::nullopt;
  float x = box.x;
  if (label.alignment == TextAlignment::Center) x = box.x + (box.width - printed.x) * 0.5f;
  else if (label.alignment == TextAlignment::Right) x = box.x + box.width - printed.x;
  const float y = box.y + (box.height - printed.y) * 0.5f;
  return BoxOnScreen(*label.transform(), {x, y, printed.x, printed.y}, *root);
}

// A point of a quad by its shares across (u) and up (v).
Vector2 At(const ScreenQuad& q, float u, float v) {
  const Vector2 bottom = q.corners[0] + (q.corners[1] - q.corners[0]) * u;
  const Vector2 top = q.corners[3] + (q.corners[2] - q.corners[3]) * u;
  return bottom + (top - bottom) * v;
}

class Checker {
 public:
  Checker(const UiLayout& layout, int width, int height)
      : entries_(layout.entries()), layout_(layout), w_(static_cast<float>(width)), h_(static_cast<float>(height)) {}

  std::vector<ScreenFinding> run() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const UiEntry& e = entries_[i];
      if (e.kind == UiEntry::Kind::Collider || e.kind == UiEntry::Kind::Pointer) control(i);
      else if (e.kind == UiEntry::Kind::Label) label(i);
    }
    labelPairs();
    return std::move(found_);
  }

 private:
  // What takes a point of control `self` (drawn at `index`) from what is drawn above it: the
  // topmost thing there decides between the control itself and another one, but a plate that
  // stops taps anywhere above means that the point lies behind another screen.
  enum class Over { Self, Other, Stopped };
  Over over(std::size_t index, const GameObject* self, Vector2 p, const GameObject** other) const {
    std::optional<Over> top;
    for (std::size_t j = entries_.size(); j-- > index + 1;) {
      const UiEntry& e = entries_[j];
      if (e.kind == UiEntry::Kind::Label || !e.at(p)) continue;
      const GameObject* c = ControlOf(e);
      // A plate of the control's own, without a control of its own in between, is its face.
      if (!c && !IsAtOrBelow(*e.source->gameObject(), *self)) return Over::Stopped;
      if (top) continue;
      if (!c || c == self) {
        top = Over::Self;
      } else {
        top = Over::Other;
        if (other) *other = c;
      }
    }
    return top.value_or(Over::Self);
  }

  bool reported(const GameObject* o, ScreenFinding::Kind kind) const {
    return std::any_of(found_.begin(), found_.end(), [&](const ScreenFinding& f) { return f.object == o && f.kind == kind; });
  }
  void add(ScreenFinding::Kind kind, const GameObject* o, const GameObject* other, std::string text) {
    if (reported(o, kind)) return;
    found_.push_back({kind, o, other, std::move(text)});
  }

  void control(std::size_t index) {
    const UiEntry& e = entries_[index];
    const GameObject* self = e.source->gameObject();
    if (e.kind == UiEntry::Kind::Pointer && IsScrollView(*self)) return;  // an area: its items are the controls
    if (IsScrollBackground(*self)) return;
    std::optional<ScreenQuad> quad;
    if (e.kind == UiEntry::Kind::Collider) quad = e.quad;
    else quad = layout_.drawnQuad(*self);
    if (!quad) return;
    const Box box = Box::Of(*quad);
    if (box.outside(w_, h_)) return;  // parked off the screen, not shown
    const Vector2 centre = quad->center();
    const GameObject* other = nullptr;
    const Over atCentre = over(index, self, centre, &other);
    if (atCentre == Over::Stopped) return;  // behind another screen
    if (!(centre.x >= 0 && centre.y >= 0 && centre.x <= w_ && centre.y <= h_))
      add(ScreenFinding::Kind::ControlOffScreen, self, nullptr,
          Quoted(self) + ": its centre (" + Pixels(centre.x) + ", " + Pixels(centre.y) + ") lies outside the screen (" +
              Pixels(w_) + "x" + Pixels(h_) + ")");
    if (atCentre == Over::Other) {
      add(ScreenFinding::Kind::ControlCovered, self, other,
          Quoted(self) + ": its centre is covered by the control " + Quoted(other));
    } else {
      int covered = 0;
      const GameObject* first = nullptr;
      for (int a = 0; a < kGrid; ++a)
        for (int b = 0; b < kGrid; ++b) {
          const GameObject* o = nullptr;
          const Vector2 p = At(*quad, (static_cast<float>(a) + 0.5f) / kGrid, (static_cast<float>(b) + 0.5f) / kGrid);
          if (over(index, self, p, &o) == Over::Other) {
            ++covered;
            if (!first) first = o;
          }
        }
      if (covered > kCoveredSamples)
        add(ScreenFinding::Kind::ControlCovered, self, first,
            Quoted(self) + ": " + std::to_string(covered * 100 / (kGrid * kGrid)) + "% of it is covered by the control " +
                Quoted(first));
    }
    if (!layout_.shows(*self))
      add(ScreenFinding::Kind::ControlNotDrawn, self, nullptr, Quoted(self) + ": it takes clicks but nothing of it is drawn");
    for (const UiEntry& p : entries_)
      if (p.kind == UiEntry::Kind::Plate && !p.caption.empty() && p.source->gameObject() == self) {
        add(ScreenFinding::Kind::ControlNamedCaption, self, nullptr,
            Quoted(self) + ": it shows the name \"" + p.caption + "\" as its caption, not a word for what it does");
        break;
      }
  }

  void label(std::size_t index) {
    const auto* l = dynamic_cast<const Label*>(entries_[index].source);
    if (!l) return;
    std::string plain = l->plainText();
    if (plain.find_first_not_of(" \t\n\r") == std::string::npos) return;
    const std::optional<ScreenQuad> quad = PrintedQuad(*l);
    if (!quad) return;
    const Box box = Box::Of(*quad);
    if (box.outside(w_, h_)) return;  // parked off the screen
    const Vector2 centre = quad->center();
    const GameObject* self = l->gameObject();
    // Hidden under an opaque plate drawn over it (not its own), or behind another screen: under a
    // plate drawn over it that stops taps (a shown panel's background or shade)?
    for (std::size_t j = index + 1; j < entries_.size(); ++j) {
      const UiEntry& e = entries_[j];
      if (e.kind != UiEntry::Kind::Plate || e.source->gameObject() == self || !e.at(centre)) continue;
      const auto* w = dynamic_cast<const Widget*>(e.source);
      if (w && w->finalAlpha() >= kHidingAlpha) return;
      if (!ControlOf(e)) return;
    }
    const std::string name = "label " + Quoted(self) + " (\"" + LabelText(*l) + "\")";
    if (!box.inside(w_ + kEdgeSlack, h_ + kEdgeSlack) || box.x0 < -kEdgeSlack || box.y0 < -kEdgeSlack)
      add(ScreenFinding::Kind::LabelOffScreen, self, nullptr, name + " runs past the screen");
    // Its plate: the topmost plate drawn before it under its centre.
    for (std::size_t j = index; j-- > 0;) {
      const UiEntry& e = entries_[j];
      if (e.kind != UiEntry::Kind::Plate || !e.at(centre)) continue;
      const Box plate = Box::Of(e.quad);
      if (box.x0 < plate.x0 - kEdgeSlack || box.y0 < plate.y0 - kEdgeSlack || box.x1 > plate.x1 + kEdgeSlack ||
          box.y1 > plate.y1 + kEdgeSlack)
        add(ScreenFinding::Kind::LabelPastPlate, self, e.source->gameObject(),
            name + " runs past its plate " + Quoted(e.source->gameObject()));
      break;
    }
    const float unit = (At(*quad, 1, 0) - At(*quad, 0, 0)).magnitude() / std::max(1e-3f, l->printedSize().x);
    shown_.push_back({l, box, static_cast<float>(l->fontSize) * unit, name});
  }

  void labelPairs() {
    for (std::size_t a = 0; a < shown_.size(); ++a)
      for (std::size_t b = a + 1; b < shown_.size(); ++b) {
        const Shown& p = shown_[a];
        const Shown& q = shown_[b];
        if (ShadowPair(p, q)) continue;
        const float iw = std::min(p.box.x1, q.box.x1) - std::max(p.box.x0, q.box.x0);
        const float ih = std::min(p.box.y1, q.box.y1) - std::max(p.box.y0, q.box.y0);
        const float line = std::min(p.line, q.line);
        if (iw > kEdgeSlack && ih > std::max(kEdgeSlack, kLineSlack * line))
          add(ScreenFinding::Kind::LabelOverlap, q.label->gameObject(), p.label->gameObject(), q.name + " overlaps " + p.name);
      }
  }

  struct Shown {
    const Label* label;
    Box box;
    float line;  // a line's height on the screen
    std::string name;
  };

  // A label's shadow: a copy of its text a little off it, drawn with it as one text.
  static bool ShadowPair(const Shown& p, const Shown& q) {
    if (p.label->plainText() != q.label->plainText()) return false;
    const float shift = kShadowShift * std::min(p.line, q.line);
    return std::fabs(p.box.x0 - q.box.x0) <= shift && std::fabs(p.box.x1 - q.box.x1) <= shift &&
           std::fabs(p.box.y0 - q.box.y0) <= shift && std::fabs(p.box.y1 - q.box.y1) <= shift;
  }

  const std::vector<UiEntry>& entries_;
  const UiLayout& layout_;
  float w_, h_;
  std::vector<Shown> shown_;
  std::vector<ScreenFinding> found_;
};

}  // namespace

std::vector<ScreenFinding> CheckScreen(const UiLayout& layout, int width, int height) {
  return Checker(layout, width, height).run();
}

}  // namespace engine
