/*
 * Turns one finger on a UI control into a stick value and publishes it in the preferences store,
 * under the same axis keys the bots write. Pointer events take, follow or drop the finger and fix
 * the origin; Update does the rest once a frame: it bounds and scales the stick, moves the handle,
 * fires onSet and then writes the keys. The object's name is looked up again at each write, so no
 * slot is stored.
 */
#include "minigames/touch_joystick.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/player_slots.h"
#include "platform/engine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TouchJoystick);

namespace {

std::array<JoystickKeys, kSlotCount> MakeKeys() {
  std::array<JoystickKeys, kSlotCount> keys;
  for (int i = 0; i < kSlotCount; ++i) {
    const std::string base = "joystick" + std::string(ColourOfSlot(i));
    keys[static_cast<std::size_t>(i)] = {base + "_X", base + "_Y", base + "_isPressed", base + "_walkSoundBool"};
  }
  return keys;
}

const std::array<JoystickKeys, kSlotCount>& AllKeys() {
  // Built on the first call and never changed afterwards, so the pointers handed out by
  // JoystickKeysOfSlot stay valid while the program runs.
  static const std::array<JoystickKeys, kSlotCount> keys = MakeKeys();
  return keys;
}

}  // namespace

float FiniteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

const JoystickKeys* JoystickKeysOfSlot(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kSlotCount) return nullptr;
  return &AllKeys()[static_cast<std::size_t>(slotIndex)];
}

const JoystickKeys* JoystickKeysOf(std::string_view colour) {
  const auto slot = SlotIndexOfColour(colour);
  return slot ? JoystickKeysOfSlot(*slot) : nullptr;
}

std::optional<int> JoystickSlotOfName(std::string_view objectName) {
  constexpr std::string_view prefix = "Joystick_";
  if (objectName.substr(0, prefix.size()) != prefix) return std::nullopt;
  // The prefix test has shown the name to be long enough, so this substr cannot throw:
  // "Joystick_Red" leaves "Red".
  return SlotIndexOfColour(objectName.substr(prefix.size()));
}

bool WriteBotJoystick(std::string_view colour, float x, float y) {
  const JoystickKeys* keys = JoystickKeysOf(colour);
  if (!keys) {
    engine::log().error("bot joystick: \"" + std::string(colour) + "\" is not a player colour; no key written");
    return false;
  }
  // Finite values pass through unclamped, and the pressed and walk-sound keys stay as they were.
  engine::prefs().setFloat(keys->x, FiniteOr0(x));
  engine::prefs().setFloat(keys->y, FiniteOr0(y));
  return true;
}

// ---- TouchJoystick ----

engine::UiRect* TouchJoystick::CachedRectTransform() {
  // The flag is separate from the reference so that a missing rectangle is also remembered and not
  // searched for every frame.
  if (!cachedRectTransformSet_) {
    cachedRectTransform_ = GetComponent<engine::UiRect>();
    cachedRectTransformSet_ = true;
  }
  return cachedRectTransform_.get();
}

void TouchJoystick::Begin(const std::vector<engine::Ref<engine::WidgetTween>>& transitions) {
  for (const auto& t : transitions)
    if (engine::WidgetTween* tween = t.get()) {
      // Rewinding first makes a quick second press replay the transition from its start instead of
      // going on from where it stood.
      tween->ResetToBeginning();
      tween->PlayForward();
    }
}

void TouchJoystick::NullPointerNow() {
  // Cleared before the tweens and onUp, so a listener asking held() already gets false.
  pointer_.reset();
  Begin(upTransitions);
  onUp.invoke(*this, "onUp");
}

void TouchJoystick::Start() {
  if (!CachedRectTransform())
    engine::log().error("joystick " + describe() + " has no UI rectangle: no finger can reach it");
  const auto slot = JoystickSlotOfName(gameObject()->name());
  if (!slot) {
    engine::log().info("joystick " + describe() + " is named after no colour: it writes no joystick key");
    return;
  }
  const JoystickKeys& keys = *JoystickKeysOfSlot(*slot);
  engine::Preferences& p = engine::prefs();
  // Clears any stick value left in the store, so readers don't act on it before the first Update.
  p.setFloat(keys.x, 0.0f);
  p.setFloat(keys.y, 0.0f);
  p.setInt(keys.walkSoundBool, 1);
}

engine::Vector2 TouchJoystick::stick() {
  if (!isInteractable()) {
    NullPointerNow();  // let go without re-arming the walk sound
    return {};
  }
  const engine::UiRect* rect = CachedRectTransform();
  engine::Vector2 local;
  // The pointer is set here: Update calls stick() only while held, and the branch above returns
  // after clearing it.
  if (!rect || !rect->ScreenPointToLocalPoint(pointer_->position, eventCamera.get(), local)) return {};
  engine::Vector2 v = local - offset;
  if (shape == ShapeType::Box) {
    // A negative size becomes 0, because std::clamp needs its lower bound not to exceed the upper.
    const float sx = std::max(size.x, 0.0f), sy = std::max(size.y, 0.0f);
    v = {std::clamp(v.x, -sx, sx), std::clamp(v.y, -sy, sy)};
  } else {
    const float r = std::max(radius, 0.0f);
    // Only a vector beyond the radius is shortened, keeping its direction: (30, 40) with radius 25
    // has length 50 and becomes (15, 20).
    if (v.sqrMagnitude() > r * r) {
      const float length = v.magnitude();
      v = length > 0.00001f ? v / length * r : engine::Vector2{};
    }
  }
  return v;
}

