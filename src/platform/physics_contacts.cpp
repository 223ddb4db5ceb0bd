// The physics world: contacts and triggers, from Bullet's manifolds to the callbacks of each step.
#include "platform/physics.h"

#include "platform/physics_internal.h"

namespace engine::physics_detail {

Collider* PhysicsWorld::LiveCollider(ObjectId id, std::uint64_t serial) {
  // The id (index and generation) was taken from a collider, so a live object under it is that
  // collider.
  auto* c = static_cast<Collider*>(Object::resolve(id));
  if (!c) return nullptr;
  const ColliderProxy* p = c->proxy_;
  return p && p->serial == serial ? c : nullptr;
}

namespace {
// The order of pairs (PairRecord::operator<), written out so that the walk of a step's pairs
// compares in place.
inline bool PairBefore(const PairRecord& x, const PairRecord& y) {
  if (x.orderA != y.orderA) return x.orderA < y.orderA;
  if (x.serialA != y.serialA) return x.serialA < y.serialA;
  if (x.orderB != y.orderB) return x.orderB < y.orderB;
  if (x.serialB != y.serialB) return x.serialB < y.serialB;
  return x.trigger < y.trigger;
}
}  // namespace

bool PairRecord::operator<(const PairRecord& o) const { return PairBefore(*this, o); }

namespace {
// Whether a component that hears contacts is a physics part (IsPhysicsPart), remembered for the
// last few classes asked about: a step asks it of every listener of every event, and types
// never go away.
struct PartTypes {
  static constexpr int kSize = 8;
  const TypeInfo* type[kSize] = {};
  bool part[kSize] = {};
  int next = 0;
  bool of(const Component& c) {
    const TypeInfo* t = &c.type();
    for (int i = 0; i < kSize; ++i)
      if (type[i] == t) return part[i];
    const bool p = IsPhysicsPart(c);
    type[next] = t;
    part[next] = p;
    next = (next + 1) % kSize;
    return p;
  }
};
thread_local PartTypes t_partTypes;

// Puts the components of `o` that hear an event, in their order, into `out`: only classes that
// override its callbacks (the others' are empty), and not the transform nor the side's own
// collider, which are physics parts without asking their type.
template <class Receivers>
std::uint32_t AddListeners(GameObject& o, const Component* own, bool trigger, Receivers& out) {
  const Component* transform = o.transform();
  std::uint32_t n = 0;
  for (const auto& c : o.components())
    if (c.get() != transform && c.get() != own && c->hearsContacts(trigger) && !t_partTypes.of(*c)) {
      out.push_back({c.get(), c->id()});
      ++n;
    }
  return n;
}

// What two default materials combine to (as CombineMaterials gives them).
const float kDefaultFriction = PhysicMaterial{}.dynamicFriction;
const float kDefaultBounce = PhysicMaterial{}.bounciness;
}  // namespace

void PhysicsWorld::forgetTriggerPoints() {
  // Bullet keeps old points of a manifold while they seem to go deeper, which is what a body
  // passing through a volume looks like; a trigger's overlap is therefore worked out afresh
  // by every step. Triggers have no response, so nothing is lost.
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const ObjectTag* t0 = TagOf(m->getBody0());
    const ObjectTag* t1 = TagOf(m->getBody1());
    if ((t0 && t0->kind == ObjectTag::Trigger) || (t1 && t1->kind == ObjectTag::Trigger)) m->clearManifold();
  }
}

