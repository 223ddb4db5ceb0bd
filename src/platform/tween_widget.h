// The widget toolkit's tweens: components that move one value of their object (alpha, position,
// scale, colour, rotation) from `from` to `to` while they are enabled.
//
// Begin(object, duration, value) is how code starts one: it reuses the object's tween of that
// kind if there is one (so a running tween of the same kind is replaced), makes it a plain
// one-shot (style Once, no delay, linear, real time: what the component was set to before does
// not carry over), starts from the object's present value and plays forward from the beginning.
// Code that wants another style, shape or clock sets it after Begin. A tween runs in real time unless
// `ignoreTimeScale` is turned off; switching the component off pauses it and on resumes it. A
// tween of style Once ends at `to`, switches itself off and fires onFinished (each listener
// guarded). Duration 0 (or less) jumps to `to` at once.
//
// The alpha tween fades the object's opacity group, else its widget, else its visual; the colour
// tween colours its widget, else its visual. FadeWithLabel keeps a plate's alpha at its label's.
#pragma once

#include "platform/curve.h"
#include "platform/easing.h"
#include "platform/tween.h"
#include "platform/ui_event.h"
#include "platform/ui_widget.h"

namespace engine {

class WidgetTween : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1.0f;
  float delay = 0.0f;  // seconds before the first change, after each reset
  bool ignoreTimeScale = true;
  Style style = Style::Once;
  Ease ease = Ease::Linear;
  bool useCurve = false;  // shape the progress by `curve` (time 0..1) instead of `ease`
  AnimationCurve curve;
  UiEvent<> onFinished;

  // Linear progress 0 (at `from`) to 1 (at `to`).
  float progress() const { return static_cast<float>(factor_); }
  bool playingForward() const { return direction_ > 0; }
  // Plays from the present progress towards `to` / back towards `from`, switching on.
  void PlayForward();
  void PlayReverse();
  // Back to the beginning of the direction it plays in (the delay counts again); no value change.
  void ResetToBeginning();
  // Sets the progress and applies it at once.
  void Sample(float progress);
  // Ends a running one-shot tween now, at the end it plays towards, as its time running out would
  // (switched off, onFinished fired). A looping tween, or one switched off, is left as it is.
  void FinishNow();

  void Update() override;

 protected:
  template <class C>
  static void DescribeTween(Describer<C>& d) {
    d.field("duration", &WidgetTween::duration)
        .field("delay", &WidgetTween::delay)
        .field("ignoreTimeScale", &WidgetTween::ignoreTimeScale)
        .field("style", &WidgetTween::style)
        .field("ease", &WidgetTween::ease)
        .field("useCurve", &WidgetTween::useCurve)
        .field("curve", &WidgetTween::curve)
        .field("onFinished", &WidgetTween::onFinished);
  }
  // Writes the value at eased progress `t` (0 = from, 1 = to; may overshoot).
  virtual void apply(float t) = 0;
  // Common part of Begin: duration, reset and switch-on (or jump at once for no duration).
  void begin(float seconds);

 private:
  float shaped(float t) const;
  void finish();
  double factor_ = 0.0;  // double: no drift over long or looping tweens
  float direction_ = 1.0f;
  double delayLeft_ = 0.0;
};

class TweenAlpha final : public WidgetTween {
  ENGINE_COMPONENT(TweenAlpha)
 public:
  float from = 1.0f, to = 1.0f;
  float value() const;
  void setValue(float a);
  static TweenAlpha* Begin(GameObject* object, float duration, float alpha);
  static void Describe(Describer<TweenAlpha>& d) {
    DescribeTween(d);
    d.field("from", &TweenAlpha::from).field("to", &TweenAlpha::to);
  }

 protected:
  void apply(float t) override;

 private:
  const PaintTarget& target() const;
  mutable PaintTarget target_;
};

class TweenPosition final : public WidgetTween {
  ENGINE_COMPONENT(TweenPosition)
 public:
  Vector3 from, to;
  bool worldSpace = false;  // local position unless set
  Vector3 value() const;
  void setValue(Vector3 p);
  static TweenPosition* Begin(GameObject* object, float duration, Vector3 position, bool worldSpace = false);
  static void Describe(Describer<TweenPosition>& d) {
    DescribeTween(d);
    d.field("from", &TweenPosition::from).field("to", &TweenPosition::to).field("worldSpace", &TweenPosition::worldSpace);
  }

 protected:
  void apply(float t) override;
};

class TweenScale final : public WidgetTween {
  ENGINE_COMPONENT(TweenScale)
 public:
  Vector3 from = Vector3::one(), to = Vector3::one();
  // Stop, without finishing, when something else writes the scale while this runs. Begin clears
  // it; a press effect sets it so that the scale game code gives a button wins.
  bool yieldToOtherWrites = false;
  Vector3 value() const;
  void setValue(Vector3 s);
  static TweenScale* Begin(GameObject* object, float duration, Vector3 scale);
  void Update() override;
  static void Describe(Describer<TweenScale>& d) {
    DescribeTween(d);
    d.field("from", &TweenScale::from).field("to", &TweenScale::to).field("yieldToOtherWrites", &TweenScale::yieldToOtherWrites);
  }

 protected:
  void apply(float t) override;

 private:
  Vector3 written_ = Vector3::one();  // the scale this tween left, or found when begun
};

class TweenColor final : public WidgetTween {
  ENGINE_COMPONENT(TweenColor)
 public:
  Color from = Color::white(), to = Color::white();
  Color value() const;
  void setValue(Color c);
  static TweenColor* Begin(GameObject* object, float duration, Color color);
  static void Describe(Describer<TweenColor>& d) {
    DescribeTween(d);
    d.field("from", &TweenColor::from).field("to", &TweenColor::to);
  }

 protected:
  void apply(float t) override;

 private:
  const PaintTarget& target() const;
  mutable PaintTarget target_;
};

// Local Euler angles, each interpolated on its own (from (0, 0, 0) to (0, 0, 360) is a full turn).
class TweenRotation final : public WidgetTween {
  ENGINE_COMPONENT(TweenRotation)
 public:
  Vector3 from, to;
  Vector3 value() const;
  void setValue(Vector3 euler);
  static TweenRotation* Begin(GameObject* object, float duration, Vector3 euler);
  static void Describe(Describer<TweenRotation>& d) {
    DescribeTween(d);
    d.field("from", &TweenRotation::from).field("to", &TweenRotation::to);
  }

 protected:
  void apply(float t) override;
};

// A plate behind a label that fades in and out (by its colour): each frame, after the updates,
// the widgets on its own object get `share` times the colour alpha of `label`.
class FadeWithLabel final : public Component {
  ENGINE_COMPONENT(FadeWithLabel)
 public:
  Ref<Label> label;
  float share = 1.0f;
  void LateUpdate() override;
  static void Describe(Describer<FadeWithLabel>& d) {
    d.field("label", &FadeWithLabel::label).field("share", &FadeWithLabel::share);
  }
};

}  // namespace engine
