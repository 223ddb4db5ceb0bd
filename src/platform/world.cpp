/*
 * Owns the scenes and their trees of objects, and drives component callbacks from creation to
 * destruction. attach files a component in behaviours_, sorted by execution order;
 * updateComponentState then settles Awake, OnEnable and OnDisable, a newly enabled component waits
 * in pendingStart_ for runStarts, and after its Start the frame passes reach it through
 * forEachLive. Callbacks can change the world while it is being walked, so the code looks ids up
 * again, copies lists before looping over them and leaves null holes in the shared ones. destroy
 * only queues a removal; processDestroys carries it out and closes the holes.
 */
#include "platform/world.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/scheduler.h"

namespace engine {

namespace {
// Callback order: by class execution order, then by creation.
bool BehaviourBefore(const Component*, const Component*, int orderA, int orderB, std::uint64_t seqA,
                     std::uint64_t seqB) {
  // A lower execution order wins whatever the age: order 0 with seq 9 runs before order 5 with seq
  // 2. With equal orders the smaller seq, the older component, goes first.
  return orderA != orderB ? orderA < orderB : seqA < seqB;
}

// The class is final with a table of its own: the table tells it, with no cast.
bool IsTransform(Component* c) { return AsComponent<Transform>(c) != nullptr; }

// Calls `fn` for `g` and every object below it, depth first in child order (each object before
// its children).
template <class F>
void WalkTree(GameObject& g, F& fn) {
  // The child list is walked in place, so `fn` must not add, remove or move objects of this tree.
  // Code that runs callbacks collects the tree into a vector first.
  fn(g);
  for (Transform* k : g.transform()->children()) WalkTree(*k->gameObject(), fn);
}

// `g` and every object below it, in the order above, added to `tree`.
void CollectTree(GameObject& g, std::vector<GameObject*>& tree) {
  auto add = [&tree](GameObject& o) { tree.push_back(&o); };
  WalkTree(g, add);
}

// The objects and components of a subtree (what a copy of it makes).
std::size_t CloneCount(const GameObject& g) {
  // The transform is one of the components, so an object with a transform and two scripts gives 4,
  // and a bare child adds 2, for 6 in all. Components and children that cloneTree skips are
  // counted too, which makes this an upper bound.
  std::size_t n = 1 + g.components().size();
  for (const Transform* k : g.transform()->children()) n += CloneCount(*k->gameObject());
  return n;
}

// Runs `fn`; an exception it throws is logged as World::safeCall logs it, and goes no further.
// The per-frame passes call it directly, with no std::function between.
template <class F>
void Guarded(Log& log, Component& c, const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log.error(std::string(what) + " of " + c.describe() + " stopped: " + e.what());
  } catch (...) {
    log.error(std::string(what) + " of " + c.describe() + " stopped by an unknown error");
  }
}
}  // namespace

World::World(Log& log, Scheduler& scheduler) : log_(log), scheduler_(scheduler) {
  // The kept scene stays out of scenes_, so unloading the listed scenes does not touch its
  // objects. Lookups and the destructor have to visit it separately.
  kept_ = std::make_unique<Scene>();
  kept_->name_ = "DontDestroyOnLoad";
  active_ = addScene("Untitled", -1);
}

World::~World() {
  // Destroy everything, callbacks included, while the engine's parts still exist.
  while (!scenes_.empty()) unloadScene(scenes_.back().get());
  // A copy, because destroyNow takes each root out of kept_->roots_ while this loop runs.
  std::vector<GameObject*> kept = kept_->roots_;
  for (GameObject* o : kept) destroyNow(*o);
}