void PhysicsWorld::gatherContacts() {
  raw_.clear();
  pairs_.clear();
  // The pair of the points found last: points come in runs of one pair (a manifold's points,
  // mostly), and each run starts a pair record.
  const ColliderProxy* runA = nullptr;
  const ColliderProxy* runB = nullptr;
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int count = m->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    ObjectTag* t0 = TagOf(o0);
    ObjectTag* t1 = TagOf(o1);
    if (!t0 || !t1) continue;
    // Whether the pair may meet at all was decided when Bullet made it (every change that could
    // alter that puts the objects back into the broad phase); checked again all the same, as it
    // is cheap. Joints switch pairs off too.
    if (!o0->checkCollideWith(o1) || !o1->checkCollideWith(o0) || !pairAllowed(*t0, *t1)) continue;
    bool trigger = t0->kind == ObjectTag::Trigger || t1->kind == ObjectTag::Trigger;
    float limit = trigger ? 0.0f : kContactOffset;
    // Unless a side is a body of several colliders, every point of the manifold is of one pair:
    // its colliders, their order and whether a material needs combining are worked out once.
    const bool onePair = !(t0->kind == ObjectTag::BodySolid && t0->body && t0->body->compound) &&
                         !(t1->kind == ObjectTag::BodySolid && t1->body && t1->body->compound);
    ColliderProxy* c0 = nullptr;
    ColliderProxy* c1 = nullptr;
    bool swap = false, materials = false;
    auto pairOf = [&](int i0, int i1) __attribute__((always_inline)) {
      c0 = ColliderAt(*t0, i0);
      c1 = ColliderAt(*t1, i1);
      if (!c0 || !c1 || c0 == c1) return false;
      swap = !Before(*c0, *c1);
      materials = !trigger && (c0->collider->material || c1->collider->material);
      return true;
    };
    if (onePair && !pairOf(0, 0)) continue;
    for (int k = 0; k < count; ++k) {
      btManifoldPoint& p = m->getContactPoint(k);
      if (!(p.getDistance() < limit)) continue;
      if (!onePair && !pairOf(p.m_index0, p.m_index1)) continue;
      // Materials may have changed since Bullet made the point (a point made in this step was
      // combined as it was made); two default materials always combine alike.
      if (p.getLifeTime() > 0) {
        if (materials) {
          CombineMaterials(p, c0, c1);
        } else if (!trigger) {
          p.m_combinedFriction = kDefaultFriction;
          p.m_combinedRestitution = kDefaultBounce;
        }
      }
      ColliderProxy* a = swap ? c1 : c0;
      ColliderProxy* b = swap ? c0 : c1;
      if (a != runA || b != runB) {
        runA = a;
        runB = b;
        pairs_.push_back({a->order, a->serial, b->order, b->serial, a->id, b->id,
                          static_cast<std::uint32_t>(raw_.size()), 0, trigger});
      }
      ++pairs_.back().count;
      // Filled in place: a copy through the stack costs more than the rest of the point.
      RawContact& rc = raw_.emplace_back();
      rc.a = a;
      rc.b = b;
      rc.trigger = trigger;
      rc.distance = p.getDistance();
      if (!swap) {
        rc.onA = p.getPositionWorldOnA();
        rc.onB = p.getPositionWorldOnB();
        rc.normal = p.m_normalWorldOnB;
      } else {
        rc.onA = p.getPositionWorldOnB();
        rc.onB = p.getPositionWorldOnA();
        rc.normal = -p.m_normalWorldOnB;
      }
      // A trigger pair only tells that it overlaps: its points are never read, one will do.
      if (trigger && onePair) break;
    }
  }
  // Pairs in order, and a pair's points in the order found: the runs are put in order by their
  // pair and first point. A pair's points stay where they were found unless it has several runs
  // (a body of several colliders), which are then put side by side.
  auto before = [](const PairRecord& x, const PairRecord& y) {
    return x.sameKey(y) ? x.first < y.first : PairBefore(x, y);
  };
  if (std::is_sorted(pairs_.begin(), pairs_.end(), before)) return;
  // An insertion sort of the runs' places (there are a few runs, and the keys with the first point
  // are unique), then the records are put in that order.
  runOrder_.resize(pairs_.size());
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    const auto run = static_cast<std::uint32_t>(i);
    std::size_t j = i;
    for (; j > 0 && before(pairs_[run], pairs_[runOrder_[j - 1]]); --j) runOrder_[j] = runOrder_[j - 1];
    runOrder_[j] = run;
  }
  merged_.clear();
  for (std::uint32_t run : runOrder_) merged_.push_back(pairs_[run]);
  pairs_.swap(merged_);
  bool split = false;
  for (std::size_t i = 1; i < pairs_.size() && !split; ++i) split = pairs_[i - 1].sameKey(pairs_[i]);
  if (!split) return;
  sorted_.clear();
  merged_.clear();
  for (const PairRecord& run : pairs_) {
    const auto first = static_cast<std::uint32_t>(sorted_.size());
    sorted_.insert(sorted_.end(), raw_.begin() + run.first, raw_.begin() + run.first + run.count);
    if (!merged_.empty() && merged_.back().sameKey(run)) {
      merged_.back().count += run.count;
      continue;
    }
    merged_.push_back(run);
    merged_.back().first = first;
  }
  raw_.swap(sorted_);
  pairs_.swap(merged_);
}

