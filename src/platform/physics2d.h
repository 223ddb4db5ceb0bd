// The 2D physics service: one Box2D world per engine, in the plane of the world's x and y axes,
// stepped once per fixed step.
//
// Bodies and colliders are components. A Rigidbody2D puts its object under the 2D physics; a
// Collider2D (BoxCollider2D, CircleCollider2D) gives a shape to the Rigidbody2D on its own object,
// or, on an object without one, stands as a static shape of its own. Both join the world when
// enabled on an active object and leave it when disabled, deactivated or destroyed. The plane is
// the transform's x and y; a body's angle is the transform's rotation about z (degrees,
// counter-clockwise). Sizes and offsets are in the object's units, scaled by its transform's
// lossy scale when the shape is made.
//
// One fixed step (Physics2D::fixedStep, right after the 3D physics; 0.02 s of scaled time):
//   1. a transform moved by game code since the last step moves its body or static shape there
//      (a body keeps its velocity);
//   2. the forces and torques added since the last step are applied, once;
//   3. one Box2D step of exactly dt (8 velocity and 3 position iterations); velocities follow the
//      drag law v <- v / (1 + drag * dt) after the forces, as Box2D's damping does;
//   4. bodies are written back into their transforms (x, y and the rotation about z);
//   5. the contacts that began or ended in the step are delivered.
//
// Contacts. Two shapes touch when Box2D makes a touching contact between them: solid pairs need a
// dynamic body on one side; a pair with a trigger (isTrigger, a Box2D sensor) is a trigger pair.
// After the step, ended pairs first, then begun ones, in the order Box2D reported them. Each pair
// goes to both sides: to the components of the collider's object that implement Contact2DReceiver,
// then (when the collider belongs to a body on another object) to those of the body's object. A
// solid pair calls OnCollisionEnter2D / OnCollisionExit2D with a Collision2D naming the other side
// and the contact points of the step (world space, with the normal from the other side toward this
// one); a trigger pair calls OnTriggerEnter2D / OnTriggerExit2D with the other collider. Receivers
// whose object is inactive or being destroyed get nothing; a pair whose collider went away during
// earlier callbacks is dropped. A collider that leaves the world (disabled, deactivated,
// destroyed) sends nothing for its pairs.
//
// Determinism: bodies and shapes are created in component order and Box2D runs single-threaded,
// so the same scene, inputs and seed give the same motion on one machine.
//
// A collider belongs to the nearest body in the world on its own object or above it; a shape on a
// child object sits where the child stood relative to the body when the shape was made.
//
// Joints: a HingeJoint2D on a body's object pins that body to its connected body (or to the world)
// at its anchor; it is made at the next step once both bodies are in the world, and undone when
// either leaves (made again when it returns). Its motor drives the joint's speed (degrees per
// second, the own body relative to the connected one, counter-clockwise positive) with at most its
// torque; a motor written while the joint stands takes effect at once.
//
// The world's parts are kept behind Physics2D (physics2d.cpp); joints register with the service
// like the bodies do.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"