Scene* World::addScene(std::string name, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->buildIndex_ = buildIndex;
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

// Destroys the scene's objects while the scene is still listed and, if it was active, still the
// active one, so their last callbacks find it in place. `s` is freed by the erase and must not be
// used afterwards.
void World::unloadScene(Scene* s) {
  if (!s) return;
  std::vector<GameObject*> roots = s->roots_;
  for (GameObject* o : roots) destroyNow(*o);
  s->loaded_ = false;
  if (active_ == s) active_ = nullptr;
  for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
    if (it->get() == s) {
      scenes_.erase(it);
      break;
    }
  // The oldest remaining scene takes over. With none left active_ stays null, and create() opens a
  // new scene when a root is next made.
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

// Until endBuild, new root objects go to `s`, and attach and setEnabled record state without
// running callbacks. endBuild then delivers what was held back.
void World::beginBuild(Scene* s) { building_ = s; }

void World::endBuild() {
  Scene* s = building_;
  // Cleared before any callback runs, so that components an Awake adds are brought to life at once
  // instead of being held for a build that is over.
  building_ = nullptr;
  if (!s) return;
  // Every object's Awake (and OnEnable) before any Start: Starts wait for the next frame. The
  // components go by class execution order, then in scene order (depth first), each one's Awake
  // directly followed by its OnEnable.
  struct Pending {
    Component* component;
    ObjectId id;
    int order;
  };
  std::vector<Pending> todo;
  // Roots and children are pushed in reverse, so popping yields them in scene order, each parent
  // before its children. Skipping an inactive object also skips everything below it, since its
  // children are never pushed.
  std::vector<GameObject*> stack(s->roots_.rbegin(), s->roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy_) continue;
    for (const auto& c : o->components_)
      if (!IsTransform(c.get())) todo.push_back({c.get(), c->id(), c->type().executionOrder});
    const auto& kids = o->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject_);
  }
  // The sort has to be stable to keep scene order among equals: orders 0, -10, 0 for A, B, C give
  // B, A, C.
  std::stable_sort(todo.begin(), todo.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
  // Earlier callbacks may destroy, deactivate or disable what comes later: each is looked up again.
  for (const Pending& p : todo)
    if (Object::resolve(p.id) == p.component) updateComponentState(*p.component);
}

// ---- creation ----

GameObject* World::create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* o = owned.get();
  o->name_ = std::move(name);
  // The object's slot in owned_, which lets destroyNow free it without a search. processDestroys
  // must renew it whenever it moves the slot.
  o->ownedIndex_ = owned_.size();
  owned_.push_back(std::move(owned));
  ++objectCount_;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = o;
  t->seq_ = nextSeq_++;
  // A transform gets no lifecycle callbacks: it is marked as past them here, and it bypasses
  // attach, so it does not enter behaviours_.
  t->awoken_ = t->started_ = true;
  o->transform_ = t.get();
  // Room for the transform and a few components, so that adding them rarely moves the list.
  o->components_.reserve(4);
  o->components_.push_back(std::move(t));
  if (parent) {
    o->scene_ = parent->gameObject()->scene_;
    parent->children_.push_back(o->transform_);
    o->transform_->parent_ = parent;
    o->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    o->scene_ = building_ ? building_ : active_;
    // Reached when every scene has been unloaded: a root object needs a scene to be listed in, so
    // one is made and becomes active.
    if (!o->scene_) o->scene_ = active_ = addScene("Untitled", -1);
    o->scene_->roots_.push_back(o);
  }
  return o;
}

// Takes ownership of `c`. A second transform is refused with nullptr, and the component passed in
// is then deleted with its pointer.
Component* World::attach(GameObject& o, std::unique_ptr<Component> c) {
  if (IsTransform(c.get())) {
    log_.error("an object has one transform: not added to " + o.describe());
    return nullptr;
  }
  Component* raw = c.get();
  raw->gameObject_ = &o;
  raw->seq_ = nextSeq_++;
  const TypeInfo& type = raw->type();
  // The callback masks are believed only when the type table describes exactly this C++ class. A
  // derived class using its base's table may override callbacks the table doesn't list, so it is
  // assumed to have them all.
  const bool ownTable = type.cppType && *type.cppType == typeid(*raw);
  raw->frameCallbacks_ = ownTable ? type.frameCallbacks : unsigned{TypeInfo::kEveryFrameCallback};
  raw->contactCallbacks_ = ownTable ? type.contactCallbacks : unsigned{TypeInfo::kEveryContactCallback};
  o.components_.push_back(std::move(c));
  insertBehaviour(raw);
  // While a scene is built or a copy is made, Awake must wait until the fields are filled in.
  // endBuild or awakeAndEnable makes this call later.
  if (!building_ && holdLifecycle_ == 0) updateComponentState(*raw);
  return raw;
}

