/*
 * Runs 2D physics on one Box2D world, with components as the game's side and Box2D bodies,
 * fixtures and joints as the world's side. Components register when enabled and unregister when
 * disabled or destroyed; shape and joint changes wait for the next step, while body settings,
 * forces and motor settings go straight to Box2D. A step rebuilds changed shapes, takes over
 * transforms moved by game code, builds joints, runs Box2D, writes moving bodies back into their
 * transforms and then delivers the contacts. Contacts are recorded while Box2D is stepping and
 * delivered afterwards, since the world is locked during its step and callbacks may change it.
 * Angles are degrees on the components and radians in Box2D.
 */
#include "platform/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/math.h"

namespace engine {

ENGINE_DEFAULT_SERVICE(Physics2D, 105);
ENGINE_REGISTER_COMPONENT(Rigidbody2D);
ENGINE_REGISTER_COMPONENT(BoxCollider2D);
ENGINE_REGISTER_COMPONENT(CircleCollider2D);
ENGINE_REGISTER_COMPONENT(HingeJoint2D);

namespace physics2d_detail {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// Box2D's usual solver counts. Higher numbers make joints and stacks stiffer and cost time;
// changing either one changes the trajectories.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(const b2Vec2& v) { return {v.x, v.y}; }
b2Body* Body(void* p) { return static_cast<b2Body*>(p); }
b2Fixture* Fixture(void* p) { return static_cast<b2Fixture*>(p); }

b2BodyType TypeOf(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// The pose of a transform in the plane: x, y and the angle about z in radians.
struct Pose {
  // Compared exactly, without a tolerance: both sides come from the same reading of a transform,
  // so an untouched transform gives equal numbers.
  float x = 0, y = 0, angle = 0;
  bool operator==(const Pose&) const = default;
};
// Reads the world pose, so a transform also counts as moved when one of its parents was moved.
Pose PoseOf(const Transform& t) {
  const Vector3 p = t.position();
  return {p.x, p.y, t.eulerAngles().z * kDegToRad};
}

}  // namespace

// The Box2D world and the registered parts.
class World2D final : public b2ContactListener {
 public:
  explicit World2D(Engine& engine) : engine_(engine), world_(b2Vec2(0.0f, -9.81f)) { world_.SetContactListener(this); }

  // Components can outlive the world. Clearing their pointers keeps their destructors and
  // OnDisable from calling into a world that is gone; the Box2D objects themselves are freed with
  // world_.
  ~World2D() override {
    for (Rigidbody2D* rb : bodies_) {
      rb->body_ = nullptr;
      rb->world_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
      c->fixture_ = c->staticBody_ = nullptr;
      c->world_ = nullptr;
    }
    for (HingeJoint2D* j : joints_) {
      j->joint_ = nullptr;
      j->world_ = nullptr;
    }
  }

  b2World& world() { return world_; }
  std::uint64_t steps() const { return steps_; }
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  // Counts the hinges that exist in Box2D. A registered hinge still waiting for its bodies, or for
  // the next step, is not counted.
  std::size_t jointCount() const {
    return static_cast<std::size_t>(std::count_if(joints_.begin(), joints_.end(), [](HingeJoint2D* j) { return j->joint_; }));
  }

  // ---- bodies ----
  void addBody(Rigidbody2D& rb) {
    // Adding twice would leave a second Box2D body behind, so a body already in the world is left
    // as it is.
    if (rb.body_) return;
    b2BodyDef def;
    def.type = TypeOf(rb.bodyType_);
    const Pose pose = PoseOf(*rb.transform());
    def.position.Set(pose.x, pose.y);
    def.angle = pose.angle;
    def.linearVelocity = B(rb.storedVelocity_);
    def.angularVelocity = rb.storedAngularVelocity_ * kDegToRad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    b2Body* body = world_.CreateBody(&def);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = body;
    rb.world_ = this;
    bodies_.push_back(&rb);
    // Remembering the starting pose keeps the next syncFromTransforms from taking the new body for
    // one that game code moved.
    poses_[body] = pose;
    markShapesUnder(*rb.gameObject());
    // The body has no fixtures yet, as its shapes wait for the next step. Setting the mass now
    // makes an impulse given before that step divide by the right mass.
    updateMass(rb);
  }