void PhysicsWorld::addEvent(Event::Phase phase, const PairRecord& pair) {
  const ColliderProxy* pa = nullptr;
  const ColliderProxy* pb = nullptr;
  Collider* ca = nullptr;
  Collider* cb = nullptr;
  if (phase != Event::Exit) {
    // A pair of this step: its colliders are those of its contact points.
    pa = raw_[pair.first].a;
    pb = raw_[pair.first].b;
    ca = pa->collider;
    cb = pb->collider;
  } else {
    ca = LiveCollider(pair.idA, pair.serialA);
    cb = LiveCollider(pair.idB, pair.serialB);
    if (!ca || !cb) return;  // one side stopped taking part: nothing is sent
    pa = ca->proxy_;
    pb = cb->proxy_;
  }
  Event& e = events_.emplace_back();
  // No game code runs between here and the dispatch: both colliders are live when it starts.
  e.colliderA = ca;
  e.colliderB = cb;
  e.phase = phase;
  e.pair = pair;
  if (phase == Event::Exit) e.pair.count = 0;
  const BodyProxy* ba = pa->owner;
  const BodyProxy* bb = pb->owner;
  // Who hears it on each side: the collider's object, and its body's when that is another one;
  // of those, the components that hear it, found as the dispatch would find them before any game
  // code ran (the transform and the side's own collider are physics parts without asking).
  e.listeners = static_cast<std::uint32_t>(listeners_.size());
  auto listen = [&](int side, int k, GameObject* o, const Component* own) {
    if (!o) return;
    e.receiverIds[side][k] = o->id();
    const std::uint32_t n = AddListeners(*o, own, pair.trigger, listeners_);
    e.listenerCount[side][k] = n;
    e.heard += n;
  };
  listen(0, 0, pa->object_, ca);
  if (ba) {
    GameObject* o = ba->rb->gameObject();
    if (o != pa->object_) listen(0, 1, o, ca);
    e.bodyA = ba->rb;
    e.velocityA = FromBt(ba->stepVelocity);
  }
  listen(1, 0, pb->object_, cb);
  if (bb) {
    GameObject* o = bb->rb->gameObject();
    if (o != pb->object_) listen(1, 1, o, cb);
    e.bodyB = bb->rb;
    e.velocityB = FromBt(bb->stepVelocity);
  }
}

void PhysicsWorld::buildEvents() {
  events_.clear();
  listeners_.clear();
  // Both lists are sorted: walk them together. Exits first, then enters, then stays.
  std::size_t i = 0, j = 0;
  std::vector<std::size_t>& enters = enters_;
  std::vector<std::size_t>& stays = stays_;
  enters.clear();
  stays.clear();
  const std::size_t before = previousPairs_.size(), now = pairs_.size();
  while (i < before && j < now) {
    if (PairBefore(previousPairs_[i], pairs_[j])) {
      addEvent(Event::Exit, previousPairs_[i]);
      ++i;
    } else if (PairBefore(pairs_[j], previousPairs_[i])) {
      enters.push_back(j++);
    } else {
      stays.push_back(j++);
      ++i;
    }
  }
  for (; i < before; ++i) addEvent(Event::Exit, previousPairs_[i]);
  for (; j < now; ++j) enters.push_back(j);
  for (std::size_t k : enters) addEvent(Event::Enter, pairs_[k]);
  for (std::size_t k : stays) addEvent(Event::Stay, pairs_[k]);
  previousPairs_.swap(pairs_);
}

