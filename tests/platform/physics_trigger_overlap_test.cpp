// A box trigger against a box: the world tells whether they overlap as Bullet's own box-box test
// with its full manifold does, whether they touch, stand just apart, lie deep inside one another
// or are turned.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts the trigger messages its object gets. Over two steps an overlap that lasts gives one
// enter and then one stay.
class TriggerCount : public Component {
  ENGINE_COMPONENT(TriggerCount)
 public:
  int enters = 0, stays = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerStay(Collider&) override { ++stays; }
};

struct BoxPose {
  Vector3 position, size, euler;
};

// The trigger is volume and the solid box is mover, whichever of them carries the body. An empty
// overlaps leaves only the agreement of the world and Bullet to check.
struct OverlapCase {
  const char* what;
  BoxPose volume, mover;
  bool volumeMoves;               // the trigger rides on the body and the solid box stands still
  std::optional<bool> overlaps;  // when it is plain from the shapes
};

const std::vector<OverlapCase>& Cases() {
  // Worked limits: unit boxes 0.95 apart overlap by 0.05. A unit box turned by 45 degrees reaches
  // 0.707 along x, past the mover's face at 1.2 - 0.5 = 0.7 but short of 1.25 - 0.5 = 0.75.
  static const std::vector<OverlapCase> cases = {
      {"deep inside", {{0, 0, 0}, {1, 1, 1}, {}}, {{0.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, {}}, false, true},
      {"round the volume", {{0, 0, 0}, {1, 1, 1}, {}}, {{0, 0, 0}, {3, 3, 3}, {}}, false, true},
      {"overlapping a little", {{0, 0, 0}, {1, 1, 1}, {}}, {{0.95f, 0, 0}, {1, 1, 1}, {}}, false, true},
      {"faces touching", {{0, 0, 0}, {1, 1, 1}, {}}, {{1, 0, 0}, {1, 1, 1}, {}}, false, std::nullopt},
      {"just apart", {{0, 0, 0}, {1, 1, 1}, {}}, {{1.01f, 0, 0}, {1, 1, 1}, {}}, false, false},
      {"far apart", {{0, 0, 0}, {1, 1, 1}, {}}, {{0, 3, 0}, {1, 1, 1}, {}}, false, false},
      {"turned volume, corner in", {{0, 0, 0}, {1, 1, 1}, {0, 45, 0}}, {{1.2f, 0, 0}, {1, 1, 1}, {}}, false, true},
      {"turned volume, corner out", {{0, 0, 0}, {1, 1, 1}, {0, 45, 0}}, {{1.25f, 0, 0}, {1, 1, 1}, {}}, false, false},
      {"both turned, edges crossing", {{0, 0, 0}, {2, 0.5f, 1}, {20, 30, 0}}, {{1.3f, 0.4f, 0.2f}, {1, 1, 2}, {35, 0, 50}},
       false, std::nullopt},
      {"both turned, apart", {{0, 0, 0}, {2, 0.5f, 1}, {20, 30, 0}}, {{2.6f, 1.4f, 0.2f}, {1, 1, 2}, {35, 0, 50}}, false,
       false},
      {"carried volume in a wall", {{0.9f, 0, 0}, {1, 1, 1}, {0, 10, 0}}, {{0, 0, 0}, {1, 2, 2}, {}}, true, true},
      {"carried volume by a wall", {{1.1f, 0, 0}, {1, 1, 1}, {}}, {{0, 0, 0}, {1, 2, 2}, {}}, true, false},
  };
  return cases;
}

// The half size and margin the world gives a box collider of this size.
std::unique_ptr<btBoxShape> BareBox(Vector3 size) {
  btVector3 half(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f);
  auto box = std::make_unique<btBoxShape>(half);
  // The margin is a quarter of the smallest half size, capped at 0.04; the cap rules from a half
  // size of 0.16 up, as in all the cases here, whose smallest is 0.25.
  box->setMargin(std::min(0.04f, 0.25f * std::min({half.x(), half.y(), half.z()})));
  return box;
}

btTransform BarePose(const BoxPose& p, Vector3 offset) {
  Quaternion q = Quaternion::Euler(p.euler.x, p.euler.y, p.euler.z).normalized();
  Vector3 at = p.position + offset;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(at.x, at.y, at.z));
}