  void removeBody(Rigidbody2D& rb) {
    b2Body* body = Body(rb.body_);
    if (!body) return;
    // Kept for addBody, so a body that is switched off and on again goes on with the speed it had.
    rb.storedVelocity_ = V(body->GetLinearVelocity());
    rb.storedAngularVelocity_ = body->GetAngularVelocity() * kRadToDeg;
    // Its joints are undone (Box2D would destroy them with the body), made again when it returns.
    for (HingeJoint2D* j : joints_)
      if (j->builtOwn_ == &rb || j->builtConnected_ == &rb) dropJoint(*j);
    // Its shapes stand on as static ones, or join a body above.
    for (Collider2D* c : colliders_)
      if (c->fixture_ && Fixture(c->fixture_)->GetBody() == body) {
        // DestroyBody below frees the body's fixtures. A pointer left here would make dropShape
        // destroy the same fixture a second time at the next rebuild.
        c->fixture_ = nullptr;
        c->dirty_ = true;
      }
    poses_.erase(body);
    world_.DestroyBody(body);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    std::erase(bodies_, &rb);
    markShapesUnder(*rb.gameObject());
  }

  void updateBody(Rigidbody2D& rb) {
    b2Body* body = Body(rb.body_);
    if (!body) return;
    body->SetType(TypeOf(rb.bodyType_));
    body->SetLinearDamping(rb.drag_);
    body->SetAngularDamping(rb.angularDrag_);
    body->SetGravityScale(rb.gravityScale_);
    body->SetFixedRotation(rb.freezeRotation_);
    // Must come last: SetType and SetFixedRotation can make Box2D recompute the mass from the
    // shapes' densities, which would replace the mass set on the component.
    updateMass(rb);
  }

  // The mass as set, the inertia that the shapes give at that mass (about their own centre), and
  // the centre of mass as set or the shapes' own.
  static void updateMass(Rigidbody2D& rb) {
    b2Body* body = Body(rb.body_);
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes' own mass data. Without this, a second call would scale values
    // that an earlier call had already changed.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    if (md.mass > 0.0f) {
      const float ratio = rb.mass_ / md.mass;
      const b2Vec2 center = rb.customCenterOfMass_ ? B(rb.centerOfMass_) : md.center;
      // Box2D gives and takes inertia about the body's origin, so the shapes' offset is taken off,
      // the rest scaled, and the new centre's offset added. A 2 by 1 box centred at (1, 0) has
      // mass 2 and inertia 2.833; less 2 * 1 that is 0.833. At mass 5 the ratio is 2.5, giving
      // 2.083, plus 5 * 1 = 7.083.
      md.I = (md.I - md.mass * b2Dot(md.center, md.center)) * ratio + rb.mass_ * b2Dot(center, center);
      md.mass = rb.mass_;
      md.center = center;
    } else {
      md.mass = rb.mass_;
      md.center = rb.customCenterOfMass_ ? B(rb.centerOfMass_) : b2Vec2(0.0f, 0.0f);
      // With no shapes to measure, the body gets the inertia of a disc of radius 1: mass 4 gives 2
      // about its centre. The second term moves that to the body's origin, as SetMassData expects.
      md.I = rb.mass_ * 0.5f + rb.mass_ * b2Dot(md.center, md.center);
    }
    if (rb.freezeRotation_) md.I = 0.0f;
    body->SetMassData(&md);
  }

  // ---- shapes ----
  void addCollider(Collider2D& c) {
    if (c.world_) return;
    c.world_ = this;
    // Registering makes no fixture; the dirty flag has the next step build it, when the body it
    // belongs to is known.
    c.dirty_ = true;
    colliders_.push_back(&c);
  }

  void removeCollider(Collider2D& c) {
    dropShape(c);
    c.world_ = nullptr;
    std::erase(colliders_, &c);
  }

  // The shapes on `o` and below it: the body they belong to may have changed.
  void markShapesUnder(GameObject& o) {
    // The walk starts at the collider's own object, so shapes on `o` itself are marked too.
    // Marking is enough, because makeShape looks up the body again.
    for (Collider2D* c : colliders_)
      for (const Transform* t = c->transform(); t; t = t->parent())
        if (t == o.transform()) {
          c->dirty_ = true;
          break;
        }
  }

  // ---- joints ----
  void addJoint(HingeJoint2D& j) {
    if (j.world_) return;
    j.world_ = this;
    joints_.push_back(&j);
  }

