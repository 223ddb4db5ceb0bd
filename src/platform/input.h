// Input: keyboard keys per frame, taps/presses on objects, and pointers on UI controls.
//
// Events are queued (by the window, or by the script runner) and handled in the input phase of
// the next frame. A key pressed with `pressKey` is down for one frame and up the frame after.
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
  // The click of a tap whose press was queued on its own (a finger lifted over what it pressed).
  void queueClick(GameObject* target);
  // A finger or the mouse (phase 0 down, 1 move, 2 up), as a window and the script's `click` send
  // them: the pointer event, and going down presses what a tap there lands on (tapTargetAt);
  // lifting releases it and, over the same object, clicks it.
  void touch(int phase, int id, Vector2 screen);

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

  // ---- frame phases ----
  void dispatch();   // input phase
  void endFrame();   // clears this frame's down/up edges

 private:
  struct Event {
    enum Kind { KeyDown, KeyUp, Tap, Press, Release, Click, PointerDown, PointerMove, PointerUp };
    Event(Kind k, Key kk = Key::None) : kind(k), key(kk) {}
    Kind kind;
    Key key = Key::None;
    ObjectId target;
    int pointer = 0;
    Vector2 position;
  };
  void handle(const Event& e);
  Component* pointerTarget(Vector2 screen) const;

  World& world_;
  Log& log_;
  std::vector<Event> queue_;
  std::vector<Event> nextFrame_;
  std::set<Key> held_, down_, up_;
  struct Pointer {
    ObjectId target;
    Vector2 press, last;
  };
  std::map<int, Pointer> pointers_;
  std::map<int, ObjectId> touched_;  // pointer id -> the object its touch pressed
};

}  // namespace engine
