/*
 * Computes what widgets show: their alpha under the opacity groups above them, their size, and the
 * shape, text and picture name of their draw item. Widget::drawItem fills the common fields, then
 * calls the subclass's fillItem, which may still change them, and only then decides whether
 * anything shows. Label::setText repairs broken UTF-8 and counts versions, and a label's size
 * comes from an installed text measure or from an estimate. PaintTarget and the free alpha and
 * colour functions give fades one way to reach a group, a widget or a visual.
 */
#include "platform/ui_widget.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(OpacityGroup);
ENGINE_REGISTER_COMPONENT(Label);
ENGINE_REGISTER_COMPONENT(Sprite);
ENGINE_REGISTER_COMPONENT(Image);

namespace {
// Writes `out` only when v is a number, so a refused value leaves the old one in place. NaN is
// tested first because std::clamp would let it through; infinities are simply clamped, so +inf
// gives 1.
bool CheckedUnit(float v, const Component& c, const char* what, float& out) {
  if (std::isnan(v)) {
    log().error(std::string(what) + " of " + c.describe() + " refused: not a number");
    return false;
  }
  out = std::clamp(v, 0.0f, 1.0f);
  return true;
}
}  // namespace

// ---- OpacityGroup ----

void OpacityGroup::setAlpha(float a) { CheckedUnit(a, *this, "alpha", alpha); }

// A group that ignores its parents ends the walk only after the other components of its own object
// have been looked at. With alpha 0.5 on the object and 0.8 on its parent the result is 0.4; if
// the lower group ignores its parents it is 0.5.
float OpacityGroup::AlphaAt(const GameObject& o) {
  float a = 1.0f;
  for (const Transform* t = o.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<const OpacityGroup*>(c.get()); g && g->enabled() && !g->destroying()) {
        a *= g->alpha;
        stop = stop || g->ignoreParentGroups;
      }
    if (stop) break;
  }
  return a;
}

// Walks as AlphaAt does, so a group that ignores its parents also shields the controls below it
// from a non-interactable group further up.
bool OpacityGroup::InteractableAt(const GameObject& o) {
  for (const Transform* t = o.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<const OpacityGroup*>(c.get()); g && g->enabled() && !g->destroying()) {
        if (!g->interactable) return false;
        stop = stop || g->ignoreParentGroups;
      }
    if (stop) break;
  }
  return true;
}

// ---- Widget ----

void Widget::setAlpha(float a) { CheckedUnit(a, *this, "alpha", color.a); }

// Unlike setAlpha this does not clamp. One NaN component refuses the whole colour and keeps the
// old one.
void Widget::setColor(Color c) {
  if (std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b) || std::isnan(c.a)) {
    log().error("colour of " + describe() + " refused: not a number");
    return;
  }
  color = c;
}

Vector2 Widget::drawSize() const {
  // UiRect is final: its components are found by class table, without a cast search.
  for (const auto& c : gameObject()->components())
    if (&c->type() == &UiRect::staticType() && !c->destroying()) return static_cast<const UiRect*>(c.get())->size();
  return size;
}

float Widget::finalAlpha() const { return color.a * OpacityGroup::AlphaAt(*gameObject()); }

// The threshold is higher than drawItem's, which accepts anything above 0: at a final alpha of
// 0.0005 this is false while drawItem still returns true.
bool Widget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

bool Widget::drawItem(DrawItem& item) const {
  Vector2 s = drawSize();
  item.size = {s.x, s.y, 0};
  item.color = color;
  item.color.a = color.a * (item.groupAlpha >= 0 ? item.groupAlpha : OpacityGroup::AlphaAt(*gameObject()));
  item.depth = depth;
  // Runs after the colour is set because Image::fillItem zeroes the alpha of an empty fill, which
  // turns the result below to false.
  fillItem(item);
  return item.color.a > 0.0f;
}

// ---- Label ----

