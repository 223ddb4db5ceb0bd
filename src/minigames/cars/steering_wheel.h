// The on-screen steering wheel of the wheel-steered race, and its read-out label.
//
// SteeringWheel is a UI control (its object needs a UI rectangle; the picture is its own sprite).
// A finger that goes down on it holds the wheel; while held, the wheel follows the finger's turn
// round its centre on screen: the finger's angle from the screen's up direction (0 to 180
// degrees, unsigned) changes by some degrees since the last frame, and the wheel angle moves by
// that change, up when the finger is right of the centre, down when left of it, so that a
// clockwise circle always turns it up. Within `centerDeadZoneRadius` of the centre the finger turns
// nothing but its angle is still followed, so it goes on without a jump when it leaves the zone.
// The angle stays within ±`maxAngle`. A drag's end (or `pointerUp`) lets go; released, a
// `freeWheel` wheel springs back by `wheelFreeSpeed` degrees a frame. The picture turns with the
// angle (clockwise for a positive one).
//
//   GetAngle()  the angle rounded down to whole degrees
//   GetInput()  angle / maxAngle in steps of 0.01, halves to the even step (0 for a maxAngle of 0)
//
// DebugInfo writes "Input value: <GetInput> Angle value: <GetAngle> Pressed: <True|False>" to its
// label every frame.
#pragma once

#include <string>

#include "platform/ui_controls.h"
#include "platform/ui_widget.h"

namespace game {

class SteeringWheel : public engine::Control {
  ENGINE_COMPONENT(SteeringWheel)
 public:
  float maxAngle = 500.0f;
  bool freeWheel = false;
  float wheelFreeSpeed = 10.0f;  // degrees a frame
  float centerDeadZoneRadius = 5.0f;
  float defaultAlpha = 0.5f;
  float activeAlpha = 1.0f;
  bool Interactable = true;
  float wheelAngle = 0.0f;
  float wheelTempAngle = 0.0f;
  float wheelNewAngle = 0.0f;
  bool isHold = false;
  engine::Vector2 wheelCenter;
  engine::Vector2 touchPos;
  engine::Ref<engine::Transform> wheelRect;
  engine::Ref<engine::Sprite> sprite;
  engine::Color col = engine::Color::white();
  engine::Vector3 clickedScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 normalScale{1.0f, 1.0f, 1.0f};

  void Start() override;
  void Update() override;
  // The toolkit's press: true holds the wheel at the last event's position; false does nothing.
  void OnPress(bool isPressed) override;
  void OnDrag();
  void OnDragEnd();
  void pointerUp();
  void pointerDown();
  // The pointer events of the platform's controls, as the toolkit's press, drag and drag end.
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  bool isPressed() const { return isHold; }
  int GetAngle() const;
  float GetInput() const;

  // The unsigned angle in degrees between the screen's up direction and `v`; 0 for a vector
  // shorter than about 1e-15.
  static float AngleFromUp(engine::Vector2 v);

  static void Describe(engine::Describer<SteeringWheel>& d);

 protected:
  bool takesPointer() const override { return true; }

 private:
  engine::Vector2 lastEventPosition_;
  int pointerId_ = -2;  // the finger holding the wheel (-2: none yet)
  mutable bool toldMaxAngle_ = false;
};

class DebugInfo : public engine::Component {
  ENGINE_COMPONENT(DebugInfo)
 public:
  engine::Ref<engine::Label> debugLabel;
  engine::Ref<SteeringWheel> steeringWheelController;

  void Update() override;
  // The read-out of a wheel.
  static std::string Text(const SteeringWheel& wheel);

  static void Describe(engine::Describer<DebugInfo>& d) {
    d.field("debugLabel", &DebugInfo::debugLabel).field("steeringWheelController", &DebugInfo::steeringWheelController);
  }
};

}  // namespace game
