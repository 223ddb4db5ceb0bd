// The physics world: contacts and triggers, from Bullet's manifolds to the callbacks of each step.
#include "platform/physics.h"

#include <tuple>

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

bool PairRecord::operator<(const PairRecord& o) const {
  return std::tie(orderA, serialA, orderB, serialB, trigger) <
         std::tie(o.orderA, o.serialA, o.orderB, o.serialB, o.trigger);
}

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
  runs_.clear();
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
        if (materials) CombineMaterials(p, c0, c1);
        else if (!trigger) CombineMaterials(p, nullptr, nullptr);
      }
      ColliderProxy* a = swap ? c1 : c0;
      ColliderProxy* b = swap ? c0 : c1;
      // Points come in runs of one pair (a manifold's points, mostly).
      const auto index = static_cast<std::uint32_t>(raw_.size());
      if (runs_.empty() || raw_[runs_.back().first].a != a || raw_[runs_.back().first].b != b)
        runs_.push_back({{a->order, a->serial}, {b->order, b->serial}, index, 0});
      ++runs_.back().count;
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
  // Points by pair, then in the order found: the runs are put in order by their pair and first
  // point, which orders the points the same way, and the points are moved only when the runs
  // were not in order already.
  auto before = [](const Run& x, const Run& y) {
    if (x.keyA != y.keyA) return x.keyA < y.keyA;
    if (x.keyB != y.keyB) return x.keyB < y.keyB;
    return x.first < y.first;
  };
  if (!std::is_sorted(runs_.begin(), runs_.end(), before)) {
    // A stable insertion sort: there are a few runs, and the keys with the first point are unique.
    for (std::size_t i = 1; i < runs_.size(); ++i)
      for (std::size_t j = i; j > 0 && before(runs_[j], runs_[j - 1]); --j) std::swap(runs_[j], runs_[j - 1]);
    sorted_.clear();
    for (Run& r : runs_) {
      const auto first = static_cast<std::uint32_t>(sorted_.size());
      sorted_.insert(sorted_.end(), raw_.begin() + r.first, raw_.begin() + r.first + r.count);
      r.first = first;
    }
    raw_.swap(sorted_);
  }
  // One pair per run, or per runs of one pair that now stand side by side.
  pairs_.clear();
  pairContacts_.clear();
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const Run& run = runs_[i];
    if (i > 0 && runs_[i - 1].keyA == run.keyA && runs_[i - 1].keyB == run.keyB) {
      pairContacts_.back().second += run.count;
      continue;
    }
    const RawContact& rc = raw_[run.first];
    PairRecord r;
    r.orderA = rc.a->order;
    r.serialA = rc.a->serial;
    r.orderB = rc.b->order;
    r.serialB = rc.b->serial;
    r.idA = rc.a->id;
    r.idB = rc.b->id;
    r.trigger = rc.trigger;
    pairs_.push_back(r);
    pairContacts_.emplace_back(run.first, run.count);
  }
}

void PhysicsWorld::addEvent(Event::Phase phase, const PairRecord& pair, std::size_t first, std::size_t count) {
  const ColliderProxy* pa = nullptr;
  const ColliderProxy* pb = nullptr;
  Collider* ca = nullptr;
  Collider* cb = nullptr;
  if (count > 0) {
    // A pair of this step: its colliders are those of its contact points.
    pa = raw_[first].a;
    pb = raw_[first].b;
    ca = pa->collider;
    cb = pb->collider;
  } else {
    Collider* a = LiveCollider(pair.idA, pair.serialA);
    Collider* b = LiveCollider(pair.idB, pair.serialB);
    if (!a || !b) return;  // one side stopped taking part: nothing is sent
    pa = a->proxy_;
    pb = b->proxy_;
  }
  Event& e = events_.emplace_back();
  e.colliderA = ca;
  e.colliderB = cb;
  e.phase = phase;
  e.pair = pair;
  e.firstContact = first;
  e.contactCount = count;
  BodyProxy* ba = pa->owner;
  BodyProxy* bb = pb->owner;
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 2; ++k) e.receiverIds[side][k] = {};
  e.receiversA[0] = pa->object_;
  e.receiversA[1] = ba && ba->rb->gameObject() != pa->object_ ? ba->rb->gameObject() : nullptr;
  e.receiversB[0] = pb->object_;
  e.receiversB[1] = bb && bb->rb->gameObject() != pb->object_ ? bb->rb->gameObject() : nullptr;
  for (int k = 0; k < 2; ++k) {
    if (e.receiversA[k]) e.receiverIds[0][k] = e.receiversA[k]->id();
    if (e.receiversB[k]) e.receiverIds[1][k] = e.receiversB[k]->id();
  }
  if (ba) {
    e.bodyA = ba->rb;
    e.velocityA = FromBt(ba->stepVelocity);
  }
  if (bb) {
    e.bodyB = bb->rb;
    e.velocityB = FromBt(bb->stepVelocity);
  }
}