  void removeJoint(HingeJoint2D& j) {
    dropJoint(j);
    j.world_ = nullptr;
    std::erase(joints_, &j);
  }

  // The hinge stays in joints_, so buildJoints makes it again as soon as its bodies allow it.
  // Clearing the built fields also keeps no pointer to a body that may be about to go.
  void dropJoint(HingeJoint2D& j) {
    if (auto* joint = static_cast<b2Joint*>(j.joint_)) world_.DestroyJoint(joint);
    j.joint_ = nullptr;
    j.builtOwn_ = j.builtConnected_ = nullptr;
  }

  // Joints whose bodies or anchor changed are made again; joints whose bodies are both in the
  // world are made (the connected side is the ground when the joint has no connected body).
  void buildJoints() {
    for (HingeJoint2D* j : joints_) {
      Rigidbody2D* own = j->attachedRigidbody();
      Rigidbody2D* conn = j->connectedBody.get();
      const bool connReady = !conn || conn->inWorld();
      if (j->joint_ && (own != j->builtOwn_ || conn != j->builtConnected_ || !(j->anchor == j->builtAnchor_)))
        dropJoint(*j);
      // A hinge whose connected body is set but not in the world waits instead of being tied to
      // the ground. A body hinged to itself is never built.
      if (j->joint_ || !own || !connReady || conn == own) continue;
      b2Body* bodyB = Body(own->body_);
      b2Body* bodyA = conn ? Body(conn->body_) : groundBody();
      b2RevoluteJointDef def;
      const b2Vec2 at = bodyB->GetWorldPoint(B(j->anchor));
      def.bodyA = bodyA;
      def.bodyB = bodyB;
      // The other side's anchor is taken from where the owner's anchor stands now, so the joint
      // starts satisfied and does not pull the bodies together.
      def.localAnchorA = bodyA->GetLocalPoint(at);
      def.localAnchorB = B(j->anchor);
      // Makes the pose at building time angle zero for jointAngle and the limits. With the owner
      // at 30 degrees and the other side at 10, the reference is 20; when the owner reaches 50 the
      // joint reads 20. A rebuilt joint starts from zero again.
      def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
      def.collideConnected = false;
      auto* joint = static_cast<b2RevoluteJoint*>(world_.CreateJoint(&def));
      j->joint_ = joint;
      j->builtOwn_ = own;
      j->builtConnected_ = conn;
      j->builtAnchor_ = j->anchor;
      // Motor and limit settings made while there was no joint were just stored; this hands them
      // over, and needs joint_ to be set first.
      j->applyMotor();
    }
  }

  b2Body* groundBody() {
    // Made at the first need and then shared by the hinges without a connected body. It stands
    // unrotated at the origin, so its local points equal world points, and it never appears in
    // bodies_.
    if (!ground_) {
      b2BodyDef def;
      ground_ = world_.CreateBody(&def);
    }
    return ground_;
  }

  // ---- the step ----
  void step(float dt) {
    // Written this way round so that a NaN is turned away as well as zero and negative times. Such
    // a call does not count as a step.
    if (!(dt > 0.0f)) return;
    // A world with nothing in it has nothing to move; Box2D's own step still times its phases.
    if (bodies_.empty() && colliders_.empty() && joints_.empty()) {
      ++steps_;
      return;
    }
    rebuildShapes();
    syncFromTransforms();
    // After the sync, because anchors and the reference angle are measured from the bodies' poses.
    buildJoints();
    // Contacts ended by the rebuild above reach the listener while this is still false, so record
    // drops them; those found inside Step are kept.
    stepping_ = true;
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    ++steps_;
    writeBack();
    // Last, so that callbacks see the transforms of this step and can add or remove bodies while
    // Box2D is unlocked.
    dispatch();
  }

  // ---- contacts ----
  void BeginContact(b2Contact* contact) override { record(contact, true); }
  void EndContact(b2Contact* contact) override { record(contact, false); }

 private:
  struct Event {
    bool begin = true;
    bool trigger = false;
    Ref<Collider2D> a, b;
    std::vector<ContactPoint2D> pointsA;  // as seen from a (normals from b toward a)
  };

