// TouchJoystick: the on-screen thumb-stick of one colour, and the joystick keys it publishes.
//
// The joystick keys are the input bus of every joystick game. Four per colour, in the
// preferences store (<Colour> is "Blue", "Red", "Green" or "Yellow"):
//   "joystick<Colour>_X", "_Y"        floats, the stick along the joystick rectangle's local x
//                                     (right) and y (up); readers push along (X, 0, Y)
//   "joystick<Colour>_isPressed"      int, 1 while the stick is held away from its origin
//   "joystick<Colour>_walkSoundBool"  int, armed (1) at the joystick's start and at every
//                                     release; a reader that starts a walk sound writes 0
// The object's name alone picks the colour: "Joystick_Blue" .. "Joystick_Yellow". An active
// joystick writes "_isPressed", "_X" and "_Y" every frame, held or not; bots write only "_X" and
// "_Y" of their colour (WriteBotJoystick). A joystick of any other name moves its graphics and
// fires its events but writes no key.
//
// Each joystick follows at most one pointer (a second finger on a held joystick is ignored), so
// four players can hold four joysticks at once. A press takes the pointer and fixes the origin
// (the finger's press point with `relativeToOrigin`, else the rectangle's centre); every frame
// the stick is the finger's point minus the origin, bounded by the shape (`Box`: each axis to
// ±`size`; `Circle`: the vector to `radius`) and divided by that travel into `scaledValue`.
// Switching the control's interactable flag off while held lets go at the next frame without
// re-arming the walk sound; so does deactivating the joystick while held (an inactive joystick
// writes nothing).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween_widget.h"
#include "platform/ui_controls.h"

namespace game {

// The four joystick keys of one colour.
struct JoystickKeys {
  std::string x, y, isPressed, walkSoundBool;
};
// The keys of slot index 0 (Blue) .. 3 (Yellow); nullptr outside.
const JoystickKeys* JoystickKeysOfSlot(int slotIndex);
// The keys of a colour string; nullptr for anything but the four colours.
const JoystickKeys* JoystickKeysOf(std::string_view colour);
// The slot index of a joystick object's name ("Joystick_Red" is 1); nullopt for other names.
std::optional<int> JoystickSlotOfName(std::string_view objectName);

// `v`, or 0 when it is not finite (a stick or direction read from the keys or worked out).
float FiniteOr0(float v);

// A bot's stick: writes "_X" and "_Y" of its colour (non-finite values as 0). Returns false, and
// logs, for a text that is not one of the four colours.
bool WriteBotJoystick(std::string_view colour, float x, float y);

class TouchJoystick final : public engine::Control {
  ENGINE_COMPONENT(TouchJoystick)
 public:
  enum class ShapeType { Box = 0, Circle = 1 };

  bool isMoving = false;  // kept for the scenes; nothing reads it
  ShapeType shape = ShapeType::Box;
  engine::Vector2 size{25.0f, 25.0f};  // Box: travel each side of the origin, local units
  float radius = 25.0f;                // Circle: travel radius
  engine::Ref<engine::UiRect> handle;  // moved to show the stick (optional)
  float dampening = 5.0f;              // handle easing rate per scaled second; < 0: no easing
  bool snapWhileHeld = true;           // while held the handle sits on the stick
  bool relativeToOrigin = false;       // origin where the finger went down (else the centre)
  engine::Ref<engine::UiRect> relativeRect;  // with relativeToOrigin: the base, kept on the origin
  engine::Vector2 scaledValue;         // the output, per axis in -1..1
  std::vector<engine::Ref<engine::WidgetTween>> downTransitions;  // begun at each press
  std::vector<engine::Ref<engine::WidgetTween>> upTransitions;    // begun at each release
  engine::UiEvent<> onDown;
  engine::UiEvent<engine::Vector2> onSet;  // every frame, with scaledValue
  engine::UiEvent<> onUp;
  engine::Vector2 offset;  // the origin in the rectangle's local plane, fixed at each press

  // The pointer being followed, with its latest screen position; nullopt while idle.
  const std::optional<engine::PointerEvent>& pointer() const { return pointer_; }
  bool held() const { return pointer_.has_value(); }
  // The joystick's own rectangle, fetched on first use and kept.
  engine::UiRect* CachedRectTransform();
  // Lets go of the held pointer without touching the keys: up transitions, onUp.
  void NullPointerNow();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  static void Describe(engine::Describer<TouchJoystick>& d) {
    DescribeControl(d);
    d.field("isMoving", &TouchJoystick::isMoving)
        .field("shape", &TouchJoystick::shape)
        .field("size", &TouchJoystick::size)
        .field("radius", &TouchJoystick::radius)
        .field("handle", &TouchJoystick::handle)
        .field("dampening", &TouchJoystick::dampening)
        .field("snapWhileHeld", &TouchJoystick::snapWhileHeld)
        .field("relativeToOrigin", &TouchJoystick::relativeToOrigin)
        .field("relativeRect", &TouchJoystick::relativeRect)
        .field("scaledValue", &TouchJoystick::scaledValue)
        .field("downTransitions", &TouchJoystick::downTransitions)
        .field("upTransitions", &TouchJoystick::upTransitions)
        .field("onDown", &TouchJoystick::onDown)
        .field("onSet", &TouchJoystick::onSet)
        .field("onUp", &TouchJoystick::onUp)
        .field("offset", &TouchJoystick::offset)
        .method("NullPointerNow", &TouchJoystick::NullPointerNow);
  }

 protected:
  bool takesPointer() const override { return true; }

 private:
  // The stick position in the rectangle's local units, bounded by the shape.
  engine::Vector2 stick();
  void moveGraphics(engine::Vector2 v);
  void writeFrameKeys() const;
  static void Begin(const std::vector<engine::Ref<engine::WidgetTween>>& transitions);

  std::optional<engine::PointerEvent> pointer_;
  engine::Ref<engine::UiRect> cachedRectTransform_;
  bool cachedRectTransformSet_ = false;
  // The idle handle has eased back onto its origin: it is left alone until the next press.
  const engine::UiRect* restingHandle_ = nullptr;
};

}  // namespace game
