// Cost of one physics step for an arena minigame: 4 players pushed about by their controls, a
// ball, and 200 static colliders (floor, walls, a ring trigger and pillars), with contact
// callbacks going to a component on each player. The same world is also stepped with bare
// Bullet (same shapes, same Bullet settings, forces through Bullet's own calls), and one
// benchmark times both side by side to give the engine's overhead.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
constexpr int kPlayers = 4;
constexpr int kPillarsPerSide = 14;  // 194 pillars are used: with floor, 4 walls and the ring, 200

// Where the static colliders of the arena go (shared by both worlds).
struct StaticBox {
  Vector3 position, size;
};
std::vector<StaticBox> ArenaBoxes() {
  std::vector<StaticBox> out;
  out.push_back({{0, -0.5f, 0}, {40, 1, 40}});
  out.push_back({{20, 1, 0}, {1, 2, 40}});
  out.push_back({{-20, 1, 0}, {1, 2, 40}});
  out.push_back({{0, 1, 20}, {40, 2, 1}});
  out.push_back({{0, 1, -20}, {40, 2, 1}});
  int pillars = 0;
  for (int i = 0; i < kPillarsPerSide && pillars < 194; ++i)
    for (int j = 0; j < kPillarsPerSide && pillars < 194; ++j) {
      float x = -17.5f + 2.7f * static_cast<float>(i), z = -17.5f + 2.7f * static_cast<float>(j);
      if (std::fabs(x) < 3 && std::fabs(z) < 3) continue;  // an open middle for the players
      out.push_back({{x, 1, z}, {0.6f, 2, 0.6f}});
      ++pillars;
    }
  return out;
}

Vector3 PlayerStart(int i) { return {-1.5f + static_cast<float>(i), 0.6f, (i % 2) ? 1.0f : -1.0f}; }
// The push of player i at step s: a joystick held in a direction that turns now and then.
Vector3 Push(int i, long s) {
  float a = static_cast<float>((s / 40 + i * 7) % 16) * (kPi / 8);
  return {std::cos(a) * 12.0f, 0, std::sin(a) * 12.0f};
}

// Counts the callbacks, as a controller that only looks at names would.
class ContactCounter : public Component {
  ENGINE_COMPONENT(ContactCounter)
 public:
  long contacts = 0, triggers = 0;
  void OnCollisionEnter(const Collision& c) override { contacts += c.name().size() > 0; }
  void OnCollisionStay(const Collision& c) override { contacts += c.name().size() > 0; }
  void OnCollisionExit(const Collision&) override { ++contacts; }
  void OnTriggerEnter(Collider&) override { ++triggers; }
  void OnTriggerStay(Collider&) override { ++triggers; }
  void OnTriggerExit(Collider&) override { ++triggers; }
};

// The arena in the engine.
struct EngineArena {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  // The frame loop holds its services; so does the arena (finding one walks all of them).
  Physics& service = *engine->service<Physics>();
  std::vector<Rigidbody*> players;
  Rigidbody* ball = nullptr;
  long stepIndex = 0;
  EngineArena() {
    for (const StaticBox& b : ArenaBoxes()) {
      GameObject* o = CreateObject("wall");
      o->transform()->setPosition(b.position);
      o->AddComponent<BoxCollider>()->size = b.size;
    }
    GameObject* ring = CreateObject("ColSphere");
    auto* s = ring->AddComponent<SphereCollider>();
    s->radius = 15;
    s->isTrigger = true;
    for (int i = 0; i < kPlayers; ++i) {
      GameObject* p = CreateObject("Sumo_" + std::to_string(i + 1));
      p->transform()->setPosition(PlayerStart(i));
      p->AddComponent<BoxCollider>()->size = {0.8f, 1.2f, 0.8f};
      auto* rb = p->AddComponent<Rigidbody>();
      rb->setDrag(1);
      rb->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
      p->AddComponent<ContactCounter>();
      players.push_back(rb);
    }
    GameObject* b = CreateObject("soccerBall_");
    b->transform()->setPosition({0, 1, 0});
    b->AddComponent<SphereCollider>()->radius = 0.3f;
    ball = b->AddComponent<Rigidbody>();
    ball->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
  }
  void step() {
    for (int i = 0; i < kPlayers; ++i) players[static_cast<std::size_t>(i)]->AddForce(Push(i, stepIndex));
    if (stepIndex % 100 == 0) ball->AddForce(Vector3{0, 2, 0} - ball->position() * 0.5f, ForceMode::Impulse);
    service.fixedStep(kDt);
    ++stepIndex;
  }
};

