// Input: keyboard keys per frame, taps/presses on objects, pointers on UI controls, the mouse
// wheel and typed text.
//
// Events are queued (by the window, or by the script runner) and handled in the input phase of
// the next frame. A key pressed with `pressKey` is down for one frame and up the frame after.
//
// A pointer going down presses the object a tap there lands on (see tapTargetAt) and the control
// under it (OnPointerDown); lifting it releases that object and clicks it when it is still over
// it. Pointers are the same headless (the script's `pointer`) and in the window.
//
// Scroll views: a pointer that goes down on a scroll view, or on an object inside one, drags the
// view once it has moved more than kDragThreshold pixels from where it went down; the object it
// went down on is then never pressed. Its press is held back until the pointer lifts: a pointer
// that lifts without having dragged presses, releases and clicks it at once (a short press on an
// item still taps it). The wheel scrolls the scroll view under the pointer.
//
// Text: one input field at a time has the text focus (InputField::select, a tap on it). Typed
// text goes to it; while it has the focus, Backspace deletes its last character and Return
// submits it, and no other key but Escape reaches the game (Escape also ends the focus, as does
// a press or tap on any other object).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

namespace engine {

enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  Escape, Space, Return, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl,
};
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key k);
// The Back key of phones; Escape on a keyboard.
inline constexpr Key kBackKey = Key::Escape;

class World;
class Log;
class InputField;
class ScrollView;

class Input {
 public:
  Input(World& world, Log& log);

  bool getKey(Key k) const { return held_.count(k) != 0; }
  bool getKeyDown(Key k) const { return down_.count(k) != 0; }
  bool getKeyUp(Key k) const { return up_.count(k) != 0; }

  // ---- queueing (handled at the next frame's input phase) ----
  void queueKeyDown(Key k);
  void queueKeyUp(Key k);
  // Down now, up one frame later.
  void pressKey(Key k);
  void queueTap(GameObject* target);
  void queuePress(GameObject* target, bool pressed);
  void queuePointer(int phase, int id, Vector2 screen);  // phase 0 down, 1 move, 2 up
  // The wheel at a screen point: notches across (right positive) and along (away from the player,
  // "up", positive).
  void queueWheel(Vector2 screen, Vector2 notches);
  // Text typed on a keyboard (UTF-8; broken bytes are repaired), for the field with the focus.
  void queueText(std::string_view utf8);
  // A key held down and repeating (the window's auto-repeat): Backspace deletes once more in the
  // field with the focus; no key state changes.
  void queueKeyRepeat(Key k);
  // The click of a tap whose press was queued on its own (a finger lifted over what it pressed).
  void queueClick(GameObject* target);

  // Checks whether a tap on this object would land: the object is active and has an enabled
  // box collider. Returns "" when it would, else the reason.
  static std::string tapBlocker(const GameObject& target);
  // The object a tap at this screen point lands on, as a finger or the mouse would find it: in the
  // UI what is drawn on top decides (see ui_layout.h: a box collider takes it, a plate hands it to
  // its button or stops it); where no UI lies, the nearest enabled box collider in the world
  // through the main camera. nullptr when nothing takes it.
  GameObject* tapTargetAt(Vector2 screen) const;
  // Number of pointers held down now.
  int pointersDown() const { return static_cast<int>(pointers_.size()); }
  // How far (screen pixels) a pointer on a scroll view moves before it drags the view.
  static constexpr float kDragThreshold = 10.0f;
  // The scroll view a drag or the wheel at this point scrolls: the one around the object a tap
  // there lands on, else the topmost one under the point; nullptr when there is none.
  ScrollView* scrollViewAt(Vector2 screen) const;

  // ---- text focus ----
  // The input field that takes typed text (nullptr: none, or it cannot take input now).
  InputField* textFocus() const;
  // Gives the focus to `field` (nullptr: takes it away); the field losing it is not submitted.
  void setTextFocus(InputField* field);

  // ---- frame phases ----
  void dispatch();   // input phase
  void endFrame();   // clears this frame's down/up edges

 private:
  struct Event {
    enum Kind { KeyDown, KeyUp, KeyRepeat, Tap, Press, Release, Click, PointerDown, PointerMove, PointerUp, Wheel, Text };
    Event(Kind k, Key kk = Key::None) : kind(k), key(kk) {}
    Kind kind;
    Key key = Key::None;
    ObjectId target;
    int pointer = 0;
    Vector2 position;
    Vector2 amount;    // Wheel: notches
    std::string text;  // Text
  };
  void handle(const Event& e);
  void handlePointer(const Event& e);
  // Whether a key down goes to the field with the focus rather than to the game.
  bool keyForText(Key k);
  // Press, release or click `o` as a tap does (logged when it cannot take one).
  void deliver(Event::Kind kind, GameObject& o);
  // A press or tap on `o` takes the text focus from a field on another object.
  void focusMovesTo(const GameObject* o);
  Component* pointerTarget(Vector2 screen) const;

  World& world_;
  Log& log_;
  std::vector<Event> queue_;
  std::vector<Event> nextFrame_;
  std::set<Key> held_, down_, up_;
  struct Pointer {
    ObjectId target;   // the control under it when it went down
    ObjectId pressed;  // the object a tap there landed on
    ObjectId scroll;   // the scroll view it may drag
    Vector2 press, last;
    bool pressDelivered = false;  // `pressed` has had its press (false: held back)
    bool dragging = false;        // it drags `scroll`
  };
  std::map<int, Pointer> pointers_;
  ObjectId focus_;  // the input field with the text focus
};

}  // namespace engine
