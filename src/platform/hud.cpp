/*
 * Tracks which HUD root is current and places floating labels on screen. FloatingText keeps timed
 * lines, stacks them upward in its own space and removes them once their curves have run out.
 * KeepTextsApart then works one level up, measuring the shown lines of its child texts and
 * shifting whole texts vertically until they no longer overlap. FollowTarget moves its object to
 * where a world target appears through the camera. Line timing uses unscaled time, so it ignores
 * the game's time scale.
 */
#include "platform/hud.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui_rect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HudRoot);
ENGINE_REGISTER_COMPONENT(KeepTextsApart);
ENGINE_REGISTER_COMPONENT(FloatingText);
ENGINE_REGISTER_COMPONENT(FollowTarget);
ENGINE_DEFAULT_SERVICE(Hud, 230);

Hud& hud() { return need(Engine::current().service<Hud>(), "HUD registry"); }

// ---- HudRoot ----

HudRoot* Hud::root() const {
  // Searched from the newest enrolled back. Ids are resolved on each call, so a root that is gone
  // or being destroyed is skipped and the one enrolled before it takes over.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    if (auto* r = static_cast<HudRoot*>(Object::resolve(*it)); r && !r->destroying()) return r;
  return nullptr;
}

void Hud::enroll(HudRoot& r) {
  // Removing first keeps ids unique and moves a root that enrols again to the top: [A, B] becomes
  // [B, A] when A enrols.
  roots_.erase(std::remove(roots_.begin(), roots_.end(), r.id()), roots_.end());
  roots_.push_back(r.id());
}

void Hud::withdraw(HudRoot& r) { roots_.erase(std::remove(roots_.begin(), roots_.end(), r.id()), roots_.end()); }

// Unlike hud(), this tolerates a missing engine or service and returns null.
HudRoot* HudRoot::current() {
  if (!Engine::exists()) return nullptr;
  Hud* h = Engine::current().service<Hud>();
  return h ? h->root() : nullptr;
}

void HudRoot::Awake() { hud().enroll(*this); }

void HudRoot::OnDestroy() {
  if (Hud* h = Engine::current().service<Hud>()) h->withdraw(*this);
}

