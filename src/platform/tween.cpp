/*
 * Runs tweens as heap-allocated Core objects, whose subclasses capture a start value and then
 * write eased values to a target. The factory methods fill in a Core and pass it to add(), which
 * gives it an id; Tween handles look that id up on use, so they may outlive their tween. Each
 * frame update() passes the elapsed time to advance(), which starts a due tween, works out its
 * progress and lets settle() write the value and run the callbacks. Ending a tween only marks it
 * dead, because lists may be in the middle of a walk; compact() erases entries once passing_ is
 * back to 0.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/ui_widget.h"

namespace engine {

ENGINE_DEFAULT_SERVICE(TweenRunner, 200);

TweenRunner& tweens() { return need(Engine::current().service<TweenRunner>(), "tween runner"); }

// ---- the running tween ----

struct TweenRunner::Core {
  virtual ~Core() = default;

  // Key in byId_ and the only link from a Tween handle to this object. Numbering starts at 1, so 0
  // can mean "no tween".
  std::uint64_t id = 0;
  ObjectId target;        // the component it dies with (none: lives until killed or unloaded)
  ObjectId targetObject;  // that component's object
  // Length of one loop in seconds, the delay not included. For a delayed call this is the whole
  // wait.
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  // When set, it replaces the ease in shaped(). It is shared and const, and setEase() drops it
  // again.
  std::shared_ptr<const AnimationCurve> curve;
  TimeBase timeBase = TimeBase::Scaled;
  // -1 repeats forever; setLoops() turns 0 into 1, so the arithmetic in advance() never meets zero
  // loops.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  float lookAhead = 0;
  std::function<void()> onComplete, onUpdate;

  double time = 0;  // played since it was made, the delay included (double: no drift over long tweens)
  // Set just before start() runs. From then on a relative end value has been folded into an
  // absolute one, so setDelay() and setRelative() no longer take effect.
  bool started = false;
  bool paused = false;
  // The tween has ended but its memory is kept, since a caller further up the stack may still hold
  // a reference to it. find() treats it as gone.
  bool dead = false;

  // Captures the start value from the target (false: the target cannot take this tween).
  virtual bool start() = 0;
  // Writes the value at eased progress `e` of one loop; `linear` is the unshaped progress.
  virtual void apply(float e, float linear) = 0;
  // The shape of the progress: the curve or the ease.
  float shaped(float t) const {
    if (curve) return curve->Evaluate(t);
    return Evaluate(ease, t, overshoot, period);
  }
  // Stays at 0 during the delay: with a delay of 2, a time of 1.5 gives 0 and a time of 2.5 gives
  // 0.5.
  double played() const { return std::max(0.0, time - static_cast<double>(delay)); }
  // The target as resolved for this step (null outside a step: then looked up by id).
  Object* live = nullptr;
  template <class T>
  T* targetAs() const {
    // The cast is unchecked, so T must match what the factory method passed to add(): Transform
    // for the movement tweens, Component for alpha and colour. The result is null when the target
    // has been destroyed.
    return static_cast<T*>(live ? live : Object::resolve(target));
  }
};

namespace {

using Core = TweenRunner::Core;

// Spherical interpolation that accepts t outside 0..1, so an ease that overshoots turns past the
// end orientation and comes back.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Quaternion::Dot(a, b);
  // q and -q are the same orientation. Negating b when the dot product is negative picks the
  // shorter of the two arcs.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal orientations (a dot product of 0.9995 is a turn of about 3.6 degrees) would
  // divide by a sine close to zero below, so they are blended linearly and normalized instead.
  if (d > 0.9995f)
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  const float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  const float s = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

// Exactly `a` at 0 and exactly `b` at 1, so a finished tween lands on its target.
template <class T>
T LerpValue(const T& a, const T& b, float t) {
  // The exact comparisons matter: a + (b - a) * 1 can miss b by a rounding error, and the last
  // step of a tween passes exactly 1, or 0 when a Yoyo ends on a backward loop.
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return a + (b - a) * t;
}
template <>
Color LerpValue(const Color& a, const Color& b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
T AddValue(const T& a, const T& b) {
  return a + b;
}
template <>
Color AddValue(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Position or scale of a transform, all axes or one.
struct VectorCore : Core {
  enum class What { Position, LocalPosition, Scale } what = What::Position;
  // -1 writes all three components; 0 to 2 write only that one.
  int axis = -1;
  Vector3 from, to;
  Vector3 read(const Transform& t) const {
    switch (what) {
      case What::Position: return t.position();
      case What::LocalPosition: return t.localPosition();
      case What::Scale: return t.localScale();
    }
    return {};
  }
  void write(Transform& t, Vector3 v) const {
    switch (what) {
      case What::Position: t.setPosition(v); break;
      case What::LocalPosition: t.setLocalPosition(v); break;
      case What::Scale: t.setLocalScale(v); break;
    }
  }
  bool start() override {
    Transform* t = targetAs<Transform>();
    if (!t) return false;
    from = read(*t);
    // From here on `to` is absolute, so apply() need not know about relative tweens. Starting at x
    // = 5 with an offset of 3 gives an end of 8, and every further loop runs over the same 5 to 8.
    if (relative) to = from + to;
    return true;
  }
  void apply(float e, float) override {
    Transform* t = targetAs<Transform>();
    if (!t) return;
    Vector3 v = LerpValue(from, to, e);
    if (axis >= 0) {
      // Reads the present value again and replaces one component, so an x tween and a y tween can
      // run on the same transform without overwriting each other, and other code may move the free
      // axes meanwhile.
      Vector3 now = read(*t);
      now[axis] = v[axis];
      v = now;
    }
    write(*t, v);
  }
};

struct RotateCore : Core {
  bool local = false;
  Quaternion from, to;
  bool start() override {
    Transform* t = targetAs<Transform>();
    if (!t) return false;
    from = local ? t->localRotation() : t->rotation();
    // The offset is multiplied on the right of the start rotation; swapping the operands would
    // give a different turn. Normalizing keeps rounding from leaving a non-unit quaternion.
    if (relative) to = (from * to).normalized();
    return true;
  }
  void apply(float e, float) override {
    Transform* t = targetAs<Transform>();
    if (!t) return;
    const Quaternion q = SlerpUnclamped(from, to, e);
    if (local) t->setLocalRotation(q);
    else t->setRotation(q);
  }
};

// Moves along the straight line from start to end and adds parabolic hops to y. The line follows
// the eased progress unclamped, while the hops use it clamped to 0..1.
struct JumpCore : Core {
  bool local = false;
  Vector3 from, end;
  float height = 0;
  int jumps = 1;
  bool start() override {
    Transform* t = targetAs<Transform>();
    if (!t) return false;
    from = local ? t->localPosition() : t->position();
    if (relative) end = from + end;
    return true;
  }
  void apply(float e, float) override {
    Transform* t = targetAs<Transform>();
    if (!t) return;
    Vector3 p = LerpValue(from, end, e);
    const float f = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps);
    // The fraction is the position within the current hop, and 4 * f * (1 - f) is 0 at both ends
    // and 1 in the middle. With 2 jumps, progress 0.25 gives f = 0.5 and full height; progress 0.5
    // gives f = 0, back on the line; progress 1 also gives 0, so the jump lands exactly on its
    // end.
    const float frac = f - std::floor(f);
    p.y += height * 4.0f * frac * (1.0f - frac);
    if (local) t->setLocalPosition(p);
    else t->setPosition(p);
  }
};

// Swings a scale or local position around its start value. start() lays out the swing ends once
// and apply() interpolates between them, always adding to the captured start, so changes made by
// others to the same value are overwritten.
struct PunchCore : Core {
  bool scale = true;
  Vector3 punch;
  int vibrato = 10;
  float elasticity = 1;
  Vector3 from;
  std::vector<Vector3> points;  // offsets at the ends of equal segments; the last is zero
  bool start() override {
    Transform* t = targetAs<Transform>();
    if (!t) return false;
    from = scale ? t->localScale() : t->localPosition();
    const int v = std::max(1, vibrato);
    const float el = std::clamp(elasticity, 0.0f, 1.0f);
    points.clear();
    for (int k = 0; k < v; ++k) {
      // Swings shrink linearly and alternate in sign, the backward ones scaled by the elasticity.
      // A vibrato of 4 and an elasticity of 0.5 give factors of 1, -0.375, 0.5 and -0.125, then
      // the closing zero: five segments in all.
      const float amp = 1.0f - static_cast<float>(k) / static_cast<float>(v);
      points.push_back(punch * (k % 2 == 0 ? amp : -amp * el));
    }
    points.push_back({});
    return true;
  }
  Vector3 offsetAt(float e) const {
    e = std::clamp(e, 0.0f, 1.0f);
    // Returns exact zero at the end, so the target finishes on its start value with no rounding
    // left over.
    if (e >= 1.0f) return {};
    const float x = e * static_cast<float>(points.size());
    const int seg = std::clamp(static_cast<int>(x), 0, static_cast<int>(points.size()) - 1);
    const float f = x - static_cast<float>(seg);
    // Segment k runs from point k-1 to point k, and the first one from zero. With the five points
    // above, progress 0.3 gives x = 1.5: segment 1, halfway from 1 to -0.375, a factor of 0.3125.
    const Vector3 a = seg == 0 ? Vector3{} : points[static_cast<std::size_t>(seg) - 1];
    return a + (points[static_cast<std::size_t>(seg)] - a) * f;
  }
  void apply(float e, float) override {
    Transform* t = targetAs<Transform>();
    if (!t) return;
    const Vector3 v = from + offsetAt(e);
    if (scale) t->setLocalScale(v);
    else t->setLocalPosition(v);
  }
};

// Adds only the change in offset since the last step to whatever the position is now. Nothing is
// restored from a saved start, so `last` must match the offset already applied or the target would
// be left displaced.
struct ShakeCore : Core {
  ShakeSettings settings;
  ShakeOffsets offsets;
  float last = 0;  // elapsed shake time of the offset last applied
  bool start() override {
    if (!targetAs<Transform>()) return false;
    Random& r = random();
    // The random source is used when the shake starts, not when it is requested, so the order in
    // which tweens start decides which numbers each one receives.
    offsets = ShakeOffsets(settings, [&r](float lo, float hi) { return r.range(lo, hi); }, &log());
    last = 0;
    return true;
  }
  void apply(float e, float) override {
    Transform* t = targetAs<Transform>();
    if (!t) return;
    // Maps progress back to seconds of shake time, which is why shakePosition() sets a linear
    // ease: another ease would speed up or slow down the shake itself.
    const float now = std::clamp(e, 0.0f, 1.0f) * offsets.duration();
    const Vector3 d = offsets.deltaBetween(last, now);
    last = now;
    // Skips the write when the offset did not change, so the transform is not touched for nothing.
    if (d.x != 0 || d.y != 0 || d.z != 0) t->setLocalPosition(t->localPosition() + d);
  }
};

struct PathCore : Core {
  bool local = false;
  std::vector<Vector3> waypoints;
  PathType type = PathType::CatmullRom;
  PathMode mode = PathMode::Full3D;
  int resolution = Path::kDefaultResolution;
  Path path;
  bool start() override {
    Transform* t = targetAs<Transform>();
    if (!t) return false;
    const Vector3 from = local ? t->localPosition() : t->position();
    // The path is built here and not in the factory method because its first point is the target's
    // position at the start, after any delay. The space must be settled by then too.
    path = Path(type, from, waypoints, false, resolution, &log());
    return true;
  }
  void apply(float e, float) override {
    Transform* t = targetAs<Transform>();
    if (!t) return;
    // Progress is held to 0..1, so an overshooting ease waits at the end of the path instead of
    // leaving it.
    const float pc = std::clamp(e, 0.0f, 1.0f);
    const Vector3 p = path.pointAt(pc);
    if (local) t->setLocalPosition(p);
    else t->setPosition(p);
    // The look-ahead defaults to 0, so a path tween moves without turning until setLookAhead() is
    // given a positive fraction, whatever its mode.
    if (mode == PathMode::Ignore || !(lookAhead > 0)) return;
    const Vector3 ahead = path.lookAheadPoint(pc, lookAhead);
    const Quaternion q = mode == PathMode::SideView2D ? SideViewRotation(p, ahead) : LookRotationTowards(p, ahead);
    if (local) t->setLocalRotation(q);
    else t->setRotation(q);
  }
};

struct AlphaCore : Core {
  PaintTarget paint;
  float from = 1, to = 1;
  bool start() override {
    // Resolved once and kept for the later steps. advance() and killCore() check that the
    // component still exists before they let apply() use it.
    paint = PaintTarget::Of(targetAs<Component>());
    if (!paint) return false;
    from = paint.alpha();
    if (relative) to = from + to;
    return true;
  }
  void apply(float e, float) override { paint.setAlpha(LerpValue(from, to, e)); }
};

struct ColorCore : Core {
  PaintTarget paint;
  Color from, to;
  bool start() override {
    paint = PaintTarget::Of(targetAs<Component>());
    if (!paint) return false;
    from = paint.color();
    // Unlike the other value tweens, the relative flag is not looked at here: `to` is always the
    // final colour.
    return true;
  }
  void apply(float e, float) override {
    Color v = LerpValue(from, to, e);
    // Eases that overshoot can push a channel outside 0..1: from 0.2 to 1 at progress 1.1 gives
    // 1.08, which is cut to 1.
    v = {std::clamp(v.r, 0.0f, 1.0f), std::clamp(v.g, 0.0f, 1.0f), std::clamp(v.b, 0.0f, 1.0f), std::clamp(v.a, 0.0f, 1.0f)};
    paint.setColor(v);
  }
};

template <class T>
struct ValueCore : Core {
  std::function<T()> get;
  std::function<void(T)> set;
  T from{}, to{};
  bool start() override {
    // Without a getter the tween starts from T{}, so a number runs from 0. The getter is called
    // once, at the start; later changes to the source value are not seen.
    from = get ? get() : T{};
    if (relative) to = AddValue(from, to);
    return true;
  }
  void apply(float e, float) override {
    if (set) set(LerpValue(from, to, e));
  }
};

// Has no value to write: the wait is the tween's duration and the work is its completion callback.
struct CallCore : Core {
  bool start() override { return true; }
  void apply(float, float) override {}
};

std::string DescribeTarget(const Core& c) {
  if (c.target.empty()) return "a tween";
  Object* o = Object::resolve(c.target);
  return "a tween of " + (o ? o->describe() : std::string("a destroyed object"));
}

}  // namespace

// ---- Tween handle ----

namespace {
// Gives null for an empty handle, when there is no engine or runner, and for an ended tween. This
// is what lets every Tween method be called at any time; use the pointer at once and do not store
// it.
Core* Lookup(std::uint64_t id) {
  if (id == 0 || !Engine::exists()) return nullptr;
  TweenRunner* r = Engine::current().service<TweenRunner>();
  return r ? r->find(id) : nullptr;
}
}  // namespace

bool Tween::active() const { return Lookup(id_) != nullptr; }
bool Tween::isPlaying() const {
  Core* c = Lookup(id_);
  return c && !c->paused;
}
float Tween::elapsed() const {
  Core* c = Lookup(id_);
  return c ? static_cast<float>(c->played()) : 0.0f;
}
float Tween::duration() const {
  Core* c = Lookup(id_);
  return c ? c->duration : 0.0f;
}
Tween& Tween::setEase(Ease e, float overshoot, float period) {
  if (Core* c = Lookup(id_)) {
    c->ease = e;
    c->overshoot = overshoot;
    c->period = period;
    // shaped() prefers the curve, so without this reset a new ease would have no effect. Whichever
    // of setEase() and setCurve() is called last wins.
    c->curve.reset();
  }
  return *this;
}
Tween& Tween::setCurve(const AnimationCurve& curve) {
  if (Core* c = Lookup(id_)) c->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (Core* c = Lookup(id_)) {
    if (!std::isfinite(seconds) || seconds < 0) {
      log().error("tween delay " + FormatFloat(seconds) + " refused: it must be 0 or more");
    } else if (!c->started) {
      // After the start the delay is part of played(), so changing it would make the value jump. A
      // late call is ignored without a message.
      c->delay = seconds;
    }
  }
  return *this;
}
Tween& Tween::setTimeBase(TimeBase base) {
  if (Core* c = Lookup(id_)) c->timeBase = base;
  return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
  if (Core* c = Lookup(id_)) {
    // Any negative count becomes -1 (forever), and 0 becomes 1.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}
Tween& Tween::setRelative(bool relative) {
  if (Core* c = Lookup(id_)) {
    // start() has already turned the offset into an absolute end value, so changing the flag now
    // could not alter the motion.
    if (c->started) log().error("setRelative on " + DescribeTarget(*c) + " after it started is ignored");
    else c->relative = relative;
  }
  return *this;
}
Tween& Tween::setLookAhead(float lookAhead) {
  // A value that is not finite becomes 0, which means the target is not turned.
  if (Core* c = Lookup(id_)) c->lookAhead = std::isfinite(lookAhead) ? lookAhead : 0.0f;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  // Replaces the earlier callback; a tween holds one, not a list.
  if (Core* c = Lookup(id_)) c->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
  if (Core* c = Lookup(id_)) c->onUpdate = std::move(fn);
  return *this;
}
void Tween::kill(bool complete) {
  if (Core* c = Lookup(id_)) tweens().killCore(*c, complete);
}
void Tween::pause() {
  // Only stops the clock. A paused tween still dies with its target, and kill(true) still
  // completes it.
  if (Core* c = Lookup(id_)) c->paused = true;
}
void Tween::play() {
  if (Core* c = Lookup(id_)) c->paused = false;
}

// ---- runner ----

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {}
// Defined here because destroying the unique_ptr lists needs the full Core type, which the header
// only declares.
TweenRunner::~TweenRunner() = default;

TweenRunner::Core* TweenRunner::find(std::uint64_t id) const {
  auto it = byId_.find(id);
  // A dead tween can still be in the map until compact() runs, so the flag has to be tested as
  // well.
  return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

// Takes ownership, registers the tween and returns its handle. Nothing is read from the target
// yet, which leaves the caller free to chain settings before start() runs.
Tween TweenRunner::add(std::unique_ptr<Core> c, const Component* target, float duration) {
  if (!std::isfinite(duration) || duration < 0) {
    engine_.log().error("tween duration " + FormatFloat(duration) + " refused: using 0");
    // A bad duration does not cancel the tween: it still applies its end value and completes, so
    // code waiting for the completion callback goes on.
    duration = 0;
  }
  c->id = nextId_++;
  c->duration = duration;
  if (target) {
    // Ids are stored instead of pointers, so a destroyed target is noticed when the id no longer
    // resolves.
    c->target = target->id();
    c->targetObject = target->gameObject() ? target->gameObject()->id() : ObjectId{};
  }
  Core* raw = c.get();
  // Registered before it joins a list, so the handle works at once even for a tween made inside a
  // callback. During a pass it goes to incoming_, which keeps tweens_ from growing while it is
  // walked.
  byId_[raw->id] = raw;
  (passing_ > 0 ? incoming_ : tweens_).push_back(std::move(c));
  return Tween(raw->id);
}

namespace {
// Callers return an empty handle when this fails, so settings chained onto the call do nothing.
bool CheckTransform(Transform* t, const char* what) {
  if (t) return true;
  log().error(std::string(what) + " tween without a target: nothing to move");
  return false;
}
}  // namespace

Tween TweenRunner::move(Transform* t, Vector3 to, float d) {
  if (!CheckTransform(t, "move")) return {};
  auto c = std::make_unique<VectorCore>();
  c->what = VectorCore::What::Position;
  c->to = to;
  return add(std::move(c), t, d);
}

Tween TweenRunner::localMove(Transform* t, Vector3 to, float d) {
  if (!CheckTransform(t, "local move")) return {};
  auto c = std::make_unique<VectorCore>();
  c->what = VectorCore::What::LocalPosition;
  c->to = to;
  return add(std::move(c), t, d);
}

namespace {
// Guards the indexing of a Vector3 by axis in the callers and in VectorCore::apply().
bool CheckAxis(int axis) {
  if (axis >= 0 && axis <= 2) return true;
  log().error("tween axis " + std::to_string(axis) + " refused: it must be 0 (x), 1 (y) or 2 (z)");
  return false;
}
}  // namespace

Tween TweenRunner::moveAxis(Transform* t, int axis, float to, float d) {
  if (!CheckTransform(t, "move") || !CheckAxis(axis)) return {};
  auto c = std::make_unique<VectorCore>();
  c->what = VectorCore::What::Position;
  c->axis = axis;
  c->to[axis] = to;
  return add(std::move(c), t, d);
}

Tween TweenRunner::localMoveAxis(Transform* t, int axis, float to, float d) {
  if (!CheckTransform(t, "local move") || !CheckAxis(axis)) return {};
  auto c = std::make_unique<VectorCore>();
  c->what = VectorCore::What::LocalPosition;
  c->axis = axis;
  c->to[axis] = to;
  return add(std::move(c), t, d);
}

Tween TweenRunner::scale(Transform* t, Vector3 to, float d) {
  if (!CheckTransform(t, "scale")) return {};
  auto c = std::make_unique<VectorCore>();
  c->what = VectorCore::What::Scale;
  c->to = to;
  return add(std::move(c), t, d);
}

Tween TweenRunner::scaleAxis(Transform* t, int axis, float to, float d) {
  if (!CheckTransform(t, "scale") || !CheckAxis(axis)) return {};
  auto c = std::make_unique<VectorCore>();
  c->what = VectorCore::What::Scale;
  c->axis = axis;
  c->to[axis] = to;
  return add(std::move(c), t, d);
}

Tween TweenRunner::rotate(Transform* t, Vector3 euler, float d) { return rotate(t, Quaternion::Euler(euler), d); }
Tween TweenRunner::localRotate(Transform* t, Vector3 euler, float d) { return localRotate(t, Quaternion::Euler(euler), d); }

Tween TweenRunner::rotate(Transform* t, Quaternion to, float d) {
  if (!CheckTransform(t, "rotate")) return {};
  auto c = std::make_unique<RotateCore>();
  // SlerpUnclamped() takes the angle from the dot product, which is only right for unit
  // quaternions.
  c->to = to.normalized();
  return add(std::move(c), t, d);
}

Tween TweenRunner::localRotate(Transform* t, Quaternion to, float d) {
  if (!CheckTransform(t, "rotate")) return {};
  auto c = std::make_unique<RotateCore>();
  c->local = true;
  c->to = to.normalized();
  return add(std::move(c), t, d);
}

Tween TweenRunner::jump(Transform* t, Vector3 end, float height, int jumps, float d) {
  if (!CheckTransform(t, "jump")) return {};
  auto c = std::make_unique<JumpCore>();
  c->end = end;
  c->height = std::isfinite(height) ? height : 0.0f;
  c->jumps = std::max(1, jumps);
  return add(std::move(c), t, d);
}

Tween TweenRunner::localJump(Transform* t, Vector3 end, float height, int jumps, float d) {
  Tween tw = jump(t, end, height, jumps, d);
  // The space can be switched after add() because start() is what first reads it, and that runs in
  // a later pass. The cast holds because jump() made this Core; if jump() refused, its id of 0
  // finds nothing.
  if (Core* c = find(tw.id())) static_cast<JumpCore*>(c)->local = true;
  return tw;
}

Tween TweenRunner::punchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  if (!CheckTransform(t, "punch")) return {};
  auto c = std::make_unique<PunchCore>();
  c->scale = true;
  c->punch = punch;
  c->vibrato = vibrato;
  c->elasticity = elasticity;
  return add(std::move(c), t, d);
}

Tween TweenRunner::punchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  Tween tw = punchScale(t, punch, d, vibrato, elasticity);
  // Works like localJump(): the tween is built as a scale punch and redirected before it starts.
  if (Core* c = find(tw.id())) static_cast<PunchCore*>(c)->scale = false;
  return tw;
}

Tween TweenRunner::shakePosition(Transform* t, const ShakeSettings& s) {
  if (!CheckTransform(t, "shake")) return {};
  auto c = std::make_unique<ShakeCore>();
  c->settings = s;
  c->ease = Ease::Linear;
  // Replaces an unusable duration quietly, so add() has nothing to complain about.
  float d = std::isfinite(s.duration) && s.duration > 0 ? s.duration : 0.0f;
  return add(std::move(c), t, d);
}

Tween TweenRunner::shakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut) {
  ShakeSettings s;
  s.duration = duration;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fadeOut;
  return shakePosition(t, s);
}

Tween TweenRunner::path(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode mode,
                        int resolution) {
  if (!CheckTransform(t, "path")) return {};
  auto c = std::make_unique<PathCore>();
  c->waypoints = std::move(waypoints);
  c->type = type;
  c->mode = mode;
  c->resolution = resolution;
  return add(std::move(c), t, d);
}

Tween TweenRunner::localPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode mode,
                             int resolution) {
  Tween tw = path(t, std::move(waypoints), d, type, mode, resolution);
  if (Core* c = find(tw.id())) static_cast<PathCore*>(c)->local = true;
  return tw;
}

Tween TweenRunner::fade(GameObject* o, float alpha, float d) {
  // The tween is bound to the component that carries the alpha, not to the object, so it ends when
  // that component is destroyed. Killing by object still finds it through targetObject.
  Component* target = o ? AlphaTargetOf(*o) : nullptr;
  if (!target) {
    engine_.log().error("fade: " + (o ? o->describe() + " has no opacity group, widget or visual" : std::string("no object")));
    return {};
  }
  // NaN would pass through the interpolation and stay in the alpha, so it is refused before a
  // tween exists.
  if (std::isnan(alpha)) {
    engine_.log().error("fade of " + o->describe() + " refused: the alpha is not a number");
    return {};
  }
  auto c = std::make_unique<AlphaCore>();
  c->to = alpha;
  return add(std::move(c), target, d);
}

Tween TweenRunner::color(GameObject* o, Color to, float d) {
  Component* target = o ? ColorTargetOf(*o) : nullptr;
  if (!target) {
    engine_.log().error("colour tween: " + (o ? o->describe() + " has no widget or visual" : std::string("no object")));
    return {};
  }
  auto c = std::make_unique<ColorCore>();
  c->to = to;
  return add(std::move(c), target, d);
}

namespace {
template <class T>
std::unique_ptr<ValueCore<T>> MakeValue(std::function<T()> get, std::function<void(T)> set, T to) {
  auto c = std::make_unique<ValueCore<T>>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->to = to;
  return c;
}
}  // namespace

// With a null owner the tween has no target id: it runs until it ends, is killed or the scene
// unloads, so what the callbacks capture must live that long.
Tween TweenRunner::value(Component* owner, std::function<float()> get, std::function<void(float)> set, float to, float d) {
  return add(MakeValue(std::move(get), std::move(set), to), owner, d);
}
Tween TweenRunner::value(Component* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                         float d) {
  return add(MakeValue(std::move(get), std::move(set), to), owner, d);
}
Tween TweenRunner::value(Component* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                         float d) {
  return add(MakeValue(std::move(get), std::move(set), to), owner, d);
}
Tween TweenRunner::value(Component* owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
  return add(MakeValue(std::move(get), std::move(set), to), owner, d);
}

Tween TweenRunner::delayedCall(float seconds, std::function<void()> fn, Component* owner) {
  auto c = std::make_unique<CallCore>();
  c->onComplete = std::move(fn);
  // The seconds are passed as the duration, so a bad wait becomes 0 and the call still happens. A
  // setDelay() on the handle adds to the wait.
  return add(std::move(c), owner, seconds);
}

// ---- frame work ----

void TweenRunner::guarded(Core& c, const char* what, const std::function<void()>& fn) {
  if (!fn) return;
  // Looked up afresh because the target may have been destroyed since the step began. A live
  // component's callback goes through the world's safeCall(); otherwise exceptions are caught and
  // logged below.
  Object* o = Object::resolve(c.target);
  if (auto* comp = dynamic_cast<Component*>(o)) {
    engine_.world().safeCall(*comp, what, fn);
    return;
  }
  try {
    fn();
  } catch (const std::exception& e) {
    engine_.log().error(std::string(what) + " of " + DescribeTarget(c) + " stopped: " + e.what());
  } catch (...) {
    engine_.log().error(std::string(what) + " of " + DescribeTarget(c) + " stopped by an unknown error");
  }
}

void TweenRunner::settle(Core& c, float linear, bool finished) {
  c.apply(c.shaped(linear), linear);
  c.live = nullptr;  // callbacks may destroy things: look the target up again after them
  if (c.onUpdate) guarded(c, "tween update", c.onUpdate);
  // The update callback may have killed the tween, in which case completion must not follow.
  if (finished && !c.dead) {
    // Marked before the callback runs, so inside it the handle is already inactive and a
    // kill(true) on the same tween returns at once instead of completing it twice.
    c.dead = true;
    holes_ = true;
    // Move the callback out: it may start new tweens or touch this one's handle.
    std::function<void()> done = std::move(c.onComplete);
    guarded(c, "tween completion", done);
  }
}

// Moves one tween forward by dt. The order of the checks matters: a lost target is noticed before
// the pause, or a paused tween on a destroyed component would never end.
void TweenRunner::advance(Core& c, float dt) {
  if (c.dead) return;
  Object* target = nullptr;
  if (!c.target.empty()) {
    target = Object::resolve(c.target);
    if (!target) {  // the target went: the tween goes too
      c.dead = true;
      holes_ = true;
      return;
    }
  }
  if (c.paused) return;
  c.time += dt;
  // The delay counts on the same clock as the tween. Time beyond it is kept: a delay of 1 reached
  // at 1.02 starts with 0.02 s already played.
  if (c.time < c.delay) return;
  c.live = target;
  try {
    if (!c.started) {
      c.started = true;
      // A target that cannot take the tween ends it without callbacks.
      if (!c.start()) {
        c.live = nullptr;
        c.dead = true;
        holes_ = true;
        return;
      }
    }
    const double t = c.played();
    // Ends in one step whatever the loop count, and keeps the divisions below from dividing by
    // zero.
    if (c.duration <= 0) {
      settle(c, 1.0f, true);
      return;
    }
    const double d = c.duration;
    bool finished;
    float linear;
    if (c.loops == 1) {
      finished = t >= d;
      linear = finished ? 1.0f : static_cast<float>(t / d);
    } else {
      finished = c.loops > 0 && t >= d * static_cast<double>(c.loops);
      // When finished, the index is that of the last loop, because floor(t / d) could name one
      // that does not exist and give Yoyo the wrong direction. Three loops of 2 s at t = 6 use
      // index 2, not 3.
      const double loopIndex = finished ? static_cast<double>(c.loops - 1) : std::floor(t / d);
      const double local = finished ? d : t - loopIndex * d;
      linear = static_cast<float>(std::clamp(local / d, 0.0, 1.0));
      // Odd loops run backwards. With 2 s loops, t = 2.5 is loop 1 at 0.25, which becomes 0.75.
      // The flip comes before the ease, so the way back retraces the same values.
      if (c.loopType == LoopType::Yoyo && (static_cast<long long>(loopIndex) & 1)) linear = 1.0f - linear;
    }
    settle(c, linear, finished);
  } catch (const std::exception& e) {
    c.live = nullptr;
    engine_.log().error(DescribeTarget(c) + " stopped: " + e.what());
    c.dead = true;
    holes_ = true;
  }
  c.live = nullptr;
}

// Ends a tween from outside the normal pass. Without completion it is only marked, the value stays
// where it is and no callback runs.
void TweenRunner::killCore(Core& c, bool complete) {
  if (c.dead) return;
  if (!complete) {
    c.dead = true;
    holes_ = true;
    return;
  }
  // With the target gone there is nothing to write to, so even a completing kill ends without
  // callbacks.
  if (!c.target.empty() && !Object::resolve(c.target)) {
    c.dead = true;
    holes_ = true;
    return;
  }
  try {
    // A tween still waiting has no start value yet, and a relative one no absolute end. Starting
    // it here, the delay skipped, gives apply() both.
    if (!c.started) {
      c.started = true;
      if (!c.start()) {
        c.dead = true;
        holes_ = true;
        return;
      }
    }
    float linear = 1.0f;
    // An even number of Yoyo loops finishes back at the start, as it would if played out. An
    // endless Yoyo goes to its end value.
    if (c.loopType == LoopType::Yoyo && c.loops > 0 && c.loops % 2 == 0) linear = 0.0f;
    settle(c, linear, true);
  } catch (const std::exception& e) {
    engine_.log().error(DescribeTarget(c) + " stopped: " + e.what());
    c.dead = true;
    holes_ = true;
  }
  if (passing_ == 0) compact();
}

void TweenRunner::update() {
  const float scaled = engine_.time().deltaTime();
  const float real = engine_.time().unscaledDeltaTime();
  // While this is above 0, add() uses incoming_ and compact() does nothing, so the indices and the
  // count taken below stay valid whatever the callbacks do. It is a counter because a callback may
  // call kill(), which walks the lists too.
  ++passing_;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Core& c = *tweens_[i];
    // The base is read every frame, so setTimeBase() can switch a running tween; the time already
    // played is kept.
    advance(c, c.timeBase == TimeBase::Real ? real : scaled);
  }
  --passing_;
  compact();
}

void TweenRunner::lateUpdate() {
  // Tweens made since this frame's pass take their start values now; those of no duration end.
  ++passing_;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Core& c = *tweens_[i];
    // A step of zero length captures the start value and writes progress 0. Tweens that are
    // delayed or already under way are left out. One made by a callback during this loop lands in
    // incoming_ and gets its first step in the next update().
    if (!c.started && !c.dead && c.delay <= 0 && c.time == 0) advance(c, 0.0f);
  }
  --passing_;
  compact();
}

void TweenRunner::compact() {
  if (passing_ > 0) return;
  if (holes_) {
    // Shifts the survivors down without changing their order, which decides who writes last when
    // two tweens share a value. For A, dead B, C: C moves to slot 1 and the list shrinks to 2.
    std::size_t w = 0;
    for (std::size_t r = 0; r < tweens_.size(); ++r) {
      if (tweens_[r]->dead) {
        // The map holds raw pointers, so the entry has to go before the Core it points to is
        // freed.
        byId_.erase(tweens_[r]->id);
        continue;
      }
      if (w != r) tweens_[w] = std::move(tweens_[r]);
      ++w;
    }
    tweens_.resize(w);
    holes_ = false;
  }
  if (!incoming_.empty()) {
    for (auto& c : incoming_) tweens_.push_back(std::move(c));
    incoming_.clear();
    if (holes_) compact();
  }
}

void TweenRunner::sceneUnloading() {
  // Only tweens without a target are ended here, and without their callbacks; the others go when
  // advance() finds that their component no longer resolves.
  for (auto* list : {&tweens_, &incoming_})
    for (auto& c : *list)
      if (c->target.empty() && !c->dead) {
        c->dead = true;
        holes_ = true;
      }
  compact();
}

int TweenRunner::kill(const Component& target, bool complete) {
  int n = 0;
  ++passing_;  // completion callbacks may add or kill tweens while the lists are walked
  for (auto* list : {&tweens_, &incoming_})
    for (std::size_t i = 0; i < list->size(); ++i) {
      // Indexed, with the size read again on each turn, because a completion callback can append
      // to incoming_ and invalidate iterators. The reference stays good, since growing the list
      // moves the pointers and not the Cores.
      Core& c = *(*list)[i];
      if (!c.dead && c.target == target.id()) {
        killCore(c, complete);
        ++n;
      }
    }
  --passing_;
  compact();
  return n;
}

int TweenRunner::kill(const GameObject& target, bool complete) {
  int n = 0;
  ++passing_;
  for (auto* list : {&tweens_, &incoming_})
    for (std::size_t i = 0; i < list->size(); ++i) {
      Core& c = *(*list)[i];
      // Compares with the object recorded when the tween was made, so one call covers tweens on
      // different components of the object.
      if (!c.dead && c.targetObject == target.id()) {
        killCore(c, complete);
        ++n;
      }
    }
  --passing_;
  compact();
  return n;
}

int TweenRunner::killAll(bool complete) {
  int n = 0;
  ++passing_;
  for (auto* list : {&tweens_, &incoming_})
    for (std::size_t i = 0; i < list->size(); ++i) {
      Core& c = *(*list)[i];
      if (!c.dead) {
        // Ownerless value tweens and delayed calls are included, so completing here also runs
        // pending delayed calls early.
        killCore(c, complete);
        ++n;
      }
    }
  --passing_;
  compact();
  return n;
}

bool TweenRunner::isTweening(const Component& target) const {
  // Both lists are searched, so a tween made earlier in the same pass is already reported.
  for (auto* list : {&tweens_, &incoming_})
    for (const auto& c : *list)
      if (!c->dead && c->target == target.id()) return true;
  return false;
}

bool TweenRunner::isTweening(const GameObject& target) const {
  for (auto* list : {&tweens_, &incoming_})
    for (const auto& c : *list)
      if (!c->dead && c->targetObject == target.id()) return true;
  return false;
}

std::size_t TweenRunner::activeCount() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &incoming_})
    for (const auto& c : *list) n += !c->dead;
  return n;
}

}  // namespace engine