  void dropShape(Collider2D& c) {
    if (b2Fixture* f = Fixture(c.fixture_)) {
      b2Body* body = f->GetBody();
      const bool own = body == Body(c.staticBody_);
      body->DestroyFixture(f);
      // Taking a fixture off makes Box2D recompute the body's mass from what is left, so the
      // component's mass is put back. A collider's own static body needs none of this.
      if (!own)
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) updateMass(*rb);
    }
    c.fixture_ = nullptr;
    // The static body belongs to this one collider and goes with its shape. Its entry in poses_
    // goes first, as a later body could be given the same address.
    if (b2Body* s = Body(c.staticBody_)) {
      poses_.erase(s);
      world_.DestroyBody(s);
    }
    c.staticBody_ = nullptr;
  }

  void rebuildShapes() {
    for (Collider2D* c : colliders_) {
      if (!c->dirty_) continue;
      c->dirty_ = false;
      dropShape(*c);
      makeShape(*c);
    }
  }

  void makeShape(Collider2D& c) {
    Rigidbody2D* rb = c.attachedRigidbody();
    b2Body* body = rb ? Body(rb->body_) : nullptr;
    const Vector3 scale3 = c.transform()->lossyScale();
    // A mirrored object has a negative scale, which would give a negative size: width 2 at scale
    // -3 must come out as a half width of 3.
    const Vector2 scale{std::fabs(scale3.x), std::fabs(scale3.y)};
    // Without a body in the world the shape gets a static body of its own, placed at the
    // collider's transform.
    if (!body) {
      b2BodyDef def;
      def.type = b2_staticBody;
      const Pose pose = PoseOf(*c.transform());
      def.position.Set(pose.x, pose.y);
      def.angle = pose.angle;
      body = world_.CreateBody(&def);
      c.staticBody_ = body;
      poses_[body] = pose;
    }
    b2Vec2 offset(c.offset_.x * scale.x, c.offset_.y * scale.y);
    float angle = 0.0f;
    if (rb && rb->gameObject() != c.gameObject()) {
      // A shape on an object below the body: where that object stands in the body's frame.
      const Pose here = PoseOf(*c.transform());
      const b2Rot turn(here.angle);
      // With the body at (10, 0) turned 90 degrees and the child unturned at (10, 2), a zero
      // offset becomes (2, 0) in the body's frame, and the angle below becomes -90 degrees.
      offset = body->GetLocalPoint(b2Vec2(here.x, here.y) + b2Mul(turn, offset));
      angle = here.angle - body->GetAngle();
    }
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
    if (auto* bc = dynamic_cast<BoxCollider2D*>(&c)) {
      // The lower bound keeps an object scaled to zero from giving Box2D a shape without any area.
      const float hx = std::max(bc->size_.x * scale.x * 0.5f, b2_linearSlop);
      const float hy = std::max(bc->size_.y * scale.y * 0.5f, b2_linearSlop);
      box.SetAsBox(hx, hy, offset, angle);
      shape = &box;
    } else if (auto* cc = dynamic_cast<CircleCollider2D*>(&c)) {
      // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
      // gives 1.5.
      circle.m_radius = std::max(cc->radius_ * std::max(scale.x, scale.y), b2_linearSlop);
      circle.m_p = offset;
      shape = &circle;
    }
    if (!shape) return;
    b2FixtureDef def;
    def.shape = shape;
    // Equal densities just share the weight out by area; updateMass then scales the total to the
    // component's mass. Triggers have a density too, so they also shift the centre and the
    // inertia.
    def.density = 1.0f;
    def.friction = 0.4f;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
    if (rb) updateMass(*rb);
  }

  // A transform moved by game code moves its body or static shape there.
  void syncFromTransforms() {
    for (Rigidbody2D* rb : bodies_) syncBody(Body(rb->body_), *rb->transform());
    for (Collider2D* c : colliders_)
      if (c->staticBody_) syncBody(Body(c->staticBody_), *c->transform());
  }

  void syncBody(b2Body* body, const Transform& t) {
    const Pose now = PoseOf(t);
    Pose& last = poses_[body];
    // Compared with the last pose exchanged, not with Box2D's current one, so that a body is
    // placed anew just when its transform was changed from outside.
    if (now == last) return;
    body->SetTransform(b2Vec2(now.x, now.y), now.angle);
    // SetTransform does not wake a body; one put into mid-air while asleep would otherwise hang
    // there.
    body->SetAwake(true);
    last = now;
  }

