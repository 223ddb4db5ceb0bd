/*
 * Builds what the vehicle scenes share: the ground picture, the gates round the loop, the start
 * places, the vehicles' common rig and some props. OpenGround runs first and returns a TrackGround
 * whose gate list ends with the finish line; RigVehicle later copies that list into each vehicle,
 * so it needs the ground of the same options. Gates and gate-relative start places both take their
 * positions from OnLoop, which keeps them on one circle with the painted road.
 */
#include "scenes/vehicle_track_kit.h"

#include "scenes/dressing_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "core/player_slots.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "scenes/arena_ground.h"
#include "scenes/builders.h"
#include "scenes/tank_arena_kit.h"
#include "scenes/view_frame.h"

namespace scenes::vehicles {

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
// Must differ from the arena volume's and the props' layers: DressMonsterTruck switches off every
// pair of this layer, which would silence theirs too.
constexpr int kTruckPartsLayer = 9;
// The view's share kept clear above and below the arena: the score plates' row.
constexpr float kTrackMargin = 0.09f;

// Angle 0 lies at +x and 90 at +z from the centre, at the centre's height; a positive
// `radialOffset` moves the point outward.
engine::Vector3 OnLoop(const TrackOptions& o, float degrees, float radialOffset = 0.0f) {
  const float a = degrees * kDegrees;
  const float r = o.loopRadius + radialOffset;
  return o.center + engine::Vector3{r * std::cos(a), 0.0f, r * std::sin(a)};
}

// The heading along the loop (counter-clockwise) at an angle.
engine::Quaternion AlongLoop(float degrees) {
  const float a = degrees * kDegrees;
  // The derivative of OnLoop's direction by the angle: at 0 degrees the point lies at +x and the
  // heading is +z.
  return engine::Quaternion::LookRotation({-std::sin(a), 0.0f, std::cos(a)}, engine::Vector3::up());
}

// Without gates the step is 0, which avoids a division by zero; 5 gates give 72 degrees.
float StepOf(const TrackOptions& o) { return o.gates > 0 ? 360.0f / static_cast<float>(o.gates) : 0.0f; }
// With 5 gates and the first at 36 degrees the finish line falls at 36 - 36 = 0, midway between
// the last gate (324) and the first.
float FinishAngle(const TrackOptions& o) { return o.firstGateAngle - StepOf(o) / 2.0f; }

// A flat shape on the ground, `lift` above its top (the higher drawn over the lower).
engine::Visual* Paint(const std::string& name, engine::Transform* parent, engine::Vector3 at, float lift,
                      engine::VisualShape shape, engine::Vector2 size, engine::Color color) {
  engine::GameObject* o = Object(name, parent, at + engine::Vector3{0.0f, lift, 0.0f});
  auto* v = o->AddComponent<engine::Visual>();
  v->shape = shape;
  // `size.y` becomes the depth along z. The thickness equals the 0.02 between PaintTrack's lifts,
  // so stacked discs never share a top surface and flicker.
  v->size = {size.x, 0.02f, size.y};
  v->color = color;
  return v;
}

// A gate across the road: its trigger, a line on the road (the finish line white, the others
// yellow) and a flag post at each end.
engine::GameObject* Gate(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                         engine::Quaternion heading, float width, bool finish) {
  // The gate's origin sits 1 above the ground, the height StartPlace gives vehicles placed by the
  // gate. The children allow for it: the line goes back down by 1, and the posts, 4 tall, go up by
  // 1 to stand on the ground.
  engine::GameObject* gate = Object(name, parent, at + engine::Vector3{0.0f, 1.0f, 0.0f});
  gate->transform()->setRotation(heading);
  auto* box = gate->AddComponent<engine::BoxCollider>();
  // The heading turns local z along the loop, so x spans the road and 1.5 is the trigger's depth
  // in the driving direction.
  box->size = {width, 4.0f, 1.5f};
  box->isTrigger = true;
  const engine::Color line = finish ? engine::Color{0.95f, 0.95f, 0.95f, 1.0f} : engine::Color{0.95f, 0.8f, 0.2f, 1.0f};
  Paint("gateLine", gate->transform(), {0.0f, -1.0f, 0.0f}, 0.1f, engine::VisualShape::Cube,
        {width, finish ? 1.5f : 0.8f}, line);
  engine::GameObject* flags = Object("gateFlags", gate->transform(), {0.0f, 1.0f, 0.0f});
  for (float side : {-0.5f, 0.5f}) {
    // For a width of 14 the posts stand at 7.5 either side, their inner faces at 7.1, just outside
    // the trigger's edge at 7.
    auto* post = Object("gateFlag", flags->transform(), {side * (width + 1.0f), 0.0f, 0.0f})->AddComponent<engine::Visual>();
    post->shape = engine::VisualShape::Cylinder;
    post->size = {0.8f, 4.0f, 0.8f};
    post->color = finish ? engine::Color{0.95f, 0.95f, 0.95f, 1.0f} : engine::Color{0.9f, 0.3f, 0.2f, 1.0f};
  }
  return gate;
}

// What shows the track on the ground, which is a picture only: the arena a vehicle must not leave
// as a lighter disc, and the loop's road as a ring of asphalt through its gates.
void PaintTrack(const TrackOptions& o, engine::Transform* root) {
  const engine::Vector3 at = o.center;
  if (o.arenaVolume)
    Paint("arenaGround", root, at, 0.02f, engine::VisualShape::Cylinder, {2.0f * o.arenaRadius, 2.0f * o.arenaRadius},
          {0.72f, 0.62f, 0.45f, 1.0f});
  if (o.gates <= 0) return;
  // The ring is two discs: the inner one, painted higher in another colour, covers the road's
  // middle. Radius 35 and width 14 give 42 and 28; a road wider than the loop's diameter stops at
  // an inner radius of 0.
  const float outer = o.loopRadius + o.gateWidth / 2.0f, inner = std::max(0.0f, o.loopRadius - o.gateWidth / 2.0f);
  Paint("road", root, at, 0.04f, engine::VisualShape::Cylinder, {2.0f * outer, 2.0f * outer}, {0.3f, 0.3f, 0.33f, 1.0f});
  Paint("roadInside", root, at, 0.06f, engine::VisualShape::Cylinder, {2.0f * inner, 2.0f * inner},
        {0.45f, 0.62f, 0.35f, 1.0f});
}

}  // namespace