// Keeps behaviours_ sorted for the passes. During a pass the component is parked in incoming_,
// since an insertion would shift the entries under the running index and make the pass repeat one.
void World::insertBehaviour(Component* c) {
  if (iterating_ > 0) {
    incoming_.push_back(c);
    return;
  }
  int order = c->type().executionOrder;
  auto pos = std::upper_bound(behaviours_.begin(), behaviours_.end(), c, [&](Component* a, Component* b) {
    if (!b) return false;
    return BehaviourBefore(a, b, order, b->type().executionOrder, a->seq_, b->seq_);
  });
  // Holes (nullptr) sort anywhere: compact first if there are any so the search is sound.
  if (behavioursHoles_) {
    compactBehaviours();
    pos = std::upper_bound(behaviours_.begin(), behaviours_.end(), c, [&](Component* a, Component* b) {
      return BehaviourBefore(a, b, order, b->type().executionOrder, a->seq_, b->seq_);
    });
  }
  // Among orders -5, 0, 0, 10 a new component of order 0 lands just before the 10, because its seq
  // is higher than those of the two zeros.
  behaviours_.insert(pos, c);
  byCallbackStale_ = true;
}

void World::mergeIncoming() {
  // A nested pass ends with iterating_ still above zero, so the parked components wait for the
  // outermost pass to finish.
  if (iterating_ > 0 || incoming_.empty()) return;
  std::vector<Component*> in;
  in.swap(incoming_);
  for (Component* c : in) insertBehaviour(c);
}

// Moves entries, so it may run only when no pass is walking the list. Both callers check
// iterating_ first.
void World::compactBehaviours() {
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  behavioursHoles_ = false;
  byCallbackStale_ = true;
}

void World::forgetInPasses(const Component* c) {
  byCallbackStale_ = true;
  if (iterating_ == 0) return;  // no pass is walking the lists: they are made again before the next
  // The entry is nulled rather than erased, so the running pass keeps its index and skips the
  // component that is about to be freed.
  for (auto& list : byCallback_)
    for (Component*& e : list)
      if (e == c) e = nullptr;
}

// ---- lifecycle ----

void World::safeCall(Component& c, const char* what, const std::function<void()>& fn) { Guarded(log_, c, what, fn); }

