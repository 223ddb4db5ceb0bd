/*
 * Advances a progress number over time and writes the matching value to a transform, widget,
 * visual or opacity group. Each static Begin reuses or adds its component, records the present
 * value as the start, and hands over to the shared begin(), which resets the playback state. From
 * then on Update moves factor_ by the frame's time, shaped() bends it by the ease or curve, and
 * the subclass's apply() writes the result. Start and end must be set before begin(), because a
 * zero duration applies the end value inside that call. FadeWithLabel is separate and copies a
 * label's alpha in LateUpdate.
 */
#include "platform/tween_widget.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenAlpha);
ENGINE_REGISTER_COMPONENT(FadeWithLabel);
ENGINE_REGISTER_COMPONENT(TweenPosition);
ENGINE_REGISTER_COMPONENT(TweenScale);
ENGINE_REGISTER_COMPONENT(TweenColor);
ENGINE_REGISTER_COMPONENT(TweenRotation);

// ---- WidgetTween ----

float WidgetTween::shaped(float t) const { return useCurve ? curve.Evaluate(t) : Evaluate(ease, t); }

// Progress and any remaining delay are kept. With no delay left, a Once tween already at 1
// finishes again on its next Update and fires onFinished once more.
void WidgetTween::PlayForward() {
  direction_ = 1.0f;
  setEnabled(true);
}

void WidgetTween::PlayReverse() {
  direction_ = -1.0f;
  setEnabled(true);
}

void WidgetTween::ResetToBeginning() {
  // Forward play starts at 0 and reverse play at 1, so the direction must be set before this is
  // called. A negative delay counts as none.
  factor_ = direction_ > 0 ? 0.0 : 1.0;
  delayLeft_ = std::max(0.0f, delay);
}

void WidgetTween::Sample(float progress) {
  // std::clamp lets NaN through, and a NaN in factor_ would survive every later addition.
  if (std::isnan(progress)) return;
  factor_ = std::clamp(progress, 0.0f, 1.0f);
  apply(shaped(static_cast<float>(factor_)));
}

void WidgetTween::FinishNow() {
  // Looping styles have no end to jump to, and a tween that is off must not fire onFinished a
  // second time.
  if (!enabled() || style != Style::Once) return;
  delayLeft_ = 0.0;
  factor_ = direction_ > 0 ? 1.0 : 0.0;
  apply(shaped(static_cast<float>(factor_)));
  finish();
}

void WidgetTween::begin(float seconds) {
  // NaN would pass the duration <= 0 test as false and spoil factor_, while an infinite duration
  // would never advance it.
  if (!std::isfinite(seconds)) {
    log().error("tween duration " + FormatFloat(seconds) + " on " + describe() + " refused: using 0");
    seconds = 0;
  }
  duration = seconds;
  // A plain one-shot whatever the component was set to before: a scene's loop, delay, shape or
  // clock does not carry over into a tween that code begins (the caller sets what it wants after).
  style = Style::Once;
  delay = 0.0f;
  ease = Ease::Linear;
  useCurve = false;
  ignoreTimeScale = true;
  direction_ = 1.0f;
  ResetToBeginning();
  // The end value is written and the component switched off before the event, so a listener sees
  // the final value and may begin the tween again without having it switched off afterwards.
  if (duration <= 0.0f) {
    Sample(1.0f);
    setEnabled(false);
    onFinished.invoke(*this, "onFinished");
    return;
  }
  setEnabled(true);
}

// Switching off comes first so that a listener which restarts this tween leaves it running.
void WidgetTween::finish() {
  setEnabled(false);
  onFinished.invoke(*this, "onFinished");
}

