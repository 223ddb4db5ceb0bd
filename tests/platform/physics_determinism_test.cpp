// The same scene, inputs and seed give the same trajectories, run after run.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/physics.h"
#include "platform/physics_internal.h"

using namespace engine;

namespace {

// Pushes its body each physics step in a direction drawn from the engine's random source and
// kicks whatever it hits: game code feeding back into the simulation.
class Pusher : public Component {
  ENGINE_COMPONENT(Pusher)
 public:
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody>();
    rb->AddForce({random().range(-20.0f, 20.0f), 0, random().range(-20.0f, 20.0f)});
    rb->MoveRotation(Quaternion::LookRotation(rb->velocity() + Vector3{0.01f, 0, 0}));
  }
  void OnCollisionEnter(const Collision& c) override {
    if (Rigidbody* other = c.rigidbody.get()) other->AddForce(c.GetContact(0).normal * -50.0f, ForceMode::Impulse);
  }
};

struct Sample {
  Vector3 position;
  Quaternion rotation;
  bool operator==(const Sample& o) const { return std::memcmp(this, &o, sizeof(Sample)) == 0; }
};

// Builds a small arena (floor, walls, a ring trigger, four pushers, a ball, a sprung rope) and
// records every body's pose after each of `frames` engine frames. With `keep`, the engine is
// stepped once and handed out instead.
// With `asideBoxes`, that many static boxes lie over the arena on a layer that meets nothing.
std::vector<Sample> RunArena(std::uint64_t seed, int frameCount, std::unique_ptr<Engine>* keep = nullptr,
                             int asideBoxes = 0) {
  EngineOptions options;
  options.seed = seed;
  auto engine = std::make_unique<Engine>(options);
  constexpr int kNothingLayer = 5;
  for (int i = 0; i < asideBoxes; ++i) {
    GameObject* box = CreateObject("screenBox");
    box->setLayer(kNothingLayer);
    box->transform()->setPosition({-8.0f + 2.0f * static_cast<float>(i % 9), 1, -4.0f + 3.0f * static_cast<float>(i / 9)});
    box->AddComponent<BoxCollider>()->size = {3, 4, 3};
  }
  if (asideBoxes > 0)
    for (int layer = 0; layer < 32; ++layer) IgnoreLayerCollision(kNothingLayer, layer);
  GameObject* floor = CreateObject("floor");
  floor->transform()->setPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
  for (int i = 0; i < 4; ++i) {
    GameObject* wall = CreateObject("wall");
    float s = i % 2 ? 1.0f : -1.0f;
    wall->transform()->setPosition(i < 2 ? Vector3{s * 6, 1, 0} : Vector3{0, 1, s * 6});
    wall->AddComponent<BoxCollider>()->size = i < 2 ? Vector3{1, 2, 12} : Vector3{12, 2, 1};
  }
  GameObject* ring = CreateObject("ring");
  auto* ringShape = ring->AddComponent<SphereCollider>();
  ringShape->radius = 4;
  ringShape->isTrigger = true;
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 4; ++i) {
    GameObject* p = CreateObject("player");
    p->transform()->setPosition({-3.0f + 2.0f * static_cast<float>(i), 0.6f, 1});
    p->AddComponent<CapsuleCollider>()->height = 1.2f;
    auto* rb = p->AddComponent<Rigidbody>();
    rb->setDrag(1);
    rb->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    p->AddComponent<Pusher>();
    bodies.push_back(rb);
  }
  GameObject* ball = CreateObject("ball");
  ball->transform()->setPosition({0, 2, -1});
  ball->AddComponent<SphereCollider>()->material = PhysicMaterial::Create("bouncy", 0.4f, 0.8f);
  auto* ballBody = ball->AddComponent<Rigidbody>();
  ballBody->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
  bodies.push_back(ballBody);
  GameObject* weight = CreateObject("weight");
  weight->transform()->setPosition({3, 3, -3});
  weight->AddComponent<BoxCollider>();
  auto* weightBody = weight->AddComponent<Rigidbody>();
  auto* spring = weight->AddComponent<SpringJoint>();
  spring->connectedBody = bodies[3];
  spring->spring = 20;
  bodies.push_back(weightBody);

  std::vector<Sample> out;
  if (keep) {
    // Stepped once, so that its world holds contacts, then handed out alive.
    engine->frame();
    *keep = std::move(engine);
    return out;
  }
  for (int f = 0; f < frameCount; ++f) {
    engine->frame();
    for (Rigidbody* rb : bodies) out.push_back({rb->position(), rb->rotation()});
  }
  return out;
}