  void writeBack() {
    for (Rigidbody2D* rb : bodies_) {
      b2Body* body = Body(rb->body_);
      // A static body follows its transform and is never moved by the step, so there is nothing to
      // write.
      if (body->GetType() == b2_staticBody) continue;
      Transform& t = *rb->transform();
      const b2Vec2 p = body->GetPosition();
      const Vector3 old = t.position();
      t.setPosition({p.x, p.y, old.z});
      t.setRotation(Quaternion::Euler(0.0f, 0.0f, body->GetAngle() * kRadToDeg));
      // Reads the transform back instead of storing Box2D's numbers. The trip through a quaternion
      // rounds the angle and loses full turns (370 degrees becomes the same as 10), and the next
      // sync would take that difference for a move by game code.
      poses_[body] = PoseOf(t);
    }
  }

  void record(b2Contact* contact, bool begin) {
    if (!stepping_) return;  // a shape taken out of the world sends nothing
    auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
    if (!a || !b) return;
    Event e;
    e.begin = begin;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    e.a = a;
    e.b = b;
    if (begin && !e.trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      const int n = contact->GetManifold()->pointCount;
      // Box2D's normal points from fixture A to fixture B, so it is turned round to point toward
      // a. Its separations are negative while the shapes overlap.
      for (int i = 0; i < n; ++i)
        e.pointsA.push_back({V(wm.points[i]), {-wm.normal.x, -wm.normal.y}, wm.separations[i]});
    }
    events_.push_back(std::move(e));
  }

  // The receivers of one side: the collider's object, then its body's object when another.
  static void Receivers(Collider2D& c, std::vector<Ref<Component>>& out) {
    out.clear();
    GameObject* objects[2] = {c.gameObject(), nullptr};
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && rb->gameObject() != c.gameObject()) objects[1] = rb->gameObject();
    for (GameObject* o : objects) {
      if (!o) continue;
      // Collected as references before any callback runs, because a callback may add or remove
      // components while the list is being worked through.
      for (const auto& comp : o->components())
        if (dynamic_cast<Contact2DReceiver*>(comp.get())) out.emplace_back(comp.get());
    }
  }

  void deliver(const Event& e, bool sideA) {
    Collider2D* self = (sideA ? e.a : e.b).get();
    Collider2D* other = (sideA ? e.b : e.a).get();
    if (!self || !other) return;
    std::vector<Ref<Component>> receivers;
    Receivers(*self, receivers);
    for (const Ref<Component>& r : receivers) {
      self = (sideA ? e.a : e.b).get();
      other = (sideA ? e.b : e.a).get();
      Component* c = r.get();
      // Checked again before each receiver, since an earlier callback may have destroyed or
      // disabled a collider. That ends the delivery for this side, while a missing or inactive
      // receiver below is just skipped. A disabled component on an active object still gets the
      // call.
      if (!self || !other || !self->inWorld() || !other->inWorld()) return;
      if (!c || c->destroying() || !c->gameObject()->activeInHierarchy()) continue;
      auto* receiver = dynamic_cast<Contact2DReceiver*>(c);
      if (e.trigger) {
        if (e.begin) engine_.world().safeCall(*c, "OnTriggerEnter2D", [receiver, other] { receiver->OnTriggerEnter2D(*other); });
        else engine_.world().safeCall(*c, "OnTriggerExit2D", [receiver, other] { receiver->OnTriggerExit2D(*other); });
        continue;
      }
      Collision2D col;
      col.gameObject = other->gameObject();
      col.collider = other;
      col.otherCollider = self;
      Rigidbody2D* otherBody = other->attachedRigidbody();
      Rigidbody2D* selfBody = self->attachedRigidbody();
      col.rigidbody = otherBody;
      col.relativeVelocity = (otherBody ? otherBody->velocity() : Vector2{}) - (selfBody ? selfBody->velocity() : Vector2{});
      if (e.begin) {
        for (const ContactPoint2D& p : e.pointsA)
          col.contacts.push_back(sideA ? p : ContactPoint2D{p.point, {-p.normal.x, -p.normal.y}, p.separation});
        engine_.world().safeCall(*c, "OnCollisionEnter2D", [receiver, &col] { receiver->OnCollisionEnter2D(col); });
      } else {
        engine_.world().safeCall(*c, "OnCollisionExit2D", [receiver, &col] { receiver->OnCollisionExit2D(col); });
      }
    }
  }

  void dispatch() {
    if (events_.empty()) return;
    std::vector<Event> events;
    // Taken out of the member first, so the list being walked cannot change and events_ is empty
    // for the next step.
    events.swap(events_);
    // Ended pairs first, then begun ones, each in the order Box2D reported them.
    std::stable_partition(events.begin(), events.end(), [](const Event& e) { return !e.begin; });
    for (const Event& e : events) {
      deliver(e, true);
      deliver(e, false);
    }
  }

  Engine& engine_;
  b2World world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> joints_;
  b2Body* ground_ = nullptr;  // the world's side of joints without a connected body
  std::unordered_map<b2Body*, Pose> poses_;  // the pose each body was last given or written
  std::vector<Event> events_;
  // True just while Box2D's Step runs; record uses it to tell real contact changes from those
  // caused by taking shapes away.
  bool stepping_ = false;
  std::uint64_t steps_ = 0;
};

}  // namespace physics2d_detail