void Label::setText(std::string_view text) {
  if (text == text_) return;
  if (!Utf8Valid(text)) {
    log().error("text of " + describe() + " is not valid UTF-8: broken bytes replaced");
    text_ = Utf8Sanitize(text);
  } else {
    text_.assign(text);
  }
  ++version_;
}

std::string Label::plainText() const { return supportMarkup ? StripColourMarkup(text_) : text_; }

std::vector<TextRun> Label::runs() const {
  if (!supportMarkup) return {{text_, color}};
  return ParseColourMarkup(text_, color);
}

// A line break at the end opens a further line: "a" followed by one break counts as 2.
int Label::lineCount() const {
  if (text_.empty()) return 0;
  return 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
}

namespace {
// Not owned. Whoever installs a measure must take it out before destroying it, since printedSize
// calls through this pointer.
TextMeasure* g_textMeasure = nullptr;
}  // namespace

void SetTextMeasure(TextMeasure* measure) { g_textMeasure = measure; }
TextMeasure* CurrentTextMeasure() { return g_textMeasure; }

Vector2 Label::printedSize() const { return g_textMeasure ? g_textMeasure->printedSize(*this) : estimatedSize(); }

namespace {
// Whether a code point is drawn a full em wide: the East Asian wide and full-width ranges (Hangul
// Jamo, the CJK blocks with kana, Hangul syllables, the compatibility ideographs and forms, the
// full-width forms).
bool WideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}
}  // namespace

// Counting in half ems keeps the sum in whole numbers until the end. At font size 30, a longest
// line of three narrow characters and one wide one is 5 half ems, so 75 wide, and two lines are 60
// high. A negative font size counts as 0.
Vector2 Label::estimatedSize() const {
  const std::string plain = plainText();
  // In half ems: one a character, two a wide one.
  std::size_t longest = 0, line = 0;
  int lines = plain.empty() ? 0 : 1;
  for (char32_t c : Utf8Decode(plain)) {
    if (c == U'\n') {
      ++lines;
      line = 0;
      continue;
    }
    line += WideCodePoint(c) ? 2 : 1;
    longest = std::max(longest, line);
  }
  const float fs = static_cast<float>(std::max(0, fontSize));
  return {static_cast<float>(longest) * fs * 0.5f, static_cast<float>(lines) * fs};
}

void Label::fillItem(DrawItem& item) const {
  item.shape = VisualShape::Text;
  item.text = plainText();
}

// ---- Sprite / Image ----

void Sprite::fillItem(DrawItem& item) const {
  item.shape = VisualShape::Sprite;
  // Atlas "icons" with sprite "coin" gives "icons/coin".
  item.texture = atlas.empty() ? spriteName : atlas + "/" + spriteName;
}

void Image::setFillAmount(float f) { CheckedUnit(f, *this, "fill amount", fillAmount_); }

void Image::fillItem(DrawItem& item) const {
  item.shape = spriteName.empty() ? VisualShape::Rect : VisualShape::Sprite;
  item.texture = spriteName;
  item.fill = imageType == Type::Filled ? fillAmount_ : 1.0f;
  if (imageType == Type::Filled && fillAmount_ <= 0.0f) item.color.a = 0.0f;
}

// ---- alpha and colour targets ----

PaintTarget PaintTarget::Of(Component* c) {
  // The casts are done once here; the kind they record is what the accessors rely on for their
  // static_cast. Null or a component of another type gives a target of kind None.
  PaintTarget t;
  if (!c) return t;
  if (dynamic_cast<OpacityGroup*>(c)) t.kind_ = Kind::Group;
  else if (dynamic_cast<Widget*>(c)) t.kind_ = Kind::Widget;
  else if (dynamic_cast<Visual*>(c)) t.kind_ = Kind::Visual;
  else return t;
  t.id_ = c->id();
  return t;
}

PaintTarget PaintTarget::ForAlpha(GameObject& o) { return Of(AlphaTargetOf(o)); }
PaintTarget PaintTarget::ForColor(GameObject& o) { return Of(ColorTargetOf(o)); }