TrackGround OpenGround(const TrackOptions& options) {
  TrackGround g;
  MinigameKitOptions kit;
  kit.gameTime = options.gameTime;
  g.scene = OpenArena(kit, game::SetupArray::SumoObjects);
  g.gc = g.scene.kit.controller;
  g.root = g.scene.root;
  // The ground is a picture only: the vehicles keep their height, nothing stands on it.
  GroundOptions ground;
  ground.top = options.center;
  ground.half = {options.floorHalf, options.floorHalf};
  ground.solid = false;
  ground.texture = "ground_Dirt";
  // Counted from the ground's top, so `cameraAt` itself is a world position. With an arena volume,
  // FramePlayArea below replaces the position and keeps the rotation, so it has to come after
  // LayGround.
  ground.cameraFromTop = options.cameraAt - options.center;
  ground.cameraEuler = options.cameraEuler;
  LayGround(g.scene, ground);

  PaintTrack(options, g.root);
  if (options.arenaVolume) {
    // The whole arena in the view, between the HUD's rows: a vehicle cannot leave the view
    // without leaving the arena.
    FramePlayArea(g.scene.kit.camera, {options.center + engine::Vector3{0.0f, 1.0f, 0.0f},
                                       {options.arenaRadius, 1.0f, options.arenaRadius}}, kTrackMargin);
    engine::GameObject* arena = Object("ColSphere", g.root, options.center);
    auto* sphere = arena->AddComponent<engine::SphereCollider>();
    sphere->radius = options.arenaRadius;
    // A trigger, because the vehicles drive inside the sphere: it reports them without pushing
    // them.
    sphere->isTrigger = true;
    arena->setLayer(kArenaVolumeLayer);
    // This switches off the pair of layers, not this one collider, so nothing on the props layer
    // gets contacts with the volume.
    engine::IgnoreLayerCollision(kArenaVolumeLayer, kArenaPropsLayer);
  }

  g.soundSource = Object(options.prefix + "_SoundSource", g.root, options.center);
  g.soundSource->AddComponent<engine::AudioSource>()->playOnAwake = false;

  const float step = StepOf(options);
  for (int k = 1; k <= options.gates; ++k) {
    // Names count from 1 and angles from the first gate: 5 gates from 36 degrees stand at 36, 108,
    // 180, 252 and 324.
    const float angle = options.firstGateAngle + step * static_cast<float>(k - 1);
    g.gates.push_back(Gate("CheckPoint_" + std::to_string(k), g.root, OnLoop(options, angle), AlongLoop(angle),
                           options.gateWidth, false));
  }
  // The finish line goes last, so index k - 1 stays "CheckPoint_k" and a loop of n gates yields n
  // + 1 entries.
  if (options.gates > 0)
    g.gates.push_back(Gate(std::string(game::vehicle::kFinishLineName), g.root, OnLoop(options, FinishAngle(options)),
                           AlongLoop(FinishAngle(options)), options.gateWidth, true));
  return g;
}