void TouchJoystick::moveGraphics(engine::Vector2 v) {
  engine::UiRect* h = handle.get();
  if (h && (held() || h != restingHandle_)) {
    const engine::Vector2 p = h->anchoredPosition();
    // Exponential easing covers about the same distance per second at any frame rate: dampening 5
    // and a 0.1 s frame give t = 0.39. With scaled time stopped, t is 0 and a released handle
    // waits.
    float t = dampening >= 0 ? 1.0f - std::exp(-dampening * engine::time().deltaTime()) : 1.0f;
    if (snapWhileHeld && held()) t = 1.0f;
    // An infinite dampening times a zero frame time is NaN, which the clamp below would let
    // through.
    if (std::isnan(t)) t = 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector2 target = v + offset;
    engine::Vector2 next = p + (target - p) * t;
    // Within a thousandth of a unit the easing is done: the handle sits on its origin and rests.
    constexpr float kRest = 1e-3f;
    const bool rests = !held() && std::fabs(next.x - target.x) < kRest && std::fabs(next.y - target.y) < kRest;
    if (rests) next = target;
    h->setAnchoredPosition(next);
    // Remembering which handle rests, not just that one does, lets a newly assigned handle still
    // be eased into place.
    restingHandle_ = rests ? h : nullptr;
  }
  if (relativeToOrigin)
    if (engine::UiRect* base = relativeRect.get()) base->setAnchoredPosition(offset);
}

void TouchJoystick::writeFrameKeys() const {
  const auto slot = JoystickSlotOfName(gameObject()->name());
  if (!slot) return;
  const JoystickKeys& keys = *JoystickKeysOfSlot(*slot);
  engine::Preferences& p = engine::prefs();
  // A finger exactly on the origin counts as not pressed, although held() is true.
  p.setInt(keys.isPressed, scaledValue.x == 0.0f && scaledValue.y == 0.0f ? 0 : 1);
  p.setFloat(keys.x, scaledValue.x);
  p.setFloat(keys.y, scaledValue.y);
}

void TouchJoystick::Update() {
  const engine::Vector2 v = held() ? stick() : engine::Vector2{};
  if (shape == ShapeType::Box) {
    // A stick 10 units right of the origin with size 25 gives 0.4; a travel of zero or less gives
    // 0 instead of a division by zero.
    scaledValue = {size.x > 0 ? v.x / size.x : 0.0f, size.y > 0 ? v.y / size.y : 0.0f};
  } else {
    scaledValue = radius > 0 ? v / radius : engine::Vector2{};
  }
  moveGraphics(v);
  if (!onSet.empty()) onSet.invoke(*this, "onSet", scaledValue);
  writeFrameKeys();
}

void TouchJoystick::OnDisable() {
  // The finger's release would no longer reach an inactive joystick: let go of it now, without a
  // word to the keys (an inactive joystick writes nothing, so the walk sound is not re-armed).
  if (held()) NullPointerNow();
}

void TouchJoystick::OnPointerDown(const engine::PointerEvent& e) {
  if (held() || !isInteractable()) return;
  pointer_ = e;
  const engine::UiRect* rect = CachedRectTransform();
  offset = {};
  if (rect) {
    // With relativeToOrigin the stick starts at zero wherever the finger lands; with the centre,
    // an off-centre press deflects it at once.
    const engine::Vector2 origin =
        relativeToOrigin ? e.pressPosition : engine::UiRect::WorldToScreenPoint(*this, rect->worldCenter(), nullptr);
    engine::Vector2 local;
    if (rect->ScreenPointToLocalPoint(origin, eventCamera.get(), local)) offset = local;
  }
  Begin(downTransitions);
  onDown.invoke(*this, "onDown");
}

void TouchJoystick::OnPointerDrag(const engine::PointerEvent& e) {
  // Only the position is stored; the next Update turns it into a stick. The id test keeps other
  // fingers from steering.
  if (held() && pointer_->id == e.id) pointer_ = e;
}

void TouchJoystick::OnPointerUp(const engine::PointerEvent& e) {
  if (!held() || pointer_->id != e.id) return;
  pointer_.reset();
  Begin(upTransitions);
  onUp.invoke(*this, "onUp");
  if (const auto slot = JoystickSlotOfName(gameObject()->name()))
    engine::prefs().setInt(JoystickKeysOfSlot(*slot)->walkSoundBool, 1);
}

}  // namespace game