void PhysicsWorld::buildEvents() {
  events_.clear();
  // Both lists are sorted: walk them together. Exits first, then enters, then stays.
  std::size_t i = 0, j = 0;
  std::vector<std::size_t>& enters = enters_;
  std::vector<std::size_t>& stays = stays_;
  enters.clear();
  stays.clear();
  while (i < previousPairs_.size() || j < pairs_.size()) {
    if (j >= pairs_.size() || (i < previousPairs_.size() && previousPairs_[i] < pairs_[j])) {
      addEvent(Event::Exit, previousPairs_[i], 0, 0);
      ++i;
    } else if (i >= previousPairs_.size() || pairs_[j] < previousPairs_[i]) {
      enters.push_back(j++);
    } else {
      stays.push_back(j++);
      ++i;
    }
  }
  for (std::size_t k : enters) addEvent(Event::Enter, pairs_[k], pairContacts_[k].first, pairContacts_[k].second);
  for (std::size_t k : stays) addEvent(Event::Stay, pairs_[k], pairContacts_[k].first, pairContacts_[k].second);
  previousPairs_.swap(pairs_);
}

void PhysicsWorld::dispatchContacts() {
  World& world = engine_.world();
  dispatching_ = true;
  // Game code may change anything; what it could have changed is looked up again only when some
  // game code has run since the last look (each call moves `epoch` on), so that the common case
  // pays for no lookups.
  // Game code can only invalidate a pointer by taking a collider or body out of the world
  // (disabling, destroying, turning it into a trigger) or by deleting objects: the epoch moves
  // when one of those happened during a call.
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
    // A pair found in this step has live colliders until game code runs: the pointers taken when
    // the event was made hold only while no callback has run at all (epoch 1); after any callback,
    // of this event or an earlier one, both colliders are looked up again before each call.
    Collider* colliderA = ev.colliderA;
    Collider* colliderB = ev.colliderB;
    std::uint64_t collidersSeen = colliderA ? 1 : 0;
    auto stillLive = [&] {
      if (collidersSeen != epoch) {
        collidersSeen = epoch;
        colliderA = LiveCollider(ev.pair.idA, ev.pair.serialA);
        colliderB = LiveCollider(ev.pair.idB, ev.pair.serialB);
      }
      return colliderA && colliderB;
    };
    for (int side = 0; side < 2; ++side) {
      if (!stillLive()) break;
      // The receivers: the collider's object, then its body's object when that is another one
      // (worked out when the event was made; looked up again once game code has run).
      const Ref<Rigidbody>& otherBody = side == 0 ? ev.bodyB : ev.bodyA;
      GameObject* objects[2] = {(side == 0 ? ev.receiversA : ev.receiversB)[0],
                                (side == 0 ? ev.receiversA : ev.receiversB)[1]};
      ObjectId objectIds[2] = {ev.receiverIds[side][0], ev.receiverIds[side][1]};
      std::uint64_t objectsSeen = 1;
      bool built = false;
      Collision& record = record_;
      for (int k = 0; k < 2; ++k) {
        if (objectIds[k].empty()) continue;
        if (objectsSeen != epoch) objects[k] = static_cast<GameObject*>(Object::resolve(objectIds[k]));
        if (!objects[k]) continue;
        receivers_.clear();
        // The transform and the side's own collider are physics parts without asking their type.
        const Component* known[2] = {objects[k]->transform(), side == 0 ? colliderA : colliderB};
        // Only classes that override the event's callbacks are sent it (the others' are empty).
        for (const auto& c : objects[k]->components())
          if (c.get() != known[0] && c.get() != known[1] && c->hearsContacts(ev.pair.trigger) && !IsPhysicsPart(*c))
            receivers_.push_back({c.get(), c->id()});
        std::uint64_t receiversSeen = epoch;
        for (const Receiver& r : receivers_) {
          if (!stillLive()) break;
          Collider* self = side == 0 ? colliderA : colliderB;
          Collider* other = side == 0 ? colliderB : colliderA;
          Component* c = r.component;
          if (receiversSeen != epoch) c = static_cast<Component*>(Object::resolve(r.id));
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
            for (std::size_t i = ev.firstContact; i < ev.firstContact + ev.contactCount; ++i) {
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