void WidgetTween::Update() {
  double dt = ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
  // The delay uses up frame time first and the rest moves the tween: with 0.05 s of delay left and
  // a frame of 0.08 s, 0.03 s goes into progress.
  if (delayLeft_ > 0.0) {
    const double used = std::min(delayLeft_, dt);
    delayLeft_ -= used;
    dt -= used;
    if (delayLeft_ > 0.0) return;
  }
  // Guards the division below when duration was set directly. A Once tween finishes here; the
  // other styles stay on and write the end value every frame.
  if (duration <= 0.0f) {
    factor_ = direction_ > 0 ? 1.0 : 0.0;
    apply(shaped(static_cast<float>(factor_)));
    if (style == Style::Once) finish();
    return;
  }
  factor_ += dt / duration * direction_;
  bool done = false;
  switch (style) {
    case Style::Once:
      // The direction is part of the test because a reverse tween starts at 1 and a forward one at
      // 0, each of which is the other's end.
      if ((direction_ > 0 && factor_ >= 1.0) || (direction_ < 0 && factor_ <= 0.0)) {
        factor_ = std::clamp(factor_, 0.0, 1.0);
        done = true;
      }
      break;
    case Style::Loop:
      // Keeps only the fraction in either direction: 1.25 becomes 0.25, and -0.25 becomes 0.75.
      factor_ -= std::floor(factor_);
      break;
    case Style::PingPong:
      // Bounce off either end as often as the step asks.
      for (int guard = 0; guard < 64 && (factor_ > 1.0 || factor_ < 0.0); ++guard) {
        // Each bounce mirrors the progress and flips the direction. Going forward, 1.3 becomes 0.7
        // heading back; 2.3 becomes -0.3, then 0.3, heading forward again.
        if (factor_ > 1.0) factor_ = 2.0 - factor_;
        else factor_ = -factor_;
        direction_ = -direction_;
      }
      // Brings the progress back into range if a huge step used up the 64 bounces.
      factor_ = std::clamp(factor_, 0.0, 1.0);
      break;
  }
  apply(shaped(static_cast<float>(factor_)));
  if (done) finish();
}

// ---- TweenAlpha ----

// The target is looked up again only when the one found before has gone.
const PaintTarget& TweenAlpha::target() const {
  if (!target_) target_ = PaintTarget::ForAlpha(*gameObject());
  return target_;
}

float TweenAlpha::value() const { return target().alpha(); }

void TweenAlpha::setValue(float a) { target().setAlpha(a); }

// At exactly 1 the end value is written as given, since from + (to - from) can miss it by
// rounding. Other values of t, including overshoot, extend the line.
void TweenAlpha::apply(float t) { setValue(t == 1.0f ? to : from + (to - from) * t); }

TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
  if (!object) {
    log().error("alpha tween begun on no object");
    return nullptr;
  }
  // Refused before the component is touched, so an alpha tween already running carries on.
  if (std::isnan(alpha)) {
    log().error("alpha tween of " + object->describe() + " refused: the alpha is not a number");
    return nullptr;
  }
  auto* tw = object->GetComponent<TweenAlpha>();
  if (!tw) tw = object->AddComponent<TweenAlpha>();
  if (!tw) return nullptr;
  // Looked up afresh even if the cached target is still there, so the choice fits what the object
  // has now.
  tw->target_ = PaintTarget::ForAlpha(*object);
  if (!tw->target_) log().error("alpha tween of " + object->describe() + ": it has no opacity group, widget or visual to fade");
  tw->from = tw->value();
  tw->to = alpha;
  tw->begin(duration);
  return tw;
}

// ---- TweenPosition ----

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }

void TweenPosition::setValue(Vector3 p) {
  if (worldSpace) transform()->setPosition(p);
  else transform()->setLocalPosition(p);
}

void TweenPosition::apply(float t) { setValue(t == 1.0f ? to : from + (to - from) * t); }

TweenPosition* TweenPosition::Begin(GameObject* object, float duration, Vector3 position, bool worldSpace) {
  if (!object) {
    log().error("position tween begun on no object");
    return nullptr;
  }
  auto* tw = object->GetComponent<TweenPosition>();
  if (!tw) tw = object->AddComponent<TweenPosition>();
  if (!tw) return nullptr;
  // Must precede value(), which reads this flag to choose world or local position.
  tw->worldSpace = worldSpace;
  tw->from = tw->value();
  tw->to = position;
  tw->begin(duration);
  return tw;
}