// Brings a component's callbacks in line with its flags and may be called at any time; with
// nothing changed it does nothing. enabled_ is what was asked for, enabledState_ whether OnEnable
// has been delivered without a matching OnDisable. Awake depends only on the object being active,
// so a disabled component gets it too, but not OnEnable.
void World::updateComponentState(Component& c) {
  if (IsTransform(&c)) return;
  GameObject& o = *c.gameObject_;
  bool live = o.activeInHierarchy_ && !c.destroying_;
  if (live && !c.awoken_) {
    // Set before the call, so that Awake runs once even if it leads back here or throws.
    c.awoken_ = true;
    Guarded(log_, c, "Awake", [&] { c.Awake(); });
    // Awake may have deactivated the object or destroyed the component, in which case OnEnable
    // must not follow.
    live = o.activeInHierarchy_ && !c.destroying_;
  }
  bool wantEnabled = live && c.enabled_;
  if (wantEnabled && !c.enabledState_) {
    c.enabledState_ = true;
    Guarded(log_, c, "OnEnable", [&] { c.OnEnable(); });
    // Disabling and enabling again before the next runStarts queues the id twice; runStarts drops
    // the duplicate.
    if (!c.started_) pendingStart_.push_back(c.id());
  } else if (!wantEnabled && c.enabledState_) {
    c.enabledState_ = false;
    Guarded(log_, c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void World::awakeAndEnable(GameObject& o) {
  if (!o.activeInHierarchy_) return;
  ObjectId id = o.id();
  // Indexed, with the size read each time, because an Awake can add components and so move the
  // vector.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    updateComponentState(*o.components_[i]);
    // A callback may have destroyed the object, and its component list with it; the id tells
    // without touching freed memory.
    if (Object::resolve(id) != &o) return;
  }
  std::vector<Transform*> kids = o.transform_->children_;
  for (Transform* k : kids) awakeAndEnable(*k->gameObject_);
}

void World::setActive(GameObject& o, bool on) {
  if (o.activeSelf_ == on) return;
  o.activeSelf_ = on;
  Transform* p = o.transform_->parent_;
  // A root counts as having an active parent. Under an inactive parent only activeSelf_ changes
  // here, and the object comes to life when the parent does.
  refreshActive(o, p ? p->gameObject_->activeInHierarchy_ : true);
}

void World::refreshActive(GameObject& o, bool parentActive) {
  bool now = parentActive && o.activeSelf_;
  // If the effective state is unchanged, so is that of everything below, and the walk can stop
  // here.
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  if (!now) {
    scheduler_.stopAllOnObject(o);
    for (Listener* l : listeners_) l->objectDeactivated(o);
  }
  // While held, the flags still change down the tree but the callbacks don't run; endBuild or
  // awakeAndEnable reads the final flags.
  bool held = building_ == o.scene_ || holdLifecycle_ > 0;
  if (!held)
    for (std::size_t i = 0; i < o.components_.size(); ++i) updateComponentState(*o.components_[i]);
  std::vector<Transform*> kids = o.transform_->children_;
  for (Transform* k : kids) refreshActive(*k->gameObject_, o.activeInHierarchy_);
}

void World::setEnabled(Component& c, bool on) {
  if (c.enabled_ == on) return;
  c.enabled_ = on;
  if (!building_ && holdLifecycle_ == 0) updateComponentState(c);
}

void World::runStarts() {
  mergeIncoming();
  // A Start may create components with Starts of their own, which the next round runs within the
  // same call. The limit of 64 rounds keeps an endless chain from hanging the frame; what is left
  // waits for the next call.
  for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
    std::vector<ObjectId> ids;
    ids.swap(pendingStart_);
    std::vector<Component*> todo;
    // A component disabled before its Start is dropped here without loss: its next OnEnable queues
    // it again, since started_ is still false.
    for (ObjectId id : ids)
      if (auto* c = static_cast<Component*>(Object::resolve(id)))
        if (!c->started_ && c->enabledState_) todo.push_back(c);
    std::stable_sort(todo.begin(), todo.end(), [](Component* a, Component* b) {
      return BehaviourBefore(a, b, a->type().executionOrder, b->type().executionOrder, a->seq_, b->seq_);
    });
    // seq_ is unique, so after the sort a component queued twice stands next to itself and unique
    // removes it.
    todo.erase(std::unique(todo.begin(), todo.end()), todo.end());
    for (Component* c : todo) {
      ObjectId id = c->id();
      // An earlier Start in this round may have destroyed or disabled this one, so the id is
      // resolved before the pointer is used.
      if (Object::resolve(id) != c || c->started_ || !c->enabledState_) continue;
      c->started_ = true;
      Guarded(log_, *c, "Start", [&] { c->Start(); });
    }
  }
}

template <class F>
void World::forEachLive(const char* what, unsigned callback, F&& fn) {
  mergeIncoming();
  // The index must match the bit position used below, where list k takes the components with bit 1
  // << k. Passes with callback 0 get -1 and walk every behaviour.
  const int list = callback == TypeInfo::kFixedUpdate ? 0 : callback == TypeInfo::kUpdate ? 1
                   : callback == TypeInfo::kLateUpdate ? 2 : -1;
  // The lists are rebuilt only outside a pass, because a pass further up may be holding a
  // reference to one of them.
  if (list >= 0 && byCallbackStale_ && iterating_ == 0) {
    for (std::size_t k = 0; k < byCallback_.size(); ++k) {
      byCallback_[k].clear();
      for (Component* c : behaviours_)
        if (c && (c->frameCallbacks_ & (1u << k))) byCallback_[k].push_back(c);
    }
    byCallbackStale_ = false;
  }
  // A pass started inside another one while the lists are out of date walks every behaviour.
  std::vector<Component*>& order = list >= 0 && !byCallbackStale_ ? byCallback_[static_cast<std::size_t>(list)] : behaviours_;
  ++iterating_;
  // Components added meanwhile go to incoming_ and destroyed ones turn null, so the indices stay
  // valid throughout the pass.
  for (std::size_t i = 0; i < order.size(); ++i) {
    Component* c = order[i];
    if (!c || !c->started_ || !c->enabledState_ || c->destroying_) continue;
    // Needed when behaviours_ is walked instead of a list made for this callback.
    if (callback != 0 && (c->frameCallbacks_ & callback) == 0) continue;
    Guarded(log_, *c, what, [&] { fn(*c); });
  }
  --iterating_;
  mergeIncoming();
}

void World::fixedUpdate() {
  forEachLive("FixedUpdate", TypeInfo::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}
void World::update() {
  forEachLive("Update", TypeInfo::kUpdate, [](Component& c) { c.Update(); });
}
void World::lateUpdate() {
  forEachLive("LateUpdate", TypeInfo::kLateUpdate, [](Component& c) { c.LateUpdate(); });
}

// Passing 0 turns off the mask filter, so every started and enabled component is called, whether
// or not its class overrides the callback.
void World::applicationPause(bool paused) {
  forEachLive("OnApplicationPause", 0, [paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::applicationQuit() {
  forEachLive("OnApplicationQuit", 0, [](Component& c) { c.OnApplicationQuit(); });
}

// ---- hierarchy ----

void World::detachFromParentOrScene(GameObject& o) {
  Transform* t = o.transform_;
  if (t->parent_) {
    // Done while parent_ still leads to the old ancestors; setParent makes the opposite call once
    // the new parent is set.
    t->countWatchesAbove(false);
    auto& v = t->parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    t->parent_ = nullptr;
  } else if (o.scene_) {
    auto& v = o.scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), &o), v.end());
  }
}

void World::setParent(Transform& t, Transform* parent, bool worldPositionStays) {
  GameObject& o = *t.gameObject_;
  if (parent && parent->IsChildOf(&t)) {
    log_.error("cannot make " + o.describe() + " a child of itself or of its own child");
    return;
  }
  if (parent == t.parent_) return;
  // The world pose depends on the old parent, so it is read before detaching.
  Vector3 pos = t.position();
  Quaternion rot = t.rotation();
  Vector3 scale = t.lossyScale();
  detachFromParentOrScene(o);
  Scene* scene = parent ? parent->gameObject_->scene_ : (o.scene_ ? o.scene_ : active_);
  if (parent) {
    parent->children_.push_back(&t);
    t.parent_ = parent;
    t.countWatchesAbove(true);
  } else {
    scene->roots_.push_back(&o);
  }
  t.NotifyWatches();  // a new parent moves what is below, even where the local values stay
  auto setScene = [scene](GameObject& g) { g.scene_ = scene; };
  WalkTree(o, setScene);
  if (worldPositionStays) {
    t.setPosition(pos);
    t.setRotation(rot);
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    // The local scale is the world scale over the parent's: 2 under a parent of 4 becomes 0.5. On
    // an axis where the parent's scale is practically zero the world value is kept, to avoid
    // dividing by zero.
    t.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // Comes last, so that callbacks set off by a change of active state see the final parent, scene
  // and pose.
  refreshActive(o, parent ? parent->gameObject_->activeInHierarchy_ : true);
}

void World::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree moves, not just `object`: a child can't outlive a root that goes with its
  // scene.
  GameObject* root = object->transform_->root()->gameObject_;
  if (root->scene_ == kept_.get()) return;
  detachFromParentOrScene(*root);
  auto setScene = [kept = kept_.get()](GameObject& g) {
    g.scene_ = kept;
    g.dontDestroy_ = true;
  };
  WalkTree(*root, setScene);
  kept_->roots_.push_back(root);
}

// ---- lookups ----

namespace {
// Every object of the world in scene order (see forEachObject).
template <class F>
void WalkWorld(const World& w, F& fn) {
  for (const auto& s : w.scenes())
    for (GameObject* o : s->roots()) WalkTree(*o, fn);
  for (GameObject* o : w.keptScene()->roots()) WalkTree(*o, fn);
}
}  // namespace

void World::forEachObject(const std::function<void(GameObject&)>& fn) const { WalkWorld(*this, fn); }

namespace {
GameObject* FindActive(GameObject& o, std::string_view name) {
  // Nothing below an inactive object can be active, so the whole branch is skipped.
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (Transform* k : o.transform()->children())
    if (GameObject* g = FindActive(*k->gameObject(), name)) return g;
  return nullptr;
}
}  // namespace

GameObject* World::find(std::string_view name) const {
  // A slash anchors the search at the roots: "/A/B/C" looks for a root "A" and then for "B/C" from
  // its transform. "/A" finds only a root, whereas "A" matches at any depth.
  if (name.find('/') != std::string_view::npos) {
    std::string_view path = name;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto tryRoots = [&](const std::vector<GameObject*>& roots) -> GameObject* {
      // Roots may share a name, so the search goes on until one of them leads to an active object.
      for (GameObject* r : roots) {
        if (r->name() != rootName) continue;
        GameObject* g = rest.empty() ? r : nullptr;
        if (!g)
          if (Transform* t = r->transform()->Find(rest)) g = t->gameObject();
        if (g && g->activeInHierarchy()) return g;
      }
      return nullptr;
    };
    for (const auto& s : scenes_)
      if (GameObject* g = tryRoots(s->roots_)) return g;
    return tryRoots(kept_->roots_);
  }
  for (const auto& s : scenes_)
    for (GameObject* o : s->roots_)
      if (GameObject* g = FindActive(*o, name)) return g;
  for (GameObject* o : kept_->roots_)
    if (GameObject* g = FindActive(*o, name)) return g;
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto match = [&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
  };
  WalkWorld(*this, match);
  return out;
}

// ---- cloning ----

GameObject* World::cloneTree(const GameObject& src, Transform* parent, RefRemap& remap,
                             std::vector<std::pair<const Component*, Component*>>& pairs) {
  GameObject* o = create(src.name_, parent);
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->activeSelf_ = src.activeSelf_;
  // Set directly rather than through refreshActive, which would treat it as a change and notify
  // for a copy still being made.
  o->activeInHierarchy_ = src.activeSelf_ && (parent ? parent->gameObject_->activeInHierarchy_ : true);
  remap[src.id()] = o->id();
  remap[src.transform_->id()] = o->transform_->id();
  pairs.emplace_back(src.transform_, o->transform_);
  for (const auto& c : src.components_) {
    if (c.get() == src.transform_ || c->destroying_) continue;
    const TypeInfo& type = c->type();
    if (!type.create) {
      log_.error("cannot clone " + c->describe() + ": its class cannot be made by the engine");
      // The copy simply lacks this component, and no remap entry is made for its id.
      continue;
    }
    std::unique_ptr<Component> copy(type.create());
    copy->enabled_ = c->enabled_;
    Component* raw = attach(*o, std::move(copy));
    remap[c->id()] = raw->id();
    pairs.emplace_back(c.get(), raw);
  }
  for (Transform* k : src.transform_->children_)
    if (!k->gameObject_->destroyPending_) cloneTree(*k->gameObject_, o->transform_, remap, pairs);
  return o;
}

GameObject* World::instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  // A counter, not a flag, so that one hold inside another doesn't release the outer one early.
  ++holdLifecycle_;
  // Sized for the whole copy at once: one object or component an entry.
  const std::size_t count = CloneCount(original);
  RefRemap remap;
  remap.reserve(count);
  std::vector<std::pair<const Component*, Component*>> pairs;
  pairs.reserve(count);
  GameObject* root = cloneTree(original, parent, remap, pairs);
  for (auto& [src, dst] : pairs)
    for (const FieldInfo& f : src->type().fields) f.copy(*dst, *src, remap);
  root->name_ += "(Clone)";
  // After the field copy, because the transforms are among the pairs and their copied values would
  // otherwise replace the requested pose.
  root->transform_->setPosition(position);
  root->transform_->setRotation(rotation);
  --holdLifecycle_;
  // Only now are fields and references complete, so an Awake can rely on them. During a scene
  // build endBuild wakes the copy instead.
  if (!building_ && holdLifecycle_ == 0) awakeAndEnable(*root);
  return root;
}

GameObject* World::instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  Vector3 pos;
  Quaternion rot;
  if (worldPositionStays || !parent) {
    pos = original.transform_->position();
    rot = original.transform_->rotation();
  } else {
    // Keeps the original's local pose under the new parent: local (1, 0, 0) below an unrotated,
    // unscaled parent at (10, 0, 0) gives (11, 0, 0).
    pos = parent->TransformPoint(original.transform_->localPosition());
    rot = parent->rotation() * original.transform_->localRotation();
  }
  return instantiate(original, pos, rot, parent);
}

