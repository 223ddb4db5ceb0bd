// Widgets: the drawable parts of the UI (labels, sprites, images with a fill amount) and the
// opacity group that fades everything below it as a whole.
//
// Every widget has a colour (its alpha is the widget's own alpha), a depth (drawing order, higher
// on top) and a size (its UiRect's when the object has one). What it finally shows is its colour
// with the alpha multiplied by the alpha of every enabled opacity group on its object and above.
// Texts are UTF-8; a text with broken sequences is repaired and the repair logged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "platform/ui_visual.h"

namespace engine {

// A group faded as a whole; `interactable` off makes every control below it ignore input. An
// enabled group is a panel of the UI: what is below it is drawn (and hit) as a whole, placed among
// its parent's widgets by `depth` (see ui_layout.h).
class OpacityGroup final : public Component {
  ENGINE_COMPONENT(OpacityGroup)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool ignoreParentGroups = false;  // the groups above do not fade this one
  int depth = 0;                    // the panel's drawing order among its parent's (higher on top)

  void setAlpha(float a);
  // The product of the alphas of the enabled groups on `o` and above (stopping after a group
  // that ignores its parents).
  static float AlphaAt(const GameObject& o);
  // False when an enabled group on `o` or above is not interactable.
  static bool InteractableAt(const GameObject& o);

  static void Describe(Describer<OpacityGroup>& d) {
    d.field("alpha", &OpacityGroup::alpha)
        .field("interactable", &OpacityGroup::interactable)
        .field("ignoreParentGroups", &OpacityGroup::ignoreParentGroups)
        .field("depth", &OpacityGroup::depth);
  }
};

class Widget : public Component, public Drawable {
 public:
  Color color = Color::white();
  int depth = 0;
  Vector2 size{100.0f, 100.0f};  // used when the object has no UiRect
  // Whether a tap or pointer that lands on it meets it. Off, it is only drawn: what lies under it
  // takes the tap, as if it were not there (a coin flying over the buttons).
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  // Alpha clamped to 0..1; a value that is not a number is refused (logged).
  void setAlpha(float a);
  void setColor(Color c);
  // The UiRect's size when the object has one, else `size`.
  Vector2 drawSize() const;
  // The alpha shown: own alpha × the enclosing opacity groups.
  float finalAlpha() const;
  // Active, enabled and not fully transparent.
  bool isVisible() const;

  bool drawItem(DrawItem& item) const override;

 protected:
  template <class C>
  static void DescribeWidget(Describer<C>& d) {
    d.field("color", &Widget::color)
        .field("depth", &Widget::depth)
        .field("size", &Widget::size)
        .field("raycastTarget", &Widget::raycastTarget);
  }
  // Shape, texture and text of the item; the base fills size, colour and depth.
  virtual void fillItem(DrawItem& item) const { item.shape = VisualShape::Rect; }
};

enum class TextAlignment { Left, Center, Right };

// How a label's text meets its box (the label's drawSize): one line per paragraph, as wide as it
// is (ResizeFreely); wrapped at the box's width into as many lines as it takes (ResizeHeight);
// wrapped, keeping the lines that fit the box's height (ClampContent); or wrapped and shrunk to
// the largest font size at which it fits the box (ShrinkContent, best fit). Lines are centred
// vertically in the box; the alignment places them across it.
enum class LabelOverflow { ResizeFreely, ResizeHeight, ClampContent, ShrinkContent };

// What a label draws behind its text so that it reads on any background: nothing, a shadow (the
// text once more, offset down and right by `effectDistance` units), or an outline (the text offset
// in eight directions). The effect is the text's picture in `effectColor` (times the colours of its
// runs), faded with the label.
enum class LabelEffect { None, Shadow, Outline };

class Label;
// Measures labels with a real font. A window installs one; headless runs estimate.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual Vector2 printedSize(const Label& label) = 0;
};
// Installs (or, with nullptr, removes) the measure that Label::printedSize uses.
void SetTextMeasure(TextMeasure* measure);
TextMeasure* CurrentTextMeasure();