namespace {

// Where a floating text's shown lines lie in its parent's space (nothing when none shows).
std::optional<RectF> ShownLines(const Transform& text) {
  const Vector3 at = text.localPosition();
  const Vector3 scale = text.localScale();
  std::optional<RectF> box;
  for (const Transform* line : text.children()) {
    const GameObject* o = line->gameObject();
    if (!o->activeInHierarchy()) continue;
    const auto* label = o->GetComponent<Label>();
    if (!label || !label->enabled() || label->plainText().empty()) continue;
    const Vector2 printed = label->printedSize();
    const Vector3 p = line->localPosition();
    const Vector3 s = line->localScale();
    // Both the line's and the text's scale apply, and the box is centred on the line. With the
    // text at (100, 50) scaled by 2, a line at (0, 10) printing 30 by 12 covers x 70..130 and y
    // 58..82. Rotation plays no part.
    const float w = printed.x * s.x * scale.x, h = printed.y * s.y * scale.y;
    const float cx = at.x + p.x * scale.x, cy = at.y + p.y * scale.y;
    const RectF r{cx - w * 0.5f, cy - h * 0.5f, w, h};
    if (!box) {
      box = r;
    } else {
      const float x0 = std::min(box->x, r.x), y0 = std::min(box->y, r.y);
      const float x1 = std::max(box->x + box->width, r.x + r.width), y1 = std::max(box->y + box->height, r.y + r.height);
      box = RectF{x0, y0, x1 - x0, y1 - y0};
    }
  }
  return box;
}

bool Overlap(const RectF& a, const RectF& b) {
  // Strict comparisons: boxes that merely share an edge do not overlap, so a gap of 0 still counts
  // as apart.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// All boxes are in this transform's local space, with y growing upward, and only y is ever
// changed. Inactive texts and those without a shown line take no room.
void KeepTextsApart::LateUpdate() {
  struct Text {
    Transform* t;
    RectF box;
  };
  std::vector<Text> texts;
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeInHierarchy() || !child->gameObject()->GetComponent<FloatingText>()) continue;
    if (std::optional<RectF> box = ShownLines(*child)) {
      // Taken larger about its centre by `spread`.
      const float dw = box->width * spread, dh = box->height * spread;
      texts.push_back({child, RectF{box->x - dw * 0.5f, box->y - dh * 0.5f, box->width + dw, box->height + dh}});
    }
  }
  if (texts.empty()) return;
  std::vector<float> from;
  // The starting heights are kept so that only texts that really moved are written back, and by
  // how much.
  for (const Text& t : texts) from.push_back(t.box.y);
  // A ceiling that is not finite switches the limit off.
  const bool capped = std::isfinite(ceiling);
  auto underCeiling = [&] {
    bool moved = false;
    for (Text& t : texts)
      if (capped && t.box.y + t.box.height > ceiling) {
        t.box.y = ceiling - t.box.height;
        moved = true;
      }
    return moved;
  };
  // Each move clears one text taken before; a text taken never moves again, so a pass ends.
  // `up`: from the lowest on the screen up, each moved above those below it; else from the
  // highest down, each moved below those above it.
  auto pass = [&](bool up) {
    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The order is fixed from the heights at the start of the pass; the stable sort keeps sibling
    // order for equal heights, so such texts do not swap places.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return up ? texts[a].box.y < texts[b].box.y : texts[a].box.y > texts[b].box.y;
    });
    for (std::size_t i = 1; i < order.size(); ++i) {
      RectF& box = texts[order[i]].box;
      // Clearing one text may run into another, so the search restarts after each move. Upward
      // with a gap of 2, a box at 6..16 above one at 0..10 goes to 12..22.
      for (std::size_t moves = 0; moves < i; ++moves) {
        const Text* hit = nullptr;
        for (std::size_t j = 0; j < i && !hit; ++j)
          if (Overlap(box, texts[order[j]].box)) hit = &texts[order[j]];
        if (!hit) break;
        box.y = up ? hit->box.y + hit->box.height + gap : hit->box.y - box.height - gap;
      }
    }
  };
  // With a ceiling of 100, no gap and boxes 10 high at 88 and 95, the second is first lowered to
  // 90, then pushed up to 98 by the upward pass. That breaks the ceiling, so it returns to 90 and
  // the downward pass puts the other at 80. Nothing limits how far down texts may go.
  underCeiling();
  pass(true);
  if (underCeiling()) pass(false);  // the stack reached the ceiling: it is laid from there down
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i].box.y != from[i]) {
      Vector3 at = texts[i].t->localPosition();
      // The difference is applied, not the box's y, because the box is an enlarged outline of the
      // lines and its edge is not the transform's position.
      at.y += texts[i].box.y - from[i];
      texts[i].t->setLocalPosition(at);
    }
}

// ---- FloatingText ----

FloatingText::FloatingText()
    : offsetCurve({{0, 0, 0, 0}, {3, 40, 0, 0}}),
      alphaCurve({{1, 1, 0, 0}, {3, 0, 0, 0}}),
      scaleCurve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}}) {}

// How long after leaving a line is kept: the later of the two curves' last keys, or 0 if both are
// empty. scaleCurve is left out because it runs from when the line was added.
float FloatingText::leavingEnd() const {
  float end = 0;
  for (const AnimationCurve* c : {&offsetCurve, &alphaCurve})
    if (c->length() > 0) end = std::max(end, c->keys().back().time);
  return end;
}

void FloatingText::Add(std::string_view text, Color color, float stay) {
  if (!std::isfinite(stay) || stay < 0) {
    log().error("floating text of " + describe() + ": stay " + FormatFloat(stay) + " refused, using 0");
    stay = 0;
  }
  Line line;
  line.text = Utf8Valid(text) ? std::string(text) : Utf8Sanitize(text);
  line.color = color;
  line.added = time().unscaledTime();
  line.stay = stay;
  GameObject* o = CreateObject("HudLine", transform());
  auto* label = o->AddComponent<Label>();
  label->fontSize = fontSize;
  label->color = color;
  label->depth = 1;
  label->effect = effect;
  label->effectColor = effectColor;
  label->setText(line.text);
  line.label = label;
  lines_.push_back(std::move(line));
  orderStale_ = true;
  // Laid out at once, so the new label gets its stacked position and starting scale without
  // waiting for the next Update().
  layout();
}