// ---- TweenScale ----

Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::setValue(Vector3 s) { transform()->setLocalScale(s); }
void TweenScale::apply(float t) {
  setValue(t == 1.0f ? to : from + (to - from) * t);
  // Read back from the transform, so that Update compares like with like when it looks for outside
  // writes.
  written_ = value();
}

void TweenScale::Update() {
  // The limit is a squared distance, so a difference longer than about 0.000001 counts as an
  // outside write. The tween then stops where it is, without firing onFinished.
  if (yieldToOtherWrites && (value() - written_).sqrMagnitude() > 1e-12f) {
    setEnabled(false);
    return;
  }
  WidgetTween::Update();
}

TweenScale* TweenScale::Begin(GameObject* object, float duration, Vector3 scale) {
  if (!object) {
    log().error("scale tween begun on no object");
    return nullptr;
  }
  auto* tw = object->GetComponent<TweenScale>();
  if (!tw) tw = object->AddComponent<TweenScale>();
  if (!tw) return nullptr;
  tw->from = tw->value();
  // Without this, a first Update with yielding on could compare against a scale left from an
  // earlier run and stop at once.
  tw->written_ = tw->from;
  tw->to = scale;
  tw->yieldToOtherWrites = false;
  tw->begin(duration);
  return tw;
}

// ---- TweenColor ----

const PaintTarget& TweenColor::target() const {
  if (!target_) target_ = PaintTarget::ForColor(*gameObject());
  return target_;
}

Color TweenColor::value() const { return target().color(); }

void TweenColor::setValue(Color col) { target().setColor(col); }

void TweenColor::apply(float t) {
  if (t == 1.0f) return setValue(to);
  // Alpha is blended along with the three colour channels, so a colour tween can also fade.
  setValue({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t});
}

TweenColor* TweenColor::Begin(GameObject* object, float duration, Color color) {
  if (!object) {
    log().error("colour tween begun on no object");
    return nullptr;
  }
  auto* tw = object->GetComponent<TweenColor>();
  if (!tw) tw = object->AddComponent<TweenColor>();
  if (!tw) return nullptr;
  tw->target_ = PaintTarget::ForColor(*object);
  if (!tw->target_) log().error("colour tween of " + object->describe() + ": it has no widget or visual to colour");
  tw->from = tw->value();
  tw->to = color;
  tw->begin(duration);
  return tw;
}

// ---- TweenRotation ----

Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }
void TweenRotation::setValue(Vector3 e) { transform()->setLocalEulerAngles(e); }
// Each angle moves in a straight line with no shortest-way choice: from 350 to 10 turns back
// through 340 degrees, not forward through 20.
void TweenRotation::apply(float t) { setValue(t == 1.0f ? to : from + (to - from) * t); }

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, Vector3 euler) {
  if (!object) {
    log().error("rotation tween begun on no object");
    return nullptr;
  }
  auto* tw = object->GetComponent<TweenRotation>();
  if (!tw) tw = object->AddComponent<TweenRotation>();
  if (!tw) return nullptr;
  tw->from = tw->value();
  tw->to = euler;
  tw->begin(duration);
  return tw;
}

// Running after the updates lets it pick up the alpha a tween gave the label in the same frame.
void FadeWithLabel::LateUpdate() {
  const Label* l = label.get();
  if (!l) return;
  // A label alpha of 0.5 with a share of 0.8 gives 0.4. The label itself is skipped below, or its
  // alpha would shrink by share each frame when it sits on this object.
  const float a = l->color.a * share;
  for (const auto& c : gameObject()->components())
    if (auto* w = dynamic_cast<Widget*>(c.get()); w && w != l && w->color.a != a) w->color.a = a;
}

}  // namespace engine
