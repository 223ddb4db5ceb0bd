// The look and feel parts of a button. The Button component itself (button.h) calls its bound
// methods on a tap; these parts sit beside it on the same object and can each be removed:
//   PressScale    grows the button while it is pressed and shrinks it back on release; a scale
//                 that game code gives the button wins: the running tween stops, the next press
//                 grows from it, and switching the effect off keeps it (only a press of the
//                 effect's own is undone)
//   ButtonColors  tints the button's widget by state (normal, hover, pressed, disabled)
//   ButtonEvents  code listeners of the tap and of press/release
// DisableButtonLook() gives a button the disabled look the game uses: collider, button and
// press-scale removed, sprite tinted white at alpha 120/255.
#pragma once

#include "platform/collider.h"
#include "platform/tween_widget.h"
#include "platform/ui_event.h"
#include "platform/ui_widget.h"

namespace engine {

class PressScale final : public Component {
  ENGINE_COMPONENT(PressScale)
 public:
  Ref<Transform> tweenTarget;  // none: this object
  Vector3 pressed{1.1f, 1.1f, 1.1f};  // factor of the resting scale while pressed
  float duration = 0.2f;

  Vector3 restingScale() const { return resting_; }
  void Start() override;
  void OnPress(bool isPressed) override;
  void OnDisable() override;

  static void Describe(Describer<PressScale>& d) {
    d.field("tweenTarget", &PressScale::tweenTarget).field("pressed", &PressScale::pressed).field("duration", &PressScale::duration);
  }

 private:
  Transform* target() const;
  // The effect's own scale tween while it runs (not yielded, not begun again by other code).
  TweenScale* ownTween() const;
  Vector3 resting_ = Vector3::one();
  Vector3 asked_ = Vector3::one();  // where the effect last sent the scale
  Ref<TweenScale> tween_;
  bool started_ = false;
};

class ButtonColors final : public Component {
  ENGINE_COMPONENT(ButtonColors)
 public:
  enum class State { Normal, Hover, Pressed, Disabled };
  Ref<GameObject> tweenTarget;  // none: this object
  bool normalFromWidget = true;  // take the normal colour from the widget when starting
  Color normal = Color::white();
  Color hover = Color::FromBytes(225, 200, 150);
  Color pressed = Color::FromBytes(183, 163, 123);
  Color disabled = Color::FromBytes(128, 128, 128);
  float duration = 0.2f;

  State state() const { return state_; }
  // Tints towards the state's colour (at once with `instant`).
  void setState(State s, bool instant = false);
  Color colorOf(State s) const;
  void Awake() override;
  void OnPress(bool isPressed) override;

  static void Describe(Describer<ButtonColors>& d) {
    d.field("tweenTarget", &ButtonColors::tweenTarget)
        .field("normalFromWidget", &ButtonColors::normalFromWidget)
        .field("normal", &ButtonColors::normal)
        .field("hover", &ButtonColors::hover)
        .field("pressed", &ButtonColors::pressed)
        .field("disabled", &ButtonColors::disabled)
        .field("duration", &ButtonColors::duration);
  }

 private:
  GameObject* target() const;
  State state_ = State::Normal;
};

// Listeners of taps and presses on this object, for code (scene bindings go on Button).
class ButtonEvents final : public Component {
  ENGINE_COMPONENT(ButtonEvents)
 public:
  UiEvent<> onClick;
  UiEvent<bool> onPress;
  void OnClick() override { onClick.invoke(*this, "onClick"); }
  void OnPress(bool p) override { onPress.invoke(*this, "onPress", p); }
  static void Describe(Describer<ButtonEvents>& d) { d.field("onClick", &ButtonEvents::onClick).field("onPress", &ButtonEvents::onPress); }
};

// Runs the tap handlers of every enabled component of the object now, as a tap would (without the
// collider check): Button bindings, ButtonEvents, toggles... False when the object is missing or
// inactive.
bool SimulateClick(GameObject* button);
// The disabled look: the object's box colliders, Button and PressScale are switched off at once
// and destroyed at the end of the frame, and its sprite (else its first widget) is tinted white
// at alpha 120/255. Doing it again changes nothing.
void DisableButtonLook(GameObject* button);
inline constexpr float kDisabledButtonAlpha = 120.0f / 255.0f;

}  // namespace engine