using physics2d_detail::World2D;

namespace {

// Null when there is no engine or no 2D service, in which case the component enabling itself stays
// unregistered. Leaving goes through the component's own world_ instead, so it leaves the world it
// joined.
World2D* CurrentWorld2D() {
  if (!Engine::exists()) return nullptr;
  Physics2D* p = Engine::current().service<Physics2D>();
  return p ? &p->impl() : nullptr;
}

b2Body* Body(void* p) { return static_cast<b2Body*>(p); }
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

}  // namespace

// ---- Collision2D ----

const ContactPoint2D* Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) return nullptr;
  return &contacts[static_cast<std::size_t>(index)];
}

// ---- Rigidbody2D ----

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody2D::OnEnable() {
  if (World2D* w = CurrentWorld2D()) w->addBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->removeBody(*this);
}

// Returns true when the value was refused, so that callers can return at once and keep the old
// setting. The error is logged if there is an engine to log to.
bool Rigidbody2D::refuse(float v, bool ok, const char* what) const {
  if (ok) return false;
  if (Engine::exists())
    Engine::current().log().error(std::string("2D physics: ") + what + " " + std::to_string(v) + " refused for " +
                                  describe());
  return true;
}

// A body that is static, kinematic or out of the world drops forces; they are not saved up for
// later.
bool Rigidbody2D::takesForces() const { return body_ && bodyType_ == RigidbodyType2D::Dynamic; }

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
  bodyType_ = t;
  if (world_) world_->updateBody(*this);
}

void Rigidbody2D::setMass(float m) {
  if (refuse(m, std::isfinite(m) && m > 0.0f, "mass")) return;
  mass_ = m;
  if (world_) world_->updateBody(*this);
}

void Rigidbody2D::setDrag(float d) {
  if (refuse(d, std::isfinite(d) && d >= 0.0f, "drag")) return;
  drag_ = d;
  if (world_) world_->updateBody(*this);
}

void Rigidbody2D::setAngularDrag(float d) {
  if (refuse(d, std::isfinite(d) && d >= 0.0f, "angular drag")) return;
  angularDrag_ = d;
  if (world_) world_->updateBody(*this);
}

void Rigidbody2D::setGravityScale(float g) {
  if (refuse(g, std::isfinite(g), "gravity scale")) return;
  gravityScale_ = g;
  if (world_) world_->updateBody(*this);
}

void Rigidbody2D::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (world_) world_->updateBody(*this);
}

// While the body exists Box2D holds the speed; outside the world the stored one stands in and
// becomes the starting speed in addBody.
Vector2 Rigidbody2D::velocity() const {
  if (b2Body* b = Body(body_)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
  return storedVelocity_;
}

void Rigidbody2D::setVelocity(Vector2 v) {
  if (refuse(v.x, std::isfinite(v.x) && std::isfinite(v.y), "velocity")) return;
  if (b2Body* b = Body(body_)) b->SetLinearVelocity({v.x, v.y});
  else storedVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = Body(body_)) return b->GetAngularVelocity() * kRadToDeg;
  return storedAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float w) {
  if (refuse(w, std::isfinite(w), "angular velocity")) return;
  if (b2Body* b = Body(body_)) b->SetAngularVelocity(w * kDegToRad);
  else storedAngularVelocity_ = w;
}

Vector2 Rigidbody2D::position() const {
  if (b2Body* b = Body(body_)) return {b->GetPosition().x, b->GetPosition().y};
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = Body(body_)) return b->GetAngle() * kRadToDeg;
  return transform()->eulerAngles().z;
}

