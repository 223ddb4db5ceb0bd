/*
 * Turns queued key, pointer, wheel and text events into key state and component callbacks. The
 * queue functions only store events; dispatch() takes the whole queue and runs each event through
 * handle(), which updates the key sets, feeds the focused field, delivers taps or passes pointers
 * on to handlePointer(). Between steps objects are held as ids and resolved again, because a
 * callback may destroy what a later step needs. endFrame() has to run after the frame's readers
 * and before the next dispatch(), or the key edges would last into another frame.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/ui_layout.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

namespace engine {

namespace {
struct KeyNameEntry {
  Key key;
  const char* name;
};
// Both lookups below search this table, so a key left out of it gets "None" from KeyName and
// cannot be found by KeyFromName.
constexpr KeyNameEntry kKeyNames[] = {
    {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"}, {Key::G, "G"},
    {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"}, {Key::M, "M"}, {Key::N, "N"},
    {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"}, {Key::S, "S"}, {Key::T, "T"}, {Key::U, "U"},
    {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"}, {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::Alpha0, "Alpha0"}, {Key::Alpha1, "Alpha1"}, {Key::Alpha2, "Alpha2"}, {Key::Alpha3, "Alpha3"},
    {Key::Alpha4, "Alpha4"}, {Key::Alpha5, "Alpha5"}, {Key::Alpha6, "Alpha6"}, {Key::Alpha7, "Alpha7"},
    {Key::Alpha8, "Alpha8"}, {Key::Alpha9, "Alpha9"},
    {Key::Keypad0, "Keypad0"}, {Key::Keypad1, "Keypad1"}, {Key::Keypad2, "Keypad2"}, {Key::Keypad3, "Keypad3"},
    {Key::Keypad4, "Keypad4"}, {Key::Keypad5, "Keypad5"}, {Key::Keypad6, "Keypad6"}, {Key::Keypad7, "Keypad7"},
    {Key::Keypad8, "Keypad8"}, {Key::Keypad9, "Keypad9"},
    {Key::Escape, "Escape"}, {Key::Space, "Space"}, {Key::Return, "Return"}, {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"}, {Key::UpArrow, "UpArrow"}, {Key::DownArrow, "DownArrow"}, {Key::LeftArrow, "LeftArrow"},
    {Key::RightArrow, "RightArrow"}, {Key::LeftShift, "LeftShift"}, {Key::RightShift, "RightShift"},
    {Key::LeftControl, "LeftControl"}, {Key::RightControl, "RightControl"},
};
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (const auto& k : kKeyNames)
    if (name == k.name) return k.key;
  // An alias in one direction only: "Back" is read as Escape, but KeyName gives "Escape" for that
  // key.
  if (name == "Back") return kBackKey;
  return std::nullopt;
}

const char* KeyName(Key k) {
  for (const auto& e : kKeyNames)
    if (e.key == k) return e.name;
  return "None";
}

Input::Input(World& world, Log& log) : world_(world), log_(log) {}

void Input::queueKeyDown(Key k) { queue_.push_back({Event::KeyDown, k}); }
void Input::queueKeyUp(Key k) { queue_.push_back({Event::KeyUp, k}); }
void Input::pressKey(Key k) {
  queue_.push_back({Event::KeyDown, k});
  // Kept out of queue_ on purpose: with both events in one dispatch the key would leave held_
  // again at once, and getKey would not see it down.
  nextFrame_.push_back({Event::KeyUp, k});
}

void Input::queueTap(GameObject* target) {
  Event e{Event::Tap};
  // Only the id is stored, since the object may be destroyed before the queue is handled; handle()
  // then logs an error instead of using it.
  e.target = target ? target->id() : ObjectId{};
  queue_.push_back(e);
}

void Input::queuePress(GameObject* target, bool pressed) {
  Event e{pressed ? Event::Press : Event::Release};
  e.target = target ? target->id() : ObjectId{};
  queue_.push_back(e);
}

void Input::queueClick(GameObject* target) {
  Event e{Event::Click};
  e.target = target ? target->id() : ObjectId{};
  queue_.push_back(e);
}

void Input::queuePointer(int phase, int id, Vector2 screen) {
  // Any phase other than 0 or 1 counts as a lift.
  Event e{phase == 0 ? Event::PointerDown : (phase == 1 ? Event::PointerMove : Event::PointerUp)};
  e.pointer = id;
  e.position = screen;
  queue_.push_back(e);
}

void Input::queueWheel(Vector2 screen, Vector2 notches) {
  Event e{Event::Wheel};
  e.position = screen;
  e.amount = notches;
  queue_.push_back(e);
}

void Input::queueText(std::string_view utf8) {
  if (utf8.empty()) return;
  Event e{Event::Text};
  e.text = Utf8Valid(utf8) ? std::string(utf8) : Utf8Sanitize(utf8);
  queue_.push_back(std::move(e));
}

void Input::queueKeyRepeat(Key k) { queue_.push_back({Event::KeyRepeat, k}); }

InputField* Input::textFocus() const {
  // A field that cannot take input now yields nullptr but keeps its id in focus_, so it has the
  // focus again if it recovers before a key down makes keyForText() clear it.
  auto* f = static_cast<InputField*>(Object::resolve(focus_));
  return f && !f->destroying() && f->isInteractable() ? f : nullptr;
}

void Input::setTextFocus(InputField* field) {
  InputField* before = static_cast<InputField*>(Object::resolve(focus_));
  // Changed before either label is refreshed, so a refresh that asks for textFocus() already gets
  // the new answer. Selecting the field that has the focus refreshes nothing.
  focus_ = field ? field->id() : ObjectId{};
  if (before && before != field) before->refreshLabel();
  if (field && field != before) field->refreshLabel();
}

void Input::focusMovesTo(const GameObject* o) {
  InputField* f = static_cast<InputField*>(Object::resolve(focus_));
  // Compares objects, not fields: a press on the field's own object keeps the focus, while a null
  // `o` (a pointer going down on nothing) ends it.
  if (f && f->gameObject() != o) setTextFocus(nullptr);
}

bool Input::keyForText(Key k) {
  InputField* f = textFocus();
  if (!f) {
    if (!focus_.empty()) setTextFocus(nullptr);  // gone or no longer taking input
    return false;
  }
  switch (k) {
    case Key::Backspace: f->backspace(); return true;
    case Key::Return: f->submit(); return true;
    case kBackKey: setTextFocus(nullptr); return false;  // the Back key still acts
    default: return true;  // typed as text, not played
  }
}

std::string Input::tapBlocker(const GameObject& target) {
  if (!target.activeInHierarchy()) return "\"" + target.name() + "\" is inactive";
  for (BoxCollider* c : target.GetComponents<BoxCollider>())
    if (c->enabled()) return "";
  return "\"" + target.name() + "\" has no enabled box collider to take the tap";
}

void Input::dispatch() {
  // Callbacks run from a local list, so events they queue land in queue_ and wait for the next
  // dispatch without disturbing the loop. As queue_ is empty after the first swap, the second also
  // empties nextFrame_. A pressKey before dispatch 1 thus goes down in dispatch 1 and up in
  // dispatch 2; one called from a callback in dispatch 1 goes down in 2 and up in 3.
  std::vector<Event> events;
  events.swap(queue_);
  queue_.swap(nextFrame_);  // releases due next frame become next frame's queue
  for (const Event& e : events) handle(e);
}

void Input::endFrame() {
  // held_ is left alone: a key stays in it until its release is handled.
  down_.clear();
  up_.clear();
}

Component* Input::pointerTarget(Vector2 screen) const {
  // The UI decides by what is drawn on top (see ui_layout.h).
  const UiLayout layout = UiLayout::Of(world_);
  const UiPointer ui = layout.pointerAt(screen);
  if (ui.top) return ui.target;
  // Elsewhere the last control in scene order that takes the point.
  Component* hit = nullptr;
  world_.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
      if (c->isActiveAndEnabled() && c->HitTest(screen)) hit = c.get();
  });
  return hit;
}

namespace {

// The nearest interactable scroll view on `o` or above it.
ScrollView* EnclosingScrollView(const GameObject& o) {
  // Starts at `o` itself and climbs. A scroll view that is not interactable is passed over, so one
  // further out can still be found.
  for (const Transform* t = o.transform(); t; t = t->parent())
    if (ScrollView* s = t->gameObject()->GetComponent<ScrollView>(); s && s->isInteractable()) return s;
  return nullptr;
}

}  // namespace

ScrollView* Input::scrollViewAt(Vector2 screen) const {
  if (GameObject* o = tapTargetAt(screen))
    if (ScrollView* s = EnclosingScrollView(*o)) return s;
  // Reached when nothing is tapped or the tapped object has no usable scroll view around it. Each
  // hit replaces the one before, so the last in scene order wins.
  ScrollView* hit = nullptr;
  world_.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (ScrollView* s = o.GetComponent<ScrollView>(); s && s->isActiveAndEnabled() && s->HitTest(screen)) hit = s;
  });
  return hit;
}

namespace {

// The distance along `ray` to the box of `c` in its object's space, or a negative value.
float RayHitsBox(const Ray& ray, const BoxCollider& c) {
  const Transform& t = *c.transform();
  const Vector3 o = t.InverseTransformPoint(ray.origin);
  // The direction is mapped as the difference of two points and is not normalised. Distances
  // therefore count in lengths of the world ray's direction, and boxes under differently scaled
  // objects can be compared.
  const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  const Vector3 lo = c.center - c.size * 0.5f, hi = c.center + c.size * 0.5f;
  // The part of the ray inside the box is narrowed axis by axis to tmin..tmax; once it is empty
  // the ray misses. Starting at 0 rules out boxes behind the origin and gives 0 for a ray that
  // starts inside. For a box from -1 to 1 on each axis and a ray from (0, 0, -5) along +z, x and y
  // leave the range as it is, z gives 4 and 6, and the result is 4.
  float tmin = 0.0f, tmax = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // Nearly parallel to this pair of faces: dividing would be meaningless, so the origin must
    // already lie between them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return -1.0f;
      continue;
    }
    float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
    // A ray running towards the negative side meets the high face first.
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return -1.0f;
  }
  return tmin;
}

}  // namespace

GameObject* Input::tapTargetAt(Vector2 screen) const {
  // The UI decides by what is drawn on top (see ui_layout.h); the world only where no UI lies.
  const UiLayout layout = UiLayout::Of(world_);
  const UiTap ui = layout.tapAt(screen);
  // Holds even when the target is null: UI that takes no tap still shields the world behind it.
  if (ui.top) return ui.target;
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  GameObject* near = nullptr;
  float nearest = 0.0f;
  const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  world_.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (BoxCollider* c : o.GetComponents<BoxCollider>()) {
      if (!c->enabled() || UiRoot::Of(*c)) continue;
      const float d = RayHitsBox(ray, *c);
      if (d < 0.0f) continue;
      if (!near || d < nearest) {
        near = &o;
        nearest = d;
      }
      break;
    }
  });
  return near;
}

namespace {
// Sends a callback to every enabled component of the object, each guarded on its own.
template <class F>
void SendToObject(World& world, GameObject& o, const char* what, F&& fn) {
  // Callbacks may add, remove or destroy components, so the loop walks a copied list of ids rather
  // than the live one. A component added meanwhile gets no call, and one destroyed or disabled
  // meanwhile is skipped.
  ObjectId id = o.id();
  std::vector<ObjectId> comps;
  for (const auto& c : o.components()) comps.push_back(c->id());
  for (ObjectId cid : comps) {
    // The id is resolved first so that `o` is not touched once the object is gone.
    if (Object::resolve(id) != &o || !o.activeInHierarchy()) return;
    auto* c = static_cast<Component*>(Object::resolve(cid));
    if (!c || !c->isActiveAndEnabled()) continue;
    world.safeCall(*c, what, [&] { fn(*c); });
  }
}
}  // namespace

void Input::deliver(Event::Kind kind, GameObject& o) {
  std::string blocked = tapBlocker(o);
  if (!blocked.empty()) {
    log_.info("input: tap not taken: " + blocked);
    return;
  }
  // A Tap runs through all three lines: press, release, click. The other kinds run just their own.
  if (kind == Event::Press || kind == Event::Tap) SendToObject(world_, o, "OnPress", [](Component& c) { c.OnPress(true); });
  if (kind == Event::Release || kind == Event::Tap) SendToObject(world_, o, "OnPress", [](Component& c) { c.OnPress(false); });
  if (kind == Event::Tap || kind == Event::Click) SendToObject(world_, o, "OnClick", [](Component& c) { c.OnClick(); });
}

void Input::handle(const Event& e) {
  switch (e.kind) {
    case Event::KeyDown:
      // A key taken by the field never enters held_, so its later release finds nothing there and
      // makes no up edge. A key held since before the field got the focus is still released
      // normally.
      if (keyForText(e.key)) break;
      // A repeated down of a held key makes no second down edge.
      if (!held_.count(e.key)) {
        held_.insert(e.key);
        down_.insert(e.key);
      }
      break;
    case Event::KeyUp:
      if (held_.erase(e.key)) up_.insert(e.key);
      break;
    case Event::KeyRepeat:
      if (e.key == Key::Backspace)
        if (InputField* f = textFocus()) f->backspace();
      break;
    case Event::Text:
      if (InputField* f = textFocus()) f->type(e.text);
      break;
    case Event::Tap:
    case Event::Press:
    case Event::Release:
    case Event::Click: {
      auto* o = static_cast<GameObject*>(Object::resolve(e.target));
      if (!o) {
        log_.error("input: the object to tap is gone");
        return;
      }
      // The focus moves before the callbacks run, so a field that takes it in its own callback
      // keeps it.
      if (e.kind == Event::Tap || e.kind == Event::Press) focusMovesTo(o);
      deliver(e.kind, *o);
      break;
    }
    case Event::Wheel:
      if (ScrollView* s = scrollViewAt(e.position)) world_.safeCall(*s, "OnScroll", [&] { s->OnScroll(e.amount); });
      break;
    case Event::PointerDown:
    case Event::PointerMove:
    case Event::PointerUp:
      handlePointer(e);
      break;
  }
}

void Input::handlePointer(const Event& e) {
  if (e.kind == Event::PointerDown) {
    // A second down would overwrite the record, and the object pressed first would never get its
    // release.
    if (pointers_.count(e.pointer)) {
      log_.info("input: pointer " + std::to_string(e.pointer) + " is already down");
      return;
    }
    Component* target = pointerTarget(e.position);
    GameObject* tapped = tapTargetAt(e.position);
    ScrollView* scroll = tapped ? EnclosingScrollView(*tapped) : nullptr;
    // With no scroll view around the tapped object, the control under the pointer serves if it is
    // one itself.
    if (!scroll) scroll = dynamic_cast<ScrollView*>(target);
    Pointer& p = pointers_[e.pointer];
    p = {target ? target->id() : ObjectId{}, tapped ? tapped->id() : ObjectId{}, scroll ? scroll->id() : ObjectId{},
         e.position, e.position};
    // Copied so that nothing after the OnPointerDown callback relies on the map entry; the entry
    // is looked up again below for the same reason.
    const ObjectId pressed = p.pressed;
    focusMovesTo(tapped);
    if (target) {
      PointerEvent pe{e.pointer, e.position, e.position, {}};
      world_.safeCall(*target, "OnPointerDown", [&] { target->OnPointerDown(pe); });
    }
    // Inside a scroll view the press waits: the pointer may yet drag the view.
    auto* o = static_cast<GameObject*>(Object::resolve(pressed));
    if (o && !scroll) {
      if (auto it = pointers_.find(e.pointer); it != pointers_.end()) it->second.pressDelivered = true;
      deliver(Event::Press, *o);
    }
    return;
  }
  auto it = pointers_.find(e.pointer);
  if (it == pointers_.end()) {
    log_.info("input: pointer " + std::to_string(e.pointer) + " is not down");
    return;
  }
  Pointer& p = it->second;
  // The delta is taken from `last` before `last` moves on, so successive deltas add up to the
  // whole way.
  PointerEvent pe{e.pointer, e.position, p.press, e.position - p.last};
  p.last = e.position;
  auto* scroll = static_cast<ScrollView*>(Object::resolve(p.scroll));
  if (scroll && !scroll->isActiveAndEnabled()) scroll = nullptr;
  // The limit itself does not count. After a press at (100, 100), a move to (106, 108) is exactly
  // 10 away and drags nothing; a move to (106, 109), about 10.8 away, starts the drag with a delta
  // of (6, 9).
  if (e.kind == Event::PointerMove && scroll && !p.dragging &&
      (e.position - p.press).magnitude() > kDragThreshold) {
    p.dragging = true;
    pe.delta = e.position - p.press;  // the view catches up with the whole way so far
    if (p.pressDelivered)
      if (auto* o = static_cast<GameObject*>(Object::resolve(p.pressed))) deliver(Event::Release, *o);
    p.pressed = {};
  }
  // On a lift the entry is erased before any callback, so pointersDown() no longer counts this
  // pointer while they run; the copy serves the rest.
  const Pointer now = p;
  if (e.kind == Event::PointerUp) pointers_.erase(it);
  auto* target = static_cast<Component*>(Object::resolve(now.target));
  if (target && !target->isActiveAndEnabled()) target = nullptr;
  if (now.dragging) {
    if (!scroll) return;
    if (e.kind == Event::PointerMove) world_.safeCall(*scroll, "OnPointerDrag", [&] { scroll->OnPointerDrag(pe); });
    else world_.safeCall(*scroll, "OnPointerUp", [&] { scroll->OnPointerUp(pe); });
    // This control had OnPointerDown when the pointer landed, so it gets the matching OnPointerUp
    // although the view took the drag.
    if (e.kind == Event::PointerUp && target && target != scroll)
      world_.safeCall(*target, "OnPointerUp", [&] { target->OnPointerUp(pe); });
    return;
  }
  if (e.kind == Event::PointerMove) {
    // The view that may be dragged hears of no move until the threshold is passed; another control
    // follows from the first move.
    if (target && target != scroll) world_.safeCall(*target, "OnPointerDrag", [&] { target->OnPointerDrag(pe); });
    return;
  }
  if (target) world_.safeCall(*target, "OnPointerUp", [&] { target->OnPointerUp(pe); });
  auto* o = static_cast<GameObject*>(Object::resolve(now.pressed));
  if (!o) return;
  // A pointer that lifts without dragging taps what it went down on; the held-back press of an
  // item in a scroll view comes first.
  if (!now.pressDelivered) deliver(Event::Press, *o);
  // The press callback may have destroyed the object, so it is resolved again before the release,
  // and once more before the click.
  if (Object::resolve(now.pressed) != o) return;
  deliver(Event::Release, *o);
  // A pointer that slid off gives its object the release above but no click, because a tap at the
  // lifting point has to land on that same object.
  if (Object::resolve(now.pressed) == o && tapTargetAt(e.position) == o) deliver(Event::Click, *o);
}

}  // namespace engine