// The same arena in bare Bullet.
struct BareArena {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> players;
  std::unique_ptr<btRigidBody> ball;
  long stepIndex = 0;

  btRigidBody* body(btCollisionShape* shape, Vector3 at, float mass) {
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
    auto* rb = new btRigidBody(info);
    world.addRigidBody(rb);
    return rb;
  }
  BareArena() {
    world.setGravity({0, -9.81f, 0});
    world.setForceUpdateAllAabbs(false);
    for (const StaticBox& b : ArenaBoxes()) {
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shapes.back().get());
      o->getWorldTransform().setOrigin({b.position.x, b.position.y, b.position.z});
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      o->forceActivationState(ISLAND_SLEEPING);
      world.addCollisionObject(o.get());
      statics.push_back(std::move(o));
    }
    shapes.push_back(std::make_unique<btSphereShape>(15.0f));
    auto ring = std::make_unique<btCollisionObject>();
    ring->setCollisionShape(shapes.back().get());
    ring->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ring->forceActivationState(DISABLE_DEACTIVATION);
    // Like the engine, the ring only meets moving bodies.
    world.addCollisionObject(ring.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::DefaultFilter);
    statics.push_back(std::move(ring));
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.4f, 0.6f, 0.4f)));
    btCollisionShape* playerShape = shapes.back().get();
    for (int i = 0; i < kPlayers; ++i) {
      players.emplace_back(body(playerShape, PlayerStart(i), 1));
      // Bullet's damping v *= (1 - d)^dt matched to a drag of 1 (v /= 1 + dt per step).
      players.back()->setDamping(1 - std::pow(1 / (1 + kDt), 1 / kDt), 0.05f);
      players.back()->setAngularFactor({0, 1, 0});
    }
    shapes.push_back(std::make_unique<btSphereShape>(0.3f));
    ball.reset(body(shapes.back().get(), {0, 1, 0}, 1));
    ball->setCcdMotionThreshold(0.3f);
    ball->setCcdSweptSphereRadius(0.27f);
  }
  ~BareArena() {
    for (auto& p : players) world.removeRigidBody(p.get());
    world.removeRigidBody(ball.get());
    for (auto& s : statics) world.removeCollisionObject(s.get());
  }
  void step() {
    for (int i = 0; i < kPlayers; ++i) {
      Vector3 f = Push(i, stepIndex);
      players[static_cast<std::size_t>(i)]->activate(true);
      players[static_cast<std::size_t>(i)]->applyCentralForce({f.x, f.y, f.z});
    }
    if (stepIndex % 100 == 0) {
      btVector3 p = ball->getWorldTransform().getOrigin();
      ball->activate(true);
      ball->applyCentralImpulse(btVector3(0, 2, 0) - p * 0.5f);
    }
    world.stepSimulation(kDt, 0, kDt);
    ++stepIndex;
  }
};

void BM_PhysicsStepEngine(benchmark::State& state) {
  EngineArena arena;
  for (int i = 0; i < 50; ++i) arena.step();  // settle on the floor
  for (auto _ : state) arena.step();
  state.SetLabel("4 players, a ball, 200 static colliders; per fixed step");
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBareBullet(benchmark::State& state) {
  BareArena arena;
  for (int i = 0; i < 50; ++i) arena.step();
  for (auto _ : state) arena.step();
  state.SetLabel("the same world in bare Bullet");
}
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn, timed in the same run; the counters give each one's time per
// step and the engine's overhead over bare Bullet in percent.
void BM_PhysicsEngineOverhead(benchmark::State& state) {
  EngineArena mine;
  BareArena bare;
  for (int i = 0; i < 50; ++i) {
    mine.step();
    bare.step();
  }
  using Clock = std::chrono::steady_clock;
  double mineSeconds = 0, bareSeconds = 0;
  long steps = 0;
  constexpr int kBatch = 20;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) mine.step();
    auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) bare.step();
    auto t2 = Clock::now();
    mineSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    steps += kBatch;
  }
  if (steps > 0 && bareSeconds > 0) {
    state.counters["engine_us_per_step"] = mineSeconds / static_cast<double>(steps) * 1e6;
    state.counters["bullet_us_per_step"] = bareSeconds / static_cast<double>(steps) * 1e6;
    state.counters["overhead_pct"] = (mineSeconds / bareSeconds - 1) * 100;
  }
}
BENCHMARK(BM_PhysicsEngineOverhead)->Unit(benchmark::kMicrosecond);

}  // namespace