// Bullet alone, with its own box-box algorithm and manifold: a point below zero distance.
bool BulletSaysTheyOverlap(const OverlapCase& c, Vector3 offset) {
  // The world keeps pointers to the three objects before it, so they are declared first and
  // destroyed last.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  std::unique_ptr<btBoxShape> shapes[2] = {BareBox(c.volume.size), BareBox(c.mover.size)};
  btCollisionObject objects[2];
  for (int i = 0; i < 2; ++i) {
    objects[i].setCollisionShape(shapes[i].get());
    objects[i].setWorldTransform(BarePose(i == 0 ? c.volume : c.mover, offset));
    world.addCollisionObject(&objects[i]);
  }
  // A sensor still gets contact points from the detection; the flag only leaves out the response
  // to them.
  objects[0].setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  world.performDiscreteCollisionDetection();
  bool overlap = false;
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    // A manifold can also hold points of shapes that are close but not touching, with a distance
    // above zero, so the presence of a point is not enough.
    for (int k = 0; k < manifold->getNumContacts(); ++k) overlap = overlap || manifold->getContactPoint(k).getDistance() < 0;
  }
  // The objects are destroyed before the world, so they have to leave it first.
  for (auto& o : objects) world.removeCollisionObject(&o);
  return overlap;
}

class PhysicsTriggerOverlapTest : public EngineTest {};

TEST_F(PhysicsTriggerOverlapTest, ABoxVolumeMeetsABoxExactlyWhereBulletsFullBoxTestSaysTheyOverlap) {
  std::vector<TriggerCount*> counts;
  std::vector<Vector3> offsets;
  for (std::size_t i = 0; i < Cases().size(); ++i) {
    const OverlapCase& c = Cases()[i];
    // Each case far from the others (Bullet alone is given the same poses).
    const Vector3 offset{100.0f * static_cast<float>(i + 1), 0, 0};
    auto place = [&](const std::string& name, const BoxPose& p, bool trigger) {
      GameObject* o = CreateObject(name);
      o->transform()->setPosition(p.position + offset);
      o->transform()->setRotation(Quaternion::Euler(p.euler.x, p.euler.y, p.euler.z));
      auto* box = o->AddComponent<BoxCollider>();
      box->size = p.size;
      box->isTrigger = trigger;
      return o;
    };
    GameObject* volume = place(std::string("volume ") + c.what, c.volume, true);
    GameObject* mover = place(std::string("mover ") + c.what, c.mover, false);
    GameObject* carrier = c.volumeMoves ? volume : mover;
    auto* rb = carrier->AddComponent<Rigidbody>();
    rb->setUseGravity(false);
    // Kinematic, so the poses stay as placed over both steps.
    rb->setIsKinematic(true);
    counts.push_back(carrier->AddComponent<TriggerCount>());
    // Bullet gets the same offset later, so positions are rounded the same way on both sides.
    offsets.push_back(offset);
  }
  physics().fixedStep(0.02f);
  physics().fixedStep(0.02f);
  for (std::size_t i = 0; i < Cases().size(); ++i) {
    const OverlapCase& c = Cases()[i];
    const bool bullet = BulletSaysTheyOverlap(c, offsets[i]);
    const bool engineSays = counts[i]->enters == 1 && counts[i]->stays == 1;
    EXPECT_EQ(engineSays, bullet) << c.what;
    // With one enter and no stay, engineSays is false while the sum is 1, so this check fails; a
    // world that sees no overlap has to send nothing at all.
    EXPECT_EQ(counts[i]->enters + counts[i]->stays == 0, !engineSays) << c.what << ": in on one step only";
    if (c.overlaps) {
      // Checks Bullet's answer itself, so that both sides cannot be wrong together on the plain
      // cases.
      EXPECT_EQ(bullet, *c.overlaps) << c.what;
    }
  }
}

}  // namespace