void Rigidbody2D::setPosition(Vector2 p) {
  if (refuse(p.x, std::isfinite(p.x) && std::isfinite(p.y), "position")) return;
  const Vector3 old = transform()->position();
  transform()->setPosition({p.x, p.y, old.z});
  // Moves the body at once too, so position() is right before the next step. The remembered pose
  // is left alone, so the next sync still sees a move and wakes the body.
  if (b2Body* b = Body(body_)) b->SetTransform({p.x, p.y}, b->GetAngle());
}

void Rigidbody2D::setRotation(float degrees) {
  if (refuse(degrees, std::isfinite(degrees), "rotation")) return;
  transform()->setRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
  if (b2Body* b = Body(body_)) b->SetTransform(b->GetPosition(), degrees * kDegToRad);
}

Vector2 Rigidbody2D::up() const {
  const float a = rotation() * kDegToRad;
  return {-std::sin(a), std::cos(a)};
}

Vector2 Rigidbody2D::right() const {
  const float a = rotation() * kDegToRad;
  return {std::cos(a), std::sin(a)};
}

// Undoes the body's turn by projecting onto its axes; GetRelativePoint is the way back. With the
// body at (1, 1) turned 90 degrees, world (1, 3) gives local (2, 0), and that gives (1, 3) again.
Vector2 Rigidbody2D::GetPoint(Vector2 world) const {
  const Vector2 d = world - position();
  const Vector2 r = right(), u = up();
  return {Vector2::Dot(d, r), Vector2::Dot(d, u)};
}

Vector2 Rigidbody2D::GetRelativePoint(Vector2 local) const { return position() + right() * local.x + up() * local.y; }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (refuse(force.x, std::isfinite(force.x) && std::isfinite(force.y), "force")) return;
  if (!takesForces()) return;
  b2Body* b = Body(body_);
  // A force acts over the next step and is then cleared by Box2D; an impulse changes the speed
  // now. On mass 2, a force of 10 over 0.02 s adds 0.1 to the speed, an impulse of 10 adds 5.
  if (mode == ForceMode2D::Force) b->ApplyForceToCenter({force.x, force.y}, true);
  else b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  AddForce(right() * force.x + up() * force.y, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (refuse(force.x, std::isfinite(force.x) && std::isfinite(force.y) && std::isfinite(worldPoint.x) &&
                          std::isfinite(worldPoint.y),
             "force at a point")) return;
  if (!takesForces()) return;
  b2Body* b = Body(body_);
  // Off the centre of mass this turns the body as well: a force of (0, 10) applied 2 to the right
  // of it adds a torque of 20.
  if (mode == ForceMode2D::Force) b->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  else b->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (refuse(torque, std::isfinite(torque), "torque")) return;
  if (!takesForces()) return;
  b2Body* b = Body(body_);
  if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
  else b->ApplyAngularImpulse(torque, true);
}

Vector2 Rigidbody2D::centerOfMass() const {
  if (customCenterOfMass_) return centerOfMass_;
  if (b2Body* b = Body(body_)) return {b->GetLocalCenter().x, b->GetLocalCenter().y};
  return {};
}

void Rigidbody2D::setCenterOfMass(Vector2 local) {
  if (refuse(local.x, std::isfinite(local.x) && std::isfinite(local.y), "centre of mass")) return;
  // From here on updateMass uses this point instead of the shapes' centre. It is in the body's
  // frame and is not multiplied by the object's scale, unlike a collider's offset.
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  if (world_) world_->updateBody(*this);
}

// ---- hinge joints ----

HingeJoint2D::~HingeJoint2D() {
  if (world_) world_->removeJoint(*this);
}

void HingeJoint2D::OnEnable() {
  if (World2D* w = CurrentWorld2D()) w->addJoint(*this);
}

void HingeJoint2D::OnDisable() {
  if (world_) world_->removeJoint(*this);
}

// Looks on the hinge's own object and not on its parents, and passes over bodies that are not in
// the world.
Rigidbody2D* HingeJoint2D::attachedRigidbody() const {
  for (Rigidbody2D* rb : gameObject()->GetComponents<Rigidbody2D>())
    if (rb->inWorld()) return rb;
  return nullptr;
}

void HingeJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  applyMotor();
}