std::array<int, 4> DrawStartLanes() {
  std::array<int, 4> lanes{1, 2, 3, 4};
  // A Fisher-Yates shuffle: each place swaps with one at or below it, itself included, so every
  // lane appears exactly once and no two vehicles share a start.
  for (int i = 3; i > 0; --i) std::swap(lanes[static_cast<std::size_t>(i)], lanes[static_cast<std::size_t>(engine::random().range(0, i + 1))]);
  return lanes;
}

PlayerDesc StartPlace(const TrackOptions& options, int slot, int lane, engine::Transform* root) {
  PlayerDesc p;
  p.prefix = options.prefix;
  p.slot = slot;
  p.parent = root;
  p.colliderSize = options.bodySize;
  p.mass = options.mass;
  p.useGravity = false;
  // The lane indexes `places` and `yaws`, so it is held to 1 to 4; a lane beyond either end gets
  // the end place.
  lane = std::clamp(lane, 1, 4);
  const auto i = static_cast<std::size_t>(lane - 1);
  if (options.ownPlaces) {
    p.position = options.places[i];
    p.rotation = engine::Quaternion::Euler(0.0f, options.yaws[i], 0.0f);
  } else {
    const float a = options.firstGateAngle * kDegrees;
    const engine::Vector3 gate = OnLoop(options, options.firstGateAngle);
    const engine::Vector3 back{std::sin(a), 0.0f, -std::cos(a)};  // against the loop's heading there
    const engine::Vector3 out{std::cos(a), 0.0f, std::sin(a)};
    // At least 1, since the distance divides the spacing below.
    const float d = std::max(options.startFromGate, 1.0f);
    // Arc length over radius gives the angle in radians: with spacing 3 and distance 8, lanes 1 to
    // 4 get -0.5625, -0.1875, 0.1875 and 0.5625, negative toward the inside of the loop.
    const float side = (static_cast<float>(lane) - 2.5f) * options.startSpacing / d;
    // `back` and `out` are perpendicular unit vectors, so the offset is exactly `d` long in every
    // lane and no vehicle starts nearer the gate.
    const engine::Vector3 offset = (back * std::cos(side) + out * std::sin(side)) * d;
    p.position = gate + offset + engine::Vector3{0.0f, 1.0f, 0.0f};
    // The height of 1 is left out of `offset`, so the vehicle faces the gate without pitching.
    p.rotation = engine::Quaternion::LookRotation(-offset, engine::Vector3::up());
  }
  return p;
}

void RigVehicle(game::VehicleFields& v, const TrackOptions& options, const TrackGround& ground) {
  engine::GameObject* o = v.gameObject();
  if (engine::Rigidbody* body = v.m_Rigidbody.get()) {
    body->setDrag(options.drag);
    // Leaves movement in the plane and turning about y. Together with gravity being off, this
    // holds a vehicle at its start height, as the ground is not solid.
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationZ);
  }
  // The rider's or driver's animator ("Speed_f" while driving, "Death_b").
  if (!v.a) v.a = o->AddComponent<engine::Animator>();
  v.arrowIndicatorObj = Object("arrowIndicator", o->transform(), {0.0f, 4.0f, 0.0f});
  v.deathParticleFX = arena::Effect("deathParticleFX", o->transform(), {0.0f, 1.0f, 0.0f}, 24, 0.0f);
  if (engine::AudioSource* engineLoop = v.st.get()) {
    engineLoop->clip = engine::AudioClip("engineLoop", 2.0f);
    engineLoop->loop = true;
    engineLoop->playOnAwake = true;
  }
  v.carCrashSounds = {engine::AudioClip("carCrash_1", 0.5f), engine::AudioClip("carCrash_2", 0.5f),
                      engine::AudioClip("carCrash_3", 0.5f), engine::AudioClip("carCrash_4", 0.5f)};
  v.scoreSumoSound = engine::AudioClip("scoreSumoSound", 0.8f);
  v.hitHurtSound = engine::AudioClip("hitHurtSound", 0.6f);
  v.sumoWalkSound = engine::AudioClip("sumoWalkSound", 0.4f);
  v.scoreSoccerWistleSound = engine::AudioClip("scoreSoccerWistleSound", 0.8f);
  v.scoreSoccerWistleEndSound = engine::AudioClip("scoreSoccerWistleEndSound", 1.2f);
  v.scoreGoalNetSound = engine::AudioClip("scoreGoalNetSound", 0.8f);
  v.coinSpending = engine::AudioClip("coinSpending", 0.5f);
  v.soccerPlayerForceFactor = options.humanForce;
  // One flag a gate and none for the finish line, while the object list below also holds it as its
  // last entry; the indices of the two agree for the numbered gates.
  v.checkPoints.assign(static_cast<std::size_t>(options.gates), false);
  v.checkpointObjList.clear();
  for (engine::GameObject* gate : ground.gates) v.checkpointObjList.emplace_back(gate);
}