// ---- destruction ----

void World::destroy(GameObject* object, float delay) {
  if (!object || object->destroyPending_) return;
  if (delay > 0) {
    // destroyPending_ stays false, so the object can still be copied or destroyed sooner. At time
    // 12 a delay of 3 is due at 15; if the object is gone by then, its id resolves to nothing.
    pendingDestroy_.push_back({object->id(), true, scheduledNow_ + delay});
    return;
  }
  object->destroyPending_ = true;
  pendingDestroy_.push_back({object->id(), true, 0});
}

void World::destroy(Component* component, float delay) {
  if (!component) return;
  if (IsTransform(component)) {
    log_.error("a transform cannot be destroyed on its own: destroy its object " +
               component->gameObject()->describe());
    return;
  }
  pendingDestroy_.push_back({component->id(), false, delay > 0 ? scheduledNow_ + delay : 0});
}

// Callbacks run and memory is freed before this returns, so pointers into the tree are dead
// afterwards.
void World::destroyImmediate(GameObject* object) {
  if (object) destroyNow(*object);
}

void World::processDestroys(double scaledTime) {
  // Last callbacks may request further removals; those already due are done in another round of
  // this call, up to 64.
  for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
    // Most frames nothing is due (a timed removal waits for seconds): only look.
    if (std::none_of(pendingDestroy_.begin(), pendingDestroy_.end(),
                     [&](const PendingDestroy& p) { return p.at <= scaledTime; }))
      break;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (const auto& p : pendingDestroy_) (p.at <= scaledTime ? due : later).push_back(p);
    if (due.empty()) break;
    // Swapped in before anything is destroyed, so that requests made by callbacks join the live
    // queue.
    pendingDestroy_.swap(later);
    for (const auto& p : due) {
      Object* obj = Object::resolve(p.id);
      if (!obj) continue;
      if (p.isObject) destroyNow(*static_cast<GameObject*>(obj));
      else destroyComponentNow(*static_cast<Component*>(obj));
    }
  }
  if (ownedHoles_) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < owned_.size(); ++r)
      if (owned_[r]) {
        // Closes the holes in order: A, null, B, null, C becomes A, B, C with indices 0, 1, 2. A
        // stale index would fail the slot check in destroyNow.
        owned_[r]->ownedIndex_ = w;
        if (w != r) owned_[w] = std::move(owned_[r]);
        ++w;
      }
    owned_.resize(w);
    ownedHoles_ = false;
  }
  if (behavioursHoles_ && iterating_ == 0) compactBehaviours();
}

