// The tweening library: moves, scales, rotations, fades, jumps, value tweens, punches, shakes and
// paths, run by one engine service every frame.
//
//   engine::tweens().localMove(t, {0, 97, 0}, 0.4f).setCurve(easeCurveIn);
//   runCamTween = engine::tweens().move(cam, {-1000, 0, 0}, 10).setRelative().setEase(engine::Ease::Linear);
//   runCamTween.kill();            // stops where it stands; kill(true) jumps to the end first
//
// Rules:
// - A tween starts from its target's value at the moment it starts: in the late phase of the
//   frame it was made in (or, with a delay, when the delay is over). Tweens run in scaled time
//   (a time scale of 0 freezes them) unless setRealtime() / setTimeBase(TimeBase::Real).
// - Tweens advance once per frame, after the components' Update. A tween of no duration applies
//   its end value in the frame it was made in.
// - The default ease is OutQuad; setEase() picks another, setCurve() shapes the progress by an
//   animation curve over time 0..1 instead.
// - Completion and update callbacks run guarded: an exception is logged and the game goes on.
// - A tween dies, without its callbacks, when its target (or the owner of a value tween) is
//   destroyed. Value tweens and delayed calls without an owner die when a scene is unloaded.
// - kill(false) leaves the value where it is; kill(true) applies the end value and calls the
//   completion callback.
// - Shakes are additive: each moves the position by the change of its own offset, so several
//   shakes (and other moves) stack, and a shake that ends returns its share to zero.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/curve.h"
#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/path.h"
#include "platform/shake.h"

namespace engine {

enum class TimeBase { Scaled, Real };
enum class LoopType { Restart, Yoyo };
// How a path tween turns its target (with a look-ahead set): not at all, facing along the path
// in 3D, or turning about z only so that its x axis points along the path (2D side view).
enum class PathMode { Ignore, Full3D, SideView2D };

class TweenRunner;

// A handle to a tween. It holds only an id: once the tween has ended every query answers "not
// active" and every setting does nothing. Settings return the handle for chaining.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }

  bool active() const;     // exists and has not ended
  bool isPlaying() const;  // active and not paused
  explicit operator bool() const { return active(); }
  float elapsed() const;   // seconds played, the delay not counted
  float duration() const;  // of one loop

  Tween& setEase(Ease e, float overshoot = kDefaultOvershoot, float period = 0.0f);
  Tween& setCurve(const AnimationCurve& curve);
  Tween& setDelay(float seconds);
  Tween& setTimeBase(TimeBase base);
  Tween& setRealtime(bool realtime = true) { return setTimeBase(realtime ? TimeBase::Real : TimeBase::Scaled); }
  // Number of loops (-1 loops forever); Yoyo plays every second loop backwards.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value (moves, scales, rotations, values).
  Tween& setRelative(bool relative = true);
  // Path tweens: face the point this fraction of the path further on (0 or less: do not turn).
  Tween& setLookAhead(float lookAhead);
  Tween& onComplete(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);

  void kill(bool complete = false);
  void complete() { kill(true); }
  void pause();
  void play();

  bool operator==(const Tween&) const = default;

 private:
  std::uint64_t id_ = 0;
};

class TweenRunner final : public Service {
 public:
  explicit TweenRunner(Engine& engine);
  ~TweenRunner() override;