engine::GameObject* Obstacle(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size) {
  // The name is the vehicle code's own constant, not a literal, so both sides keep the same
  // spelling.
  engine::GameObject* o = arena::Box(std::string(game::vehicle::kObstacleName), parent, at, size);
  HayBaleLook(o, size);
  return o;
}

void HayBaleLook(engine::GameObject* o, engine::Vector3 size) {
  auto* look = o->AddComponent<engine::Visual>();
  look->size = size;
  look->color = {0.85f, 0.72f, 0.3f, 1.0f};
}

void DressMonsterTruck(game::MonsterTruckController& controller, const std::string& colour) {
  engine::Transform* truck = controller.transform();
  CharacterRig(truck)->transform()->setLocalPosition({0.0f, 1.5f, 0.0f});  // the driver, for the hats
  controller.blowSound = engine::AudioClip("blowSound", 1.0f);
  // The model's bodies are pieces to look at: on a layer that meets nothing (its burst debris falls
  // away on its own), and switched off until a burst looses them, so that riding along with the
  // truck costs the physics nothing.
  for (int other = 0; other < 32; ++other) engine::IgnoreLayerCollision(kTruckPartsLayer, other);
  // Four settings hold a part back: body kinematic and disabled, box a trigger and disabled.
  // Loosing a part as a solid piece means reversing all of them.
  auto part = [](engine::GameObject* o, engine::Vector3 size, const std::string& texture) {
    o->setLayer(kTruckPartsLayer);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->setIsKinematic(true);
    body->setEnabled(false);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    box->setEnabled(false);
    o->AddComponent<engine::MeshRenderer>()->mainTexture = texture;
  };
  engine::GameObject* model = Object("SR_Veh_MonsterTruck", truck);
  part(model, {2.2f, 1.2f, 3.2f}, "monsterTruck_" + colour);
  const std::pair<const char*, engine::Vector3> wheels[] = {{"SR_Veh_MonsterTruck_Wheel_FL", {-1.3f, -0.4f, 1.2f}},
                                                            {"SR_Veh_MonsterTruck_Wheel_FR", {1.3f, -0.4f, 1.2f}},
                                                            {"SR_Veh_MonsterTruck_Wheel_RL", {-1.3f, -0.4f, -1.2f}},
                                                            {"SR_Veh_MonsterTruck_Wheel_RR", {1.3f, -0.4f, -1.2f}}};
  // Wheels hang under the model and move with it. Their lower edge is at -0.4 - 0.6 = -1, so they
  // just touch the ground when the truck's origin is 1 above it.
  for (const auto& [name, at] : wheels) part(Object(name, model->transform(), at), {0.6f, 1.2f, 1.2f}, "monsterWheel");
  Object("shadow_", truck, {0.0f, 0.55f, 0.0f})->AddComponent<engine::MeshRenderer>()->mainTexture = "truckShadow";
}

void SlotPennants(game::GameController& gc, engine::Transform* root, engine::Vector3 center, float radius) {
  for (int slot = 3; slot <= 4; ++slot) {
    const std::string colour(game::ColourOfSlot(slot - 1));
    // Fixed ranges in SumoObjects: 16 + 13 = 29 ends the third slot's, 30 + 13 = 43 the fourth's,
    // and the boards follow. A change to the count of 14 would need new ranges.
    const int first = slot == 3 ? 16 : 30;
    for (int i = 0; i < 14; ++i) {
      // Pennants of one colour are about 25.7 degrees apart; the fourth slot's 12-degree shift
      // puts them nearly midway, so the colours alternate: 0, 12, 25.7, 37.7.
      const float a = (static_cast<float>(i) * 360.0f / 14.0f + (slot == 3 ? 0.0f : 12.0f)) * kDegrees;
      engine::GameObject* p = Object("pennant_" + colour + "_" + std::to_string(i + 1), root,
                                     center + engine::Vector3{radius * std::cos(a), 3.0f, radius * std::sin(a)});
      p->AddComponent<engine::MeshRenderer>()->mainTexture = "pennant_" + colour;
      PutInArray(gc.SumoObjects, first + i, p);
    }
    // The slot number sets the distance beyond the ring, 12 or 16, which keeps the two boards
    // apart.
    engine::GameObject* board = Object("startBoard_" + colour, root, center + engine::Vector3{0.0f, 6.0f, radius + 4.0f * static_cast<float>(slot)});
    board->AddComponent<engine::MeshRenderer>()->mainTexture = "startBoard_" + colour;
    PutInArray(gc.SumoObjects, slot == 3 ? 44 : 45, board);
  }
}

}  // namespace scenes::vehicles