void World::destroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  tree.reserve(16);
  CollectTree(root, tree);
  // The whole tree is marked before any callback runs, so updateComponentState can't wake or
  // enable a part of it during the teardown.
  for (GameObject* g : tree) {
    g->destroyPending_ = true;
    for (auto& c : g->components_) c->destroying_ = true;
  }
  for (GameObject* g : tree) {
    scheduler_.stopAllOnObject(*g);
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component& c = *g->components_[i];
      if (!IsTransform(&c)) tearDown(c);
    }
  }
  // Callbacks above may have added children or components: collect them too.
  tree.clear();
  CollectTree(root, tree);
  for (GameObject* g : tree)
    for (auto& c : g->components_) c->destroying_ = true;
  // The list pointers must go before the objects are freed, or later passes would read dead
  // components.
  for (auto& c : behaviours_)
    if (c && c->destroying_) {
      forgetInPasses(c);
      c = nullptr;
      behavioursHoles_ = true;
    }
  incoming_.erase(std::remove_if(incoming_.begin(), incoming_.end(), [](Component* c) { return c->destroying_; }),
                  incoming_.end());
  detachFromParentOrScene(root);
  // Delete children before parents so no transform outlives its parent's list.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* g = *it;
    g->transform_->children_.clear();
    std::size_t idx = g->ownedIndex_;
    // Resetting the slot deletes the object and leaves a hole, so the indices of the others stay
    // valid until processDestroys compacts.
    if (idx < owned_.size() && owned_[idx].get() == g) {
      owned_[idx].reset();
      ownedHoles_ = true;
      --objectCount_;
    }
  }
}