void PhysicsWorld::dispatchContacts() {
  World& world = engine_.world();
  dispatching_ = true;
  // Game code may change anything; what it could have changed is looked up again only when some
  // game code has run since the last look (each call moves `epoch` on), so that the common case
  // pays for no lookups.
  // Game code can only invalidate a pointer by taking a collider or body out of the world
  // (disabling, destroying, turning it into a trigger) or by deleting objects, and can only add a
  // component by making an object: the epoch moves when one of those happened during a call.
  // While it stays at 1, what was worked out when the events were made still holds: the colliders,
  // the receiving objects and the components that hear each event.
  std::uint64_t epoch = 1;
  std::uint64_t removalsSeen = removals_;
  std::size_t liveSeen = Object::liveCount();
  auto guarded = [&](Component& c, const char* what, auto&& fn) {
    // Called directly; what it throws is rethrown inside the world's guard, which logs it.
    try {
      fn();
    } catch (...) {
      world.safeCall(c, what, [] { throw; });
    }
    if (removals_ != removalsSeen || Object::liveCount() != liveSeen) {
      ++epoch;
      removalsSeen = removals_;
      liveSeen = Object::liveCount();
    }
  };
  for (std::size_t e = 0; e < events_.size(); ++e) {
    const Event& ev = events_[e];
    // Nobody hears it, and nothing has changed since that was found.
    if (!ev.heard && epoch == 1) continue;
    // The colliders were live when the dispatch started: the pointers taken when the event was
    // made hold only while no callback has changed anything (epoch 1); after that, of this event
    // or an earlier one, both colliders are looked up again before each call.
    Collider* colliderA = ev.colliderA;
    Collider* colliderB = ev.colliderB;
    std::uint64_t collidersSeen = 1;
    auto stillLive = [&] {
      if (collidersSeen != epoch) {
        collidersSeen = epoch;
        colliderA = LiveCollider(ev.pair.idA, ev.pair.serialA);
        colliderB = LiveCollider(ev.pair.idB, ev.pair.serialB);
      }
      return colliderA && colliderB;
    };
    const Receiver* made = listeners_.data() + ev.listeners;  // the listeners of this side and object
    for (int side = 0; side < 2; ++side) {
      // Nobody hears it on this side, and nothing has changed.
      if (epoch == 1 && ev.listenerCount[side][0] + ev.listenerCount[side][1] == 0) continue;
      if (!stillLive()) break;
      // The receivers: the collider's object, then its body's object when that is another one
      // (worked out when the event was made; looked up again once game code has changed things).
      const Ref<Rigidbody>& otherBody = side == 0 ? ev.bodyB : ev.bodyA;
      bool built = false;
      Collision& record = record_;
      for (int k = 0; k < 2; ++k) {
        const ObjectId objectId = ev.receiverIds[side][k];
        const Receiver* from = made;
        made += ev.listenerCount[side][k];
        const Receiver* to = made;
        if (objectId.empty()) continue;
        std::uint64_t receiversSeen = epoch;
        if (epoch != 1) {
          auto* object = static_cast<GameObject*>(Object::resolve(objectId));
          if (!object) continue;
          receivers_.clear();
          AddListeners(*object, side == 0 ? colliderA : colliderB, ev.pair.trigger, receivers_);
          from = receivers_.data();
          to = from + receivers_.size();
        }
        for (const Receiver* r = from; r != to; ++r) {
          if (!stillLive()) break;
          Collider* self = side == 0 ? colliderA : colliderB;
          Collider* other = side == 0 ? colliderB : colliderA;
          Component* c = r->component;
          if (receiversSeen != epoch) c = static_cast<Component*>(Object::resolve(r->id));
          if (!c || c->destroying() || !c->gameObject()->activeInHierarchy()) continue;
          if (ev.pair.trigger) {
            switch (ev.phase) {
              case Event::Enter: guarded(*c, "OnTriggerEnter", [c, other] { c->OnTriggerEnter(*other); }); break;
              case Event::Stay: guarded(*c, "OnTriggerStay", [c, other] { c->OnTriggerStay(*other); }); break;
              case Event::Exit: guarded(*c, "OnTriggerExit", [c, other] { c->OnTriggerExit(*other); }); break;
            }
            continue;
          }
          if (!built) {
            built = true;
            record.gameObject = other->gameObject();
            record.collider = other;
            Rigidbody* ob = otherBody.get();
            record.rigidbody = ob;
            record.transform = ob ? ob->transform() : other->transform();
            Vector3 vSelf = side == 0 ? ev.velocityA : ev.velocityB;
            Vector3 vOther = side == 0 ? ev.velocityB : ev.velocityA;
            record.relativeVelocity = vOther - vSelf;
            record.contacts.clear();
            for (std::size_t i = ev.pair.first; i < ev.pair.first + ev.pair.count; ++i) {
              const RawContact& rc = raw_[i];
              ContactPoint cp;
              cp.point = FromBt((rc.onA + rc.onB) * 0.5f);
              cp.normal = FromBt(side == 0 ? rc.normal : -rc.normal);
              cp.separation = rc.distance;
              cp.thisCollider = self;
              cp.otherCollider = other;
              record.contacts.push_back(cp);
            }
          }
          const Collision* rec = &record;
          switch (ev.phase) {
            case Event::Enter: guarded(*c, "OnCollisionEnter", [c, rec] { c->OnCollisionEnter(*rec); }); break;
            case Event::Stay: guarded(*c, "OnCollisionStay", [c, rec] { c->OnCollisionStay(*rec); }); break;
            case Event::Exit: guarded(*c, "OnCollisionExit", [c, rec] { c->OnCollisionExit(*rec); }); break;
          }
        }
      }
    }
  }
  dispatching_ = false;
}

}  // namespace engine::physics_detail
