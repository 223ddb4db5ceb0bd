/*
 * Turns a finger dragged around an on-screen wheel into a steering angle, and shows that angle as
 * text for debugging. Pointer events only record the finger's position and whether the wheel is
 * held; Update does the turning, adding up the change of the finger's direction around the wheel's
 * centre each frame. Once released, a free wheel runs back to 0 step by step. GetAngle and
 * GetInput read the result without changing the angle.
 */
#include "minigames/cars/steering_wheel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine.h"
#include "platform/ui_rect.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SteeringWheel);
ENGINE_REGISTER_COMPONENT(DebugInfo);

namespace {

constexpr float kRadToDeg = 57.29578f;

// A number in its shortest general text form ("0.02", "-1", "0").
std::string ShortText(float v) {
  if (v == 0.0f) v = 0.0f;  // no "-0"
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, so
  // 0.02f becomes "0.02" and not a long row of digits.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace

void SteeringWheel::Describe(engine::Describer<SteeringWheel>& d) {
  DescribeControl(d);
  d.field("maxAngle", &SteeringWheel::maxAngle)
      .field("freeWheel", &SteeringWheel::freeWheel)
      .field("wheelFreeSpeed", &SteeringWheel::wheelFreeSpeed)
      .field("centerDeadZoneRadius", &SteeringWheel::centerDeadZoneRadius)
      .field("defaultAlpha", &SteeringWheel::defaultAlpha)
      .field("activeAlpha", &SteeringWheel::activeAlpha)
      .field("Interactable", &SteeringWheel::Interactable)
      .field("wheelAngle", &SteeringWheel::wheelAngle)
      .field("wheelTempAngle", &SteeringWheel::wheelTempAngle)
      .field("wheelNewAngle", &SteeringWheel::wheelNewAngle)
      .field("isHold", &SteeringWheel::isHold)
      .field("wheelCenter", &SteeringWheel::wheelCenter)
      .field("touchPos", &SteeringWheel::touchPos)
      .field("wheelRect", &SteeringWheel::wheelRect)
      .field("sprite", &SteeringWheel::sprite)
      .field("col", &SteeringWheel::col)
      .field("clickedScale", &SteeringWheel::clickedScale)
      .field("normalScale", &SteeringWheel::normalScale)
      .method("OnDrag", &SteeringWheel::OnDrag)
      .method("OnDragEnd", &SteeringWheel::OnDragEnd)
      .method("pointerUp", &SteeringWheel::pointerUp)
      .method("pointerDown", &SteeringWheel::pointerDown);
}

// The angle between `v` and straight up, from 0 to 180 degrees and without a side: (1, 0) and (-1,
// 0) both give 90. Update adds the sign from the side the finger is on.
float SteeringWheel::AngleFromUp(engine::Vector2 v) {
  const double length = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
  // Written as a negation so that a NaN length also ends here, as does a finger exactly on the
  // centre.
  if (!(length >= 1e-15)) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would give NaN.
  const double cosine = std::clamp(static_cast<double>(v.y) / length, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine)) * kRadToDeg;
}

void SteeringWheel::Start() {
  wheelRect = transform();
  sprite = GetComponent<engine::Sprite>();
  // Update changes only the alpha of this colour, so the sprite's own tint is kept.
  if (engine::Sprite* s = sprite.get()) col = s->color;
  if (!GetComponent<engine::UiRect>())
    engine::log().error("steering wheel " + describe() + " has no UI rectangle: no finger can reach it");
}

void SteeringWheel::Update() {
  // Projected anew each frame, so the centre follows a wheel or camera that moves.
  if (const auto* rect = GetComponent<engine::UiRect>())
    wheelCenter = engine::UiRect::WorldToScreenPoint(*this, rect->worldCenter(), eventCamera.get());
  engine::Transform* t = wheelRect.get();
  if (isHold && Interactable) {
    col.a = activeAlpha;
    const engine::Vector2 offset = touchPos - wheelCenter;
    wheelNewAngle = AngleFromUp(offset);
    // Close to the centre a tiny movement swings the angle widely, so it does not turn the wheel.
    // `wheelTempAngle` is still updated below, which avoids a jump when the finger leaves this
    // zone.
    if (offset.magnitude() > centerDeadZoneRadius) {
      const float delta = wheelNewAngle - wheelTempAngle;
      // Clockwise counts as positive on both sides. Right of the centre, going from 30 to 40 adds
      // 10; left of it, a clockwise move goes from 40 to 30, and negating that delta adds 10 as
      // well.
      wheelAngle += touchPos.x > wheelCenter.x ? delta : -delta;
    }
    // The absolute value keeps the lower bound below the upper one for a negative `maxAngle`, as
    // clamp requires.
    const float limit = std::fabs(maxAngle);
    wheelAngle = std::clamp(wheelAngle, -limit, limit);
    wheelTempAngle = wheelNewAngle;
    if (t) t->setLocalScale(clickedScale);
  } else {
    if (t) t->setLocalScale(normalScale);
    if (freeWheel) {
      col.a = defaultAlpha;
      if (std::fabs(wheelAngle) > 1e-5f) {
        // The step is per frame, not per second. At speed 3 an angle of 7 goes to 4, then 1, and
        // then to 0 here, because a full step would overshoot and swing around the centre.
        if (std::fabs(wheelFreeSpeed) > std::fabs(wheelAngle)) {
          wheelAngle = 0.0f;
          return;  // the picture shows 0 from the next frame
        }
        wheelAngle -= std::copysign(wheelFreeSpeed, wheelAngle);
      }
    }
  }
  if (engine::Sprite* s = sprite.get()) s->setColor(col);
  // A positive z rotation turns counter-clockwise, so the clockwise angle is negated.
  if (t) t->setEulerAngles({0.0f, 0.0f, -wheelAngle});
}

void SteeringWheel::OnPress(bool isPressed) {
  if (!isPressed) return;
  isHold = true;
  touchPos = lastEventPosition_;
  // Measuring from the point of the press makes the first delta start there, so the wheel does not
  // jump to the finger.
  wheelTempAngle = AngleFromUp(touchPos - wheelCenter);
}

void SteeringWheel::OnDrag() { touchPos = lastEventPosition_; }
void SteeringWheel::OnDragEnd() { isHold = false; }
void SteeringWheel::pointerUp() { isHold = false; }
void SteeringWheel::pointerDown() {}

void SteeringWheel::OnPointerDown(const engine::PointerEvent& e) {
  if (!isInteractable()) return;
  // The latest press owns the wheel; drags and releases of any other finger are ignored from then
  // on.
  pointerId_ = e.id;
  lastEventPosition_ = e.position;
  OnPress(true);
}

void SteeringWheel::OnPointerDrag(const engine::PointerEvent& e) {
  if (e.id != pointerId_) return;
  lastEventPosition_ = e.position;
  OnDrag();
}

void SteeringWheel::OnPointerUp(const engine::PointerEvent& e) {
  if (e.id != pointerId_) return;
  lastEventPosition_ = e.position;
  OnDragEnd();
}

int SteeringWheel::GetAngle() const {
  // Rounds down, so -0.5 gives -1. The clamp keeps the value within an int, and a NaN or infinite
  // angle gives 0.
  const float a = std::floor(wheelAngle);
  return std::isfinite(a) ? static_cast<int>(std::clamp(a, -1e9f, 1e9f)) : 0;
}

float SteeringWheel::GetInput() const {
  if (maxAngle == 0.0f || !std::isfinite(maxAngle)) {
    // The flag limits the message to one per wheel, since this getter may be called every frame.
    if (!toldMaxAngle_) engine::log().error(describe() + ": maxAngle " + ShortText(maxAngle) + " gives no input (0)");
    toldMaxAngle_ = true;
    return 0.0f;
  }
  // With `maxAngle` 200, an angle of 25 gives 12.5, rounded to 12, and so 0.12, while 75 gives
  // 37.5, rounded to 38, and so 0.38.
  const float hundredths = wheelAngle / maxAngle * 100.0f;
  return std::nearbyint(hundredths) / 100.0f;  // the default rounding: halves to the even neighbour
}

void DebugInfo::Update() {
  engine::Label* label = debugLabel.get();
  const SteeringWheel* wheel = steeringWheelController.get();
  if (label && wheel) label->setText(Text(*wheel));
}

std::string DebugInfo::Text(const SteeringWheel& wheel) {
  // At angle 25 of 200 with the wheel held, the text is "Input value: 0.12 Angle value: 25
  // Pressed: True".
  return "Input value: " + ShortText(wheel.GetInput()) + " Angle value: " + std::to_string(wheel.GetAngle()) +
         " Pressed: " + (wheel.isHold ? "True" : "False");
}

}  // namespace game