namespace engine {

class Rigidbody2D;
class Collider2D;

namespace physics2d_detail {
class World2D;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct ContactPoint2D {
  Vector2 point;         // world space
  Vector2 normal;        // from the other collider toward this one
  float separation = 0;  // negative while the shapes overlap
};

// What a 2D collision callback learns of the other side. References read as absent once their
// object is destroyed.
struct Collision2D {
  Ref<GameObject> gameObject;   // the object of the other collider
  Ref<Collider2D> collider;     // the other collider
  Ref<Collider2D> otherCollider;  // this side's collider
  Ref<Rigidbody2D> rigidbody;   // the other collider's body (empty for a static shape)
  Vector2 relativeVelocity;     // the other body's velocity minus this one's, after the step
  std::vector<ContactPoint2D> contacts;  // empty in OnCollisionExit2D

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // The contact at `index`, or nullptr outside the list.
  const ContactPoint2D* GetContact(int index) const;
  const std::string& name() const { return gameObject->name(); }
};

// Implemented by the components that want the 2D contacts of their object.
class Contact2DReceiver {
 public:
  virtual ~Contact2DReceiver() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
};

class Rigidbody2D final : public Component {
  ENGINE_COMPONENT(Rigidbody2D)
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // ---- settings (refused with a log line when not finite or out of range) ----
  RigidbodyType2D bodyType() const { return bodyType_; }
  void setBodyType(RigidbodyType2D t);
  float mass() const { return mass_; }
  void setMass(float m);            // > 0; the inertia follows the shapes at that mass
  float drag() const { return drag_; }
  void setDrag(float d);            // >= 0
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);     // >= 0
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float g);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);

  // ---- motion ----
  Vector2 velocity() const;
  void setVelocity(Vector2 v);
  float angularVelocity() const;    // degrees per second, counter-clockwise
  void setAngularVelocity(float w);
  Vector2 position() const;
  float rotation() const;           // degrees
  // Teleports the body (and its transform) at once.
  void setPosition(Vector2 p);
  void setRotation(float degrees);
  // The body's own axes: up is its forward, right its side.
  Vector2 up() const;
  Vector2 right() const;
  // A world point in the body's frame (position and angle; no scale), and back.
  Vector2 GetPoint(Vector2 world) const;
  Vector2 GetRelativePoint(Vector2 local) const;

  // Forces added between two steps act on the next step, once, and add up; a body that is not
  // dynamic or not in the world drops them.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force along the body's own axes.
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Counter-clockwise positive (force: newton metres; impulse: at once).
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool inWorld() const { return body_ != nullptr; }

  // The centre of mass in the body's own frame: the shapes' own until set.
  Vector2 centerOfMass() const;
  void setCenterOfMass(Vector2 local);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Describer<Rigidbody2D>& d) {
    d.field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_)
        .field("drag", &Rigidbody2D::drag_)
        .field("angularDrag", &Rigidbody2D::angularDrag_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_);
  }

 private:
  friend class physics2d_detail::World2D;
  bool refuse(float v, bool ok, const char* what) const;
  bool takesForces() const;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1.0f;
  bool freezeRotation_ = false;
  bool customCenterOfMass_ = false;
  Vector2 centerOfMass_;
  Vector2 storedVelocity_;        // while out of the world
  float storedAngularVelocity_ = 0;
  void* body_ = nullptr;          // the Box2D body while in the world
  physics2d_detail::World2D* world_ = nullptr;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 o);
  // The body the shape belongs to (on its own object), or nullptr for a static shape.
  Rigidbody2D* attachedRigidbody() const;
  bool inWorld() const { return fixture_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class C>
  static void DescribeCollider(Describer<C>& d) {
    d.field("isTrigger", &Collider2D::isTrigger_).field("offset", &Collider2D::offset_);
  }
  // The shape changed: made again at the next step.
  void reshape();

 private:
  friend class physics2d_detail::World2D;
  bool isTrigger_ = false;
  Vector2 offset_;
  void* fixture_ = nullptr;     // the Box2D fixture while in the world
  void* staticBody_ = nullptr;  // the Box2D body of a static shape
  bool dirty_ = true;           // the shape is made again at the next step
  physics2d_detail::World2D* world_ = nullptr;
};

class BoxCollider2D final : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)
 public:
  Vector2 size() const { return size_; }
  void setSize(Vector2 s);  // each side > 0
  static void Describe(Describer<BoxCollider2D>& d) {
    DescribeCollider(d);
    d.field("size", &BoxCollider2D::size_);
  }

 private:
  friend class physics2d_detail::World2D;
  Vector2 size_{1.0f, 1.0f};
};

class CircleCollider2D final : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void setRadius(float r);  // > 0
  static void Describe(Describer<CircleCollider2D>& d) {
    DescribeCollider(d);
    d.field("radius", &CircleCollider2D::radius_);
  }

 private:
  friend class physics2d_detail::World2D;
  float radius_ = 0.5f;
};

// A hinge motor as the joint takes it: the speed in degrees per second and the largest torque it
// may use to hold that speed.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
};

// The joint's turning range in degrees from where it was made.
struct JointAngleLimits2D {
  float min = 0;
  float max = 359;
};

class HingeJoint2D final : public Component {
  ENGINE_COMPONENT(HingeJoint2D)
 public:
  ~HingeJoint2D() override;

  // Read when the joint is made (at the next step after a change of either).
  Ref<Rigidbody2D> connectedBody;  // empty: the joint pins its body to the world
  Vector2 anchor;                  // in the own body's frame

  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void setMotor(JointMotor2D m);  // refused with a log line when not finite or the torque is negative
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void setLimits(JointAngleLimits2D l);  // refused when not finite or min > max

  // The own body's angle and turning speed relative to the connected body (degrees, degrees per
  // second); 0 while the joint is not made.
  float jointAngle() const;
  float jointSpeed() const;
  Rigidbody2D* attachedRigidbody() const;  // the body on the joint's own object
  bool inWorld() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Describer<HingeJoint2D>& d) {
    d.field("connectedBody", &HingeJoint2D::connectedBody)
        .field("anchor", &HingeJoint2D::anchor)
        .field("useMotor", &HingeJoint2D::useMotor_)
        .field("useLimits", &HingeJoint2D::useLimits_);
  }

 private:
  friend class physics2d_detail::World2D;
  void applyMotor();
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  void* joint_ = nullptr;  // the Box2D joint while made
  Rigidbody2D* builtOwn_ = nullptr;
  Rigidbody2D* builtConnected_ = nullptr;
  Vector2 builtAnchor_;
  physics2d_detail::World2D* world_ = nullptr;
};

class Physics2D final : public Service {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  void fixedStep(float dt) override;

  Vector2 gravity() const;
  void setGravity(Vector2 g);

  // ---- facts for tests and tools ----
  std::uint64_t stepCount() const;
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;
  std::size_t jointCount() const;  // hinge joints made in the world

  physics2d_detail::World2D& impl() { return *impl_; }

 private:
  std::unique_ptr<physics2d_detail::World2D> impl_;
};

// The current engine's 2D physics. Throws MissingReferenceError if it has none.
Physics2D& physics2D();

}  // namespace engine