  // ---- transforms ----
  Tween move(Transform* t, Vector3 to, float duration);
  Tween localMove(Transform* t, Vector3 to, float duration);
  // One axis (0 x, 1 y, 2 z); the other two keep whatever they are.
  Tween moveAxis(Transform* t, int axis, float to, float duration);
  Tween localMoveAxis(Transform* t, int axis, float to, float duration);
  Tween moveX(Transform* t, float to, float d) { return moveAxis(t, 0, to, d); }
  Tween moveY(Transform* t, float to, float d) { return moveAxis(t, 1, to, d); }
  Tween moveZ(Transform* t, float to, float d) { return moveAxis(t, 2, to, d); }
  Tween localMoveX(Transform* t, float to, float d) { return localMoveAxis(t, 0, to, d); }
  Tween localMoveY(Transform* t, float to, float d) { return localMoveAxis(t, 1, to, d); }
  Tween localMoveZ(Transform* t, float to, float d) { return localMoveAxis(t, 2, to, d); }
  Tween scale(Transform* t, Vector3 to, float duration);
  Tween scale(Transform* t, float uniform, float duration) { return scale(t, Vector3{uniform, uniform, uniform}, duration); }
  Tween scaleAxis(Transform* t, int axis, float to, float duration);
  // Rotations take the shortest way to the target orientation.
  Tween rotate(Transform* t, Vector3 euler, float duration);
  Tween localRotate(Transform* t, Vector3 euler, float duration);
  Tween rotate(Transform* t, Quaternion to, float duration);
  Tween localRotate(Transform* t, Quaternion to, float duration);
  // Jumps to `end` in `jumps` arcs of `height` above the straight line.
  Tween jump(Transform* t, Vector3 end, float height, int jumps, float duration);
  Tween localJump(Transform* t, Vector3 end, float height, int jumps, float duration);
  // Punches the scale (or local position) by `punch` and swings back `vibrato` times, the swings
  // past the start scaled by `elasticity` (0..1), ending exactly at the start.
  Tween punchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  Tween punchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  // Shakes the local position (see shake.h; random from the engine's seeded source).
  Tween shakePosition(Transform* t, const ShakeSettings& settings);
  Tween shakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
  // Along a path from the present position through `waypoints` (world or local space).
  Tween path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::CatmullRom,
             PathMode mode = PathMode::Full3D, int resolution = Path::kDefaultResolution);
  Tween localPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::CatmullRom,
                  PathMode mode = PathMode::Full3D, int resolution = Path::kDefaultResolution);

  // ---- widgets and colours ----
  // The alpha of the object's opacity group, else widget, else visual (see ui_widget.h).
  Tween fade(GameObject* o, float alpha, float duration);
  Tween color(GameObject* o, Color to, float duration);

  // ---- values through a getter and a setter ----
  // `owner` (may be null) is the component the setter writes to: the tween dies with it.
  Tween value(Component* owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
  Tween value(Component* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
  Tween value(Component* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
  Tween value(Component* owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
  // Calls `fn` once after `seconds` (scaled unless set otherwise).
  Tween delayedCall(float seconds, std::function<void()> fn, Component* owner = nullptr);

  // ---- control ----
  // Kills every tween whose target is this component (or, for an object, any of its components).
  int kill(const Component& target, bool complete = false);
  int kill(const GameObject& target, bool complete = false);
  int killAll(bool complete = false);
  bool isTweening(const Component& target) const;
  bool isTweening(const GameObject& target) const;
  std::size_t activeCount() const;

  void update() override;
  void lateUpdate() override;
  void sceneUnloading() override;

  struct Core;  // one running tween (tween.cpp)
  Core* find(std::uint64_t id) const;
  void killCore(Core& c, bool complete);

 private:
  Tween add(std::unique_ptr<Core> c, const Component* target, float duration);
  void advance(Core& c, float dt);
  void settle(Core& c, float linear, bool finished);
  void guarded(Core& c, const char* what, const std::function<void()>& fn);
  void compact();

  Engine& engine_;
  std::vector<std::unique_ptr<Core>> tweens_;
  std::vector<std::unique_ptr<Core>> incoming_;  // made while a pass runs
  std::unordered_map<std::uint64_t, Core*> byId_;
  std::uint64_t nextId_ = 1;
  int passing_ = 0;
  bool holes_ = false;
};

TweenRunner& tweens();

// Scene fields of these kinds: a curve is copied with its keys; a tween handle is not copied (a
// clone has no running tween of its own).
template <>
struct FieldTraits<Tween> {
  static void copy(Tween& d, const Tween&, const RefRemap&) { d = Tween(); }
  static std::string dump(const Tween& t) { return t.active() ? "running tween" : "none"; }
};

}  // namespace engine