// Sorts indices into lines_, not pointers, as adding or erasing lines may move them. Any change to
// lines_ must set orderStale_, or order_ could point at the wrong line.
void FloatingText::sortLines() const {
  orderStale_ = false;
  order_.resize(lines_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Lowest first: the line that leaves last; on a tie the one added later.
  std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    const Line& x = lines_[a];
    const Line& y = lines_[b];
    if (x.leaves() != y.leaves()) return x.leaves() > y.leaves();
    return x.added > y.added;
  });
}

// The pointers hold only until lines_ next changes.
std::vector<const FloatingText::Line*> FloatingText::stacked() const {
  if (orderStale_ || order_.size() != lines_.size()) sortLines();
  std::vector<const Line*> out;
  for (std::size_t i : order_) out.push_back(&lines_[i]);
  return out;
}

void FloatingText::layout() {
  const double now = time().unscaledTime();
  if (orderStale_ || order_.size() != lines_.size()) sortLines();
  float offset = 0;
  for (std::size_t i : order_) {
    const Line* l = &lines_[i];
    Label* label = l->label.get();
    if (!label) continue;
    // Negative while the line still stays. The subtraction is done in double before narrowing, so
    // precision does not suffer as the clock grows.
    const float leaving = static_cast<float>(now - l->leaves());
    // A line sits at its own drift or on top of the lines below, whichever is higher. With font
    // size 20, scale 1 and no spacing, the line above one at 0 sits at 20, or at 27 if its curve
    // gives 27, and the next starts from 47.
    offset = std::max(offset, offsetCurve.Evaluate(leaving));
    const float s = scaleCurve.length() ? scaleCurve.Evaluate(static_cast<float>(now - l->added)) : 1.0f;
    // A line that holds still is left alone (setting a transform tells everything watching it).
    Transform* t = label->transform();
    const Vector3 position{0, offset, 0}, scale{s, s, s};
    if (!(t->localPosition() == position)) t->setLocalPosition(position);
    if (!(t->localScale() == scale)) t->setLocalScale(scale);
    Color c = l->color;
    // Starts from the line's stored colour each time, so the fade does not compound from frame to
    // frame.
    c.a *= alphaCurve.length() ? std::clamp(alphaCurve.Evaluate(leaving), 0.0f, 1.0f) : 1.0f;
    label->color = c;
    // Uses the current scale, so a line still growing takes less room and gently pushes up those
    // above it.
    offset += std::round(s * static_cast<float>(fontSize)) + lineSpacing;
  }
}

void FloatingText::Update() {
  if (lines_.empty()) return;  // nothing to remove or lay out (most frames of a floating name)
  const double now = time().unscaledTime();
  const float end = leavingEnd();
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (now - it->leaves() > end) {
      // The label may already be gone, and its object has to be destroyed before erase drops the
      // reference to it.
      if (Label* l = it->label.get()) Destroy(l->gameObject());
      it = lines_.erase(it);
      orderStale_ = true;
    } else {
      ++it;
    }
  }
  layout();
}

void FloatingText::OnDestroy() {
  lines_.clear();
  orderStale_ = true;
}

// ---- FollowTarget ----

void FollowTarget::LateUpdate() { place(); }

void FollowTarget::place() {
  // An empty id means no target was ever set, so the object waits. A set target that no longer
  // resolves means it was destroyed, and this object goes with it.
  if (target.id().empty()) return;  // nothing to follow yet
  Transform* t = target.get();
  if (!t || t->destroying()) {
    Destroy(gameObject());
    return;
  }
  Camera* cam = gameCamera.get();
  if (!cam) cam = Camera::main();
  UiRoot* root = root_.get(*this);
  // Without a camera the last position and visibility stand.
  if (!cam) return;
  bool visible;
  if (root) {
    // The view is cached and rebuilt only when it no longer matches this camera.
    if (!view_.Current(*cam)) view_ = CameraView(*cam);
    UiPlacement p = WorldToUi(view_, *root, t->position());
    transform()->setPosition(p.worldPosition);
    visible = p.visible;
  } else {
    // Without a UI root the screen point serves directly as the position, with its depth dropped.
    Vector3 s = cam->WorldToScreenPoint(t->position());
    transform()->setPosition({s.x, s.y, 0});
    visible = cam->IsVisible(t->position());
  }
  // The children are switched rather than this object, so it stays active and a later call can
  // show them again. This overrides any active state set on them elsewhere.
  if (hideWhenOffView)
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(visible);
  visible_ = visible;
}

}  // namespace engine