Component* PaintTarget::component() const {
  return kind_ == Kind::None ? nullptr : static_cast<Component*>(Object::resolve(id_));
}

float PaintTarget::alpha() const {
  Object* o = kind_ == Kind::None ? nullptr : Object::resolve(id_);
  // An object that no longer resolves is handled as kind None, so reading gives 1 and setAlpha
  // does nothing.
  switch (o ? kind_ : Kind::None) {
    case Kind::Group: return static_cast<OpacityGroup*>(o)->alpha;
    case Kind::Widget: return static_cast<Widget*>(o)->color.a;
    case Kind::Visual: return static_cast<Visual*>(o)->color.a;
    case Kind::None: break;
  }
  return 1.0f;
}

void PaintTarget::setAlpha(float a) const {
  if (std::isnan(a)) return;
  a = std::clamp(a, 0.0f, 1.0f);
  Object* o = kind_ == Kind::None ? nullptr : Object::resolve(id_);
  switch (o ? kind_ : Kind::None) {
    case Kind::Group: static_cast<OpacityGroup*>(o)->alpha = a; break;
    case Kind::Widget: static_cast<Widget*>(o)->color.a = a; break;
    case Kind::Visual: static_cast<Visual*>(o)->color.a = a; break;
    case Kind::None: break;
  }
}

Color PaintTarget::color() const {
  Object* o = kind_ == Kind::None ? nullptr : Object::resolve(id_);
  switch (o ? kind_ : Kind::None) {
    case Kind::Widget: return static_cast<Widget*>(o)->color;
    case Kind::Visual: return static_cast<Visual*>(o)->color;
    // A group carries no colour: it reads as white, and setColor leaves it alone.
    default: break;
  }
  return Color::white();
}

void PaintTarget::setColor(Color c) const {
  Object* o = kind_ == Kind::None ? nullptr : Object::resolve(id_);
  switch (o ? kind_ : Kind::None) {
    case Kind::Widget: static_cast<Widget*>(o)->color = c; break;
    case Kind::Visual: static_cast<Visual*>(o)->color = c; break;
    default: break;
  }
}

Component* AlphaTargetOf(GameObject& o) {
  if (auto* g = o.GetComponent<OpacityGroup>()) return g;
  if (auto* w = o.GetComponent<Widget>()) return w;
  if (auto* v = o.GetComponent<Visual>()) return v;
  return nullptr;
}

float GetAlpha(Component& target) {
  if (auto* g = dynamic_cast<OpacityGroup*>(&target)) return g->alpha;
  if (auto* w = dynamic_cast<Widget*>(&target)) return w->color.a;
  if (auto* v = dynamic_cast<Visual*>(&target)) return v->color.a;
  return 1.0f;
}

void SetAlpha(Component& target, float alpha) {
  // NaN is dropped without a log entry here, unlike in Widget::setAlpha.
  if (std::isnan(alpha)) return;
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (auto* g = dynamic_cast<OpacityGroup*>(&target)) g->alpha = alpha;
  else if (auto* w = dynamic_cast<Widget*>(&target)) w->color.a = alpha;
  else if (auto* v = dynamic_cast<Visual*>(&target)) v->color.a = alpha;
}

Component* ColorTargetOf(GameObject& o) {
  if (auto* w = o.GetComponent<Widget>()) return w;
  if (auto* v = o.GetComponent<Visual>()) return v;
  return nullptr;
}

Color GetColor(Component& target) {
  if (auto* w = dynamic_cast<Widget*>(&target)) return w->color;
  if (auto* v = dynamic_cast<Visual*>(&target)) return v->color;
  return Color::white();
}

void SetColor(Component& target, Color c) {
  if (auto* w = dynamic_cast<Widget*>(&target)) w->color = c;
  else if (auto* v = dynamic_cast<Visual*>(&target)) v->color = c;
}

}  // namespace engine