class Label final : public Widget {
  ENGINE_COMPONENT(Label)
 public:
  int fontSize = 30;
  TextAlignment alignment = TextAlignment::Center;
  bool supportMarkup = true;  // colour markup is read (else shown as typed)
  LabelOverflow overflow = LabelOverflow::ResizeFreely;
  LabelEffect effect = LabelEffect::None;
  Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};
  float effectDistance = 2.0f;

  const std::string& text() const { return text_; }
  // Sets the text (repairing broken UTF-8, logged); setting the same text changes nothing.
  void setText(std::string_view text);
  // The text without colour markup (as typed when markup is off).
  std::string plainText() const;
  std::vector<TextRun> runs() const;
  int lineCount() const;
  // The size the text takes when drawn, in the label's units: measured with the real font when a
  // window is open (see TextMeasure), else estimated as half the font size per character of the
  // longest line (the whole font size per East Asian wide character) and the font size per line.
  Vector2 printedSize() const;
  Vector2 estimatedSize() const;
  // Grows on every change of the text.
  std::uint64_t textVersion() const { return version_; }

  static void Describe(Describer<Label>& d) {
    DescribeWidget(d);
    d.field("text", &Label::text_)
        .field("fontSize", &Label::fontSize)
        .field("alignment", &Label::alignment)
        .field("supportMarkup", &Label::supportMarkup)
        .field("overflow", &Label::overflow)
        .field("effect", &Label::effect)
        .field("effectColor", &Label::effectColor)
        .field("effectDistance", &Label::effectDistance);
  }

 protected:
  void fillItem(DrawItem& item) const override;

 private:
  std::string text_;
  std::uint64_t version_ = 0;
};

// A sprite of an atlas, by name.
class Sprite final : public Widget {
  ENGINE_COMPONENT(Sprite)
 public:
  std::string atlas;
  std::string spriteName;

  void setSprite(std::string name) { spriteName = std::move(name); }

  static void Describe(Describer<Sprite>& d) {
    DescribeWidget(d);
    d.field("atlas", &Sprite::atlas).field("spriteName", &Sprite::spriteName);
  }

 protected:
  void fillItem(DrawItem& item) const override;
};

// The engine's built-in image element: a sprite that can be drawn filled in part.
class Image final : public Widget {
  ENGINE_COMPONENT(Image)
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  std::string spriteName;
  Type imageType = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number is refused (logged).
  void setFillAmount(float f);

  static void Describe(Describer<Image>& d) {
    DescribeWidget(d);
    d.field("spriteName", &Image::spriteName)
        .field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmount_);
  }

 protected:
  void fillItem(DrawItem& item) const override;

 private:
  float fillAmount_ = 1.0f;
};

// The alpha (or colour) carrying part of an object, found once and then reached by id without
// searching: what tweens keep while they run. It reads as missing once that component is gone.
class PaintTarget {
 public:
  enum class Kind : unsigned char { None, Group, Widget, Visual };
  PaintTarget() = default;
  // Alpha: an opacity group first, else a widget, else a visual.
  static PaintTarget ForAlpha(GameObject& o);
  // Colour: a widget, else a visual.
  static PaintTarget ForColor(GameObject& o);
  static PaintTarget Of(Component* c);
  Component* component() const;
  explicit operator bool() const { return component() != nullptr; }
  float alpha() const;
  void setAlpha(float a) const;  // clamped to 0..1
  Color color() const;
  void setColor(Color c) const;

 private:
  ObjectId id_;
  Kind kind_ = Kind::None;
};

// The engine's colour equality: the squares of the differences of the four components (alpha
// included) sum to less than 1e-10.
inline bool SameColor(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

// Finds the alpha-carrying part of an object for fades: an opacity group first, else a widget,
// else a plain visual. nullptr when the object has none.
Component* AlphaTargetOf(GameObject& o);
float GetAlpha(Component& target);
void SetAlpha(Component& target, float alpha);
// The colour-carrying part of an object: a widget, else a visual.
Component* ColorTargetOf(GameObject& o);
Color GetColor(Component& target);
void SetColor(Component& target, Color c);

}  // namespace engine