void HingeJoint2D::setMotor(JointMotor2D m) {
  if (!std::isfinite(m.motorSpeed) || !std::isfinite(m.maxMotorTorque) || m.maxMotorTorque < 0.0f) {
    if (Engine::exists())
      Engine::current().log().error("2D physics: motor (" + std::to_string(m.motorSpeed) + ", " +
                                    std::to_string(m.maxMotorTorque) + ") refused for " + describe());
    return;
  }
  motor_ = m;
  applyMotor();
}

void HingeJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  applyMotor();
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
  // Box2D requires the lower limit not to exceed the upper one. Equal limits pass and hold the
  // joint at one angle; a refused pair leaves the old limits standing.
  if (!std::isfinite(l.min) || !std::isfinite(l.max) || l.min > l.max) {
    if (Engine::exists())
      Engine::current().log().error("2D physics: limits (" + std::to_string(l.min) + ", " + std::to_string(l.max) +
                                    ") refused for " + describe());
    return;
  }
  limits_ = l;
  applyMotor();
}

void HingeJoint2D::applyMotor() {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  if (!j) return;
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
  j->SetMaxMotorTorque(motor_.maxMotorTorque);
  j->EnableLimit(useLimits_);
  j->SetLimits(limits_.min * kDegToRad, limits_.max * kDegToRad);
  // Sleeping bodies are left out of the solver, so without waking both sides a new motor speed or
  // limit could go unnoticed.
  j->GetBodyA()->SetAwake(true);
  j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  return j ? j->GetJointSpeed() * kRadToDeg : 0.0f;
}

// ---- colliders ----

Collider2D::~Collider2D() {
  if (world_) world_->removeCollider(*this);
}

void Collider2D::OnEnable() {
  if (World2D* w = CurrentWorld2D()) w->addCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider2D::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  reshape();
}

void Collider2D::setOffset(Vector2 o) {
  if (!std::isfinite(o.x) || !std::isfinite(o.y)) {
    if (Engine::exists()) Engine::current().log().error("2D physics: an offset that is not finite refused for " + describe());
    return;
  }
  offset_ = o;
  reshape();
}

// Several changes before a step cost one rebuild. The new fixture starts its contacts afresh, so a
// pair that still touches gets another Enter, without an Exit before it.
void Collider2D::reshape() { dirty_ = true; }

// The nearest body wins, starting with the collider's own object. Bodies out of the world are
// passed over, so a shape under a disabled body joins one further up or turns static.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = transform(); t; t = t->parent())
    for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>())
      if (rb->inWorld()) return rb;
  return nullptr;
}

void BoxCollider2D::setSize(Vector2 s) {
  if (!(std::isfinite(s.x) && std::isfinite(s.y) && s.x > 0.0f && s.y > 0.0f)) {
    if (Engine::exists()) Engine::current().log().error("2D physics: a box size that is not positive refused for " + describe());
    return;
  }
  size_ = s;
  reshape();
}

void CircleCollider2D::setRadius(float r) {
  if (!(std::isfinite(r) && r > 0.0f)) {
    if (Engine::exists()) Engine::current().log().error("2D physics: a radius that is not positive refused for " + describe());
    return;
  }
  radius_ = r;
  reshape();
}

// ---- the service ----

Physics2D::Physics2D(Engine& engine) : impl_(std::make_unique<World2D>(engine)) {}
Physics2D::~Physics2D() = default;

void Physics2D::fixedStep(float dt) { impl_->step(dt); }

Vector2 Physics2D::gravity() const {
  const b2Vec2 g = impl_->world().GetGravity();
  return {g.x, g.y};
}

void Physics2D::setGravity(Vector2 g) {
  // Dropped without a log entry, and the old gravity stays.
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
  impl_->world().SetGravity({g.x, g.y});
}

std::uint64_t Physics2D::stepCount() const { return impl_->steps(); }
std::size_t Physics2D::bodyCount() const { return impl_->bodyCount(); }
std::size_t Physics2D::colliderCount() const { return impl_->colliderCount(); }
std::size_t Physics2D::jointCount() const { return impl_->jointCount(); }

Physics2D& physics2D() {
  Physics2D* p = Engine::current().service<Physics2D>();
  // Callers get a reference, so a missing service must throw here, where CurrentWorld2D returns
  // null.
  if (!p) throw MissingReferenceError("this engine has no 2D physics service");
  return *p;
}

}  // namespace engine