// The last callbacks of a component that is going: OnDisable, OnDestroy, then the services.
void World::tearDown(Component& c) {
  if (c.enabledState_) {
    c.enabledState_ = false;
    Guarded(log_, c, "OnDisable", [&] { c.OnDisable(); });
  }
  // A component whose Awake never ran, such as one on an object that was never active, gets no
  // OnDestroy either.
  if (c.awoken_) Guarded(log_, c, "OnDestroy", [&] { c.OnDestroy(); });
  // After the callbacks, so that whatever they started on this component is stopped as well.
  for (Listener* l : listeners_) l->componentDestroyed(c);
  scheduler_.stopAll(c);
  scheduler_.cancelInvoke(c, "");
}

void World::destroyComponentNow(Component& c) {
  // Stops a second teardown, for instance when the component's own OnDestroy leads back here.
  if (c.destroying_) return;
  c.destroying_ = true;
  tearDown(c);
  for (auto& b : behaviours_)
    if (b == &c) {
      b = nullptr;
      behavioursHoles_ = true;
    }
  forgetInPasses(&c);
  incoming_.erase(std::remove(incoming_.begin(), incoming_.end(), &c), incoming_.end());
  GameObject& o = *c.gameObject_;
  auto& v = o.components_;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == &c) {
      // Frees the component, which is why the pass lists and incoming_ were cleared of it first;
      // `c` is dead from here on.
      v.erase(it);
      break;
    }
}

// The world holds bare pointers and doesn't delete the listener, so a listener must be removed
// before it is destroyed.
void World::removeListener(Listener* l) { listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end()); }

}  // namespace engine