TEST(PhysicsDeterminismTest, TwoRunsOfOneSceneGiveIdenticalTrajectories) {
  std::vector<Sample> first = RunArena(42, 240);
  std::vector<Sample> second = RunArena(42, 240);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_TRUE(first[i] == second[i]) << "sample " << i << ": " << ToString(first[i].position) << " vs "
                                       << ToString(second[i].position);
  // The scene really moves, and another seed moves it differently.
  const std::size_t bodies = 6;
  EXPECT_FALSE(first[0] == first[first.size() - bodies]) << "the first player moved";
  std::vector<Sample> other = RunArena(43, 240);
  EXPECT_FALSE(other == first);
}

// Static colliders that nothing can meet (a screen's tap targets) leave the bodies' simulation
// as it is without them, however many there are; the queries still find them.
TEST(PhysicsDeterminismTest, CollidersThatMeetNothingLeaveTheTrajectoriesAlone) {
  const std::vector<Sample> bare = RunArena(42, 240);
  for (int boxes : {1, 27}) {
    SCOPED_TRACE(std::to_string(boxes) + " boxes on a layer that meets nothing");
    const std::vector<Sample> with = RunArena(42, 240, nullptr, boxes);
    ASSERT_EQ(with.size(), bare.size());
    for (std::size_t i = 0; i < bare.size(); ++i)
      ASSERT_TRUE(with[i] == bare[i]) << "sample " << i << ": " << ToString(with[i].position) << " vs "
                                      << ToString(bare[i].position);
  }
  std::unique_ptr<Engine> alive;
  RunArena(42, 1, &alive, 27);
  RaycastHit hit;
  ASSERT_TRUE(Raycast({-8, 10, -4}, {0, -1, 0}, &hit, 100, 1 << 5));
  EXPECT_EQ(hit.collider->gameObject()->name(), "screenBox");
  EXPECT_NEAR(hit.point.y, 3, 1e-3);
  if (Raycast({-8, 10, -4}, {0, -1, 0}, &hit, 100, ~(1 << 5))) {
    EXPECT_NE(hit.collider->gameObject()->name(), "screenBox");
  }
  const auto found = OverlapSphere({-8.8f, 1, -4}, 0.3f, 1 << 5);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject()->name(), "screenBox");
  // Let the layer meet the others again: its boxes take their place in the world.
  IgnoreLayerCollision(5, 0, false);
  alive->frame();
  EXPECT_EQ(OverlapSphere({-8.8f, 1, -4}, 0.3f, 1 << 5).size(), 1u);
}

// Worlds of one process share Bullet's pools, dispatcher and solver: what ran before, and what
// still runs beside, must not show in a world's results.
TEST(PhysicsDeterminismTest, AWorldGivesTheSameTrajectoriesWhateverRanBefore) {
  const std::vector<Sample> fresh = RunArena(42, 240);
  struct Case {
    const char* what;
    int otherFrames;      // an arena of seed 7 run first for so many frames (0: none)
    bool otherStaysAlive;  // and kept alive, with its contacts, during the run
  };
  const Case cases[] = {
      {"right after the same scene", 0, false},
      {"after another seed's arena ran to its end", 240, false},
      {"after an arena torn down in the middle of its contacts", 30, false},
      {"while another arena's world is alive beside it", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Engine> beside;
    if (c.otherFrames > 0) RunArena(7, c.otherFrames, c.otherStaysAlive ? &beside : nullptr);
    const std::vector<Sample> again = RunArena(42, 240);
    beside.reset();
    ASSERT_EQ(again.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
      ASSERT_TRUE(again[i] == fresh[i]) << "sample " << i << ": " << ToString(again[i].position) << " vs "
                                        << ToString(fresh[i].position);
  }
}

// A world that has gone leaves its Bullet kit to the next one, which takes it instead of building
// another; a kit that still holds contacts is not reused.
TEST(PhysicsDeterminismTest, AGoneWorldsKitIsTakenByTheNext) {
  RunArena(5, 20);
  const std::size_t spares = physics_detail::BulletKit::Spares();
  ASSERT_GE(spares, 1u);
  {
    std::unique_ptr<Engine> alive;
    RunArena(5, 1, &alive);
    EXPECT_EQ(physics_detail::BulletKit::Spares(), spares - 1) << "the live world took a spare";
  }
  EXPECT_EQ(physics_detail::BulletKit::Spares(), spares) << "and gave it back";

  auto dirty = physics_detail::BulletKit::Take();
  btCollisionObject a, b;
  btSphereShape sphere(1);
  a.setCollisionShape(&sphere);
  b.setCollisionShape(&sphere);
  btPersistentManifold* m = dirty->dispatcher->getNewManifold(&a, &b);
  EXPECT_FALSE(dirty->Clean());
  EXPECT_FALSE(physics_detail::BulletKit::Return(std::move(dirty))) << "a kit in use is dropped";
  (void)m;
}

}  // namespace
