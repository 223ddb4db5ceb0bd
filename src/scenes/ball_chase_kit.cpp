#include "scenes/ball_chase_kit.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "core/player_slots.h"
#include "minigames/chase/settling_prop.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/rigidbody.h"
#include "platform/ui_visual.h"
#include "scenes/builders.h"
#include "scenes/sumo_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::chase {

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* Volume(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size) {
  GameObject* o = Object(name, parent, at);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = true;
  return o;
}

void LookDown(ArenaScene& arena, const FloorLayout& floor) {
  if (!arena.kit.camera) return;
  arena.kit.camera->transform()->setPosition(floor.center + Vector3{0.0f, 80.0f, -50.0f});
  arena.kit.camera->transform()->setRotation(engine::Quaternion::Euler(58.0f, 0.0f, 0.0f));
  // The floor stands between the players' controls in the screen's corners: its corners (the
  // pens, the baskets) lie clear of them.
  if (auto* cam = arena.kit.camera->GetComponent<engine::Camera>())
    cam->orthographicSize = std::max(floor.half.x * 0.85f, floor.half.y);
}

// A player's body: upright, dragged, its box standing on the floor in a slick skin.
void FitBody(GameObject* o, float drag, const engine::PhysicMaterialPtr& skin) {
  auto* box = o->GetComponent<engine::BoxCollider>();
  box->center = {0.0f, 1.0f, 0.0f};
  box->material = skin;
  auto* body = o->GetComponent<engine::Rigidbody>();
  body->setDrag(drag);
  Glide(*body);
}

// The carrying player's rig beyond the character layer's: the load it shows, its slot's marker, the
// sounds of catching and of the lost load.
void RigCarrier(game::CarryChaseFields& c, int slot) {
  engine::Transform* body = c.transform();
  GameObject* load = Object("thisMoneyBag", body, {0.0f, 2.5f, 0.8f});
  load->SetActive(false);
  c.thisMoneyBag = load;
  GameObject* marker = Object("scoreIndicator", body, {0.0f, 4.5f, 0.0f});
  marker->SetActive(false);
  constexpr engine::Ref<GameObject> game::CarryChaseFields::*kMarkers[4] = {
      &game::CarryChaseFields::blueScoreIndicator, &game::CarryChaseFields::redScoreIndicator,
      &game::CarryChaseFields::greenScoreIndicator, &game::CarryChaseFields::yellowScoreIndicator};
  c.*kMarkers[slot - 1] = marker;
  c.cashSound = engine::AudioClip("cashSound", 0.6f);
  c.coinSpending = engine::AudioClip("coinSpending", 0.8f);
  c.scoreSoccerWistleSound = engine::AudioClip("scoreSoccerWistleSound", 0.6f);
  c.scoreSoccerWistleEndSound = engine::AudioClip("scoreSoccerWistleEndSound", 0.8f);
  c.scoreGoalNetSound = engine::AudioClip("scoreGoalNetSound", 0.6f);
}

}  // namespace

void SetLayerRules(bool arenaVolumeOn) {
  for (int other = 0; other < 32; ++other) {
    engine::IgnoreLayerCollision(kEdgeLayer, other, other != kLooseLayer);
    engine::IgnoreLayerCollision(kArenaLayer, other, !arenaVolumeOn || other != 0);
    engine::IgnoreLayerCollision(kZoneLayer, other, other != 0);
    engine::IgnoreLayerCollision(kGroundLayer, other, other != kFallingLayer && other != kThrownLayer);
    engine::IgnoreLayerCollision(kThrownLayer, other,
                                 other != kGroundLayer && other != kFenceLayer && other != kThrownLayer);
  }
  // Loose chickens and balls pass through one another (they crowd along the fences).
  engine::IgnoreLayerCollision(kLooseLayer, kLooseLayer);
}

void Glide(engine::Rigidbody& body) {
  body.setUseGravity(false);
  body.setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
}

void Floor(engine::Transform* root, const FloorLayout& floor) {
  SetLayerRules(floor.arenaVolumeOn);
  const Vector3 c = floor.center;
  GameObject* ground = arena::Box("ground", root, c + Vector3{0.0f, -0.5f, 0.0f},
                                  {2.0f * floor.half.x + 8.0f, 1.0f, 2.0f * floor.half.y + 8.0f});
  ground->GetComponent<engine::BoxCollider>()->material =
      engine::PhysicMaterial::Create("ground", floor.friction, 0.0f);
  ground->setLayer(kGroundLayer);
  const float t = 2.0f, h = floor.wallHeight;
  const float hx = floor.half.x, hz = floor.half.y;
  const Vector3 ew{t, h, 2.0f * hz + 2.0f * t}, ns{2.0f * hx + 2.0f * t, h, t};
  for (const auto& [at, size] : {std::pair{Vector3{hx + t / 2, h / 2, 0.0f}, ew}, std::pair{Vector3{-hx - t / 2, h / 2, 0.0f}, ew},
                                 std::pair{Vector3{0.0f, h / 2, hz + t / 2}, ns}, std::pair{Vector3{0.0f, h / 2, -hz - t / 2}, ns}})
    arena::Box("wallCollider_", root, c + at, size)->setLayer(kFenceLayer);
  // A sphere reaching past the walls' corners: against a player's box it is one contact point a
  // step, where a box against a box is a clipped manifold of four.
  GameObject* arenaVolume = Object("ColSphere", root, c);
  auto* sphere = arenaVolume->AddComponent<engine::SphereCollider>();
  sphere->radius = std::sqrt(hx * hx + hz * hz) + 10.0f;
  sphere->isTrigger = true;
  arenaVolume->setLayer(kArenaLayer);
}

template <class C>
Yard OpenYard(const YardOptions& options) {
  Yard yard;
  static_cast<ArenaScene&>(yard) = OpenArena(options.kit, game::SetupArray::SumoObjects);
  game::GameController& gc = *yard.kit.controller;
  engine::Transform* root = yard.root;
  Floor(root, options.floor);
  LookDown(yard, options.floor);
  const engine::PhysicMaterialPtr skin = engine::PhysicMaterial::Create("chaseSkin", 0.0f, 0.1f);

  // Per colour: the scoring volume, its aim point, release point and thrown template.
  GameObject* templates = Object("ThrownTemplates", root);
  std::array<GameObject*, 4> points{}, releases{}, thrown{};
  for (int slot = 1; slot <= 4; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    const std::string colour(game::ColourOfSlot(slot - 1));
    GameObject* zoneParent = Object(options.zonePrefix + colour, root, options.zonesAt[i]);
    yard.zones[i] = Volume("boatTrigger_" + colour, zoneParent->transform(), options.zoneLocal, options.zoneSize);
    if (options.markZones) {
      // The volume is not drawn: a patch of the colour on the floor shows where it lies.
      GameObject* mark = Object("zoneMark_" + colour, zoneParent->transform(), {options.zoneLocal.x, 0.05f, options.zoneLocal.z});
      auto* patch = mark->AddComponent<engine::Visual>();
      patch->size = {options.zoneSize.x, 0.1f, options.zoneSize.z};
      patch->color = game::PlayerColour(slot - 1);
    }
    yard.zones[i]->setLayer(kZoneLayer);
    points[i] = Object(colour + "ScorePoint", zoneParent->transform(), options.zoneLocal);
    releases[i] = Object(colour + "ReleasePoint", zoneParent->transform(), options.releaseLocal[i]);
    thrown[i] = Object("thrown" + colour, templates->transform());
    thrown[i]->AddComponent<engine::Rigidbody>()->setMass(options.thrownMass);
    thrown[i]->AddComponent<engine::BoxCollider>()->size = Vector3{1.0f, 1.0f, 1.0f} * (2.0f * options.thrownRadius);
    // Drawn in its colour (the template is inactive when the scene's solids get their shapes).
    auto* look = thrown[i]->AddComponent<engine::Visual>();
    look->size = Vector3{1.0f, 1.0f, 1.0f} * (2.0f * options.thrownRadius);
    look->color = game::PlayerColour(slot - 1);
    thrown[i]->AddComponent<game::SettlingProp>();  // it stays where it lands
    thrown[i]->setLayer(kThrownLayer);
    thrown[i]->SetActive(false);
    PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Extra1, slot), yard.zones[i]);
  }

  for (int slot = 1; slot <= 4; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    PlayerDesc place;
    place.prefix = options.prefix;
    place.slot = slot;
    place.parent = root;
    place.position = options.starts[i];
    place.rotation = engine::Quaternion::Euler(0.0f, options.startYaw, 0.0f);
    place.mass = options.playerMass;
    C* p = AddPlayer<C>(yard.kit, place);
    if (!p) continue;
    UseStickAsControl(yard.kit, slot);
    GameObject* o = p->gameObject();
    FitBody(o, options.playerDrag, skin);
    ring::RigCharacterLayer(*p);
    RigCarrier(*p, slot);
    p->soccerPlayerForceFactor = options.playerForce;
    // A player may score in any colour's volume: it holds every colour's points and templates.
    p->blueScorePoint = points[0];
    p->redScorePoint = points[1];
    p->greenScorePoint = points[2];
    p->yellowScorePoint = points[3];
    p->releasePoints.assign(releases.begin(), releases.end());
    p->chickenBluePrefabObj = thrown[0];
    p->chickenRedPrefabObj = thrown[1];
    p->chickenGreenPrefabObj = thrown[2];
    p->chickenYellowPrefabObj = thrown[3];
    // The stick is the slot's control (AddPlayer puts it where the set-up hides an absent or bot
    // slot's control, so a bot's stick writes no keys over the bot's own), and a death dims it.
    if (engine::GameObject* stick = yard.kit.joysticks[i]) p->tankControlButton = stick;
    yard.players[i] = p;
    if constexpr (std::is_same_v<C, game::ChickenController>) gc.slots(game::Family::Chicken).players[i] = p;
    else gc.slots(game::Family::Basketball).players[i] = p;
    PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Second, slot), o);
    if (yard.kit.scoreLabels[i])
      PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Extra2, slot),
                 yard.kit.scoreLabels[i]->transform()->parent()->gameObject());
  }
  return yard;
}

template Yard OpenYard<game::ChickenController>(const YardOptions&);
template Yard OpenYard<game::BasketballController>(const YardOptions&);

Pitch OpenPitch(const PitchOptions& options) {
  Pitch pitch;
  static_cast<ArenaScene&>(pitch) = OpenArena(options.kit, game::SetupArray::SumoObjects);
  game::GameController& gc = *pitch.kit.controller;
  engine::Transform* root = pitch.root;
  Floor(root, options.floor);
  LookDown(pitch, options.floor);
  const engine::PhysicMaterialPtr skin = engine::PhysicMaterial::Create("soccerSkin", 0.0f, 0.1f);

  // The ball and its shadow.
  GameObject* ball = Object("soccerBall_", root, options.ballAt);
  ball->setLayer(kFallingLayer);
  auto* ballBody = ball->AddComponent<engine::Rigidbody>();
  ballBody->setMass(options.ballMass);
  ballBody->setDrag(options.ballDrag);
  auto* ballShape = ball->AddComponent<engine::SphereCollider>();
  ballShape->radius = options.ballRadius;
  ballShape->material = engine::PhysicMaterial::Create("ball", options.ballFriction, 0.5f);
  auto* ballC = ball->AddComponent<game::soccerBall>();
  ballC->GM = &gc;
  ballC->_ballShadow = Object("ballShadow", root, {options.ballAt.x, 0.864f, options.ballAt.z});
  pitch.ball = ball;

  // The goals just inside the end walls: east "redGoalTrigger" (Blue scores), west "blueGoalTrigger".
  const Vector3 c = options.floor.center;
  const float gx = options.floor.half.x - options.goalSize.x / 2;
  Volume("redGoalTrigger", root, c + Vector3{gx, options.goalSize.y / 2, 0.0f}, options.goalSize);
  Volume("blueGoalTrigger", root, c + Vector3{-gx, options.goalSize.y / 2, 0.0f}, options.goalSize);

  for (int slot = 1; slot <= 4; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    PlayerDesc place;
    place.prefix = "Soccer";
    place.slot = slot;
    place.parent = root;
    place.position = options.starts[i];
    // Blue and Green face east, Red and Yellow west.
    place.rotation = engine::Quaternion::Euler(0.0f, slot % 2 == 1 ? 90.0f : 270.0f, 0.0f);
    game::SoccerController* p = AddPlayer<game::SoccerController>(pitch.kit, place);
    if (!p) continue;
    UseStickAsControl(pitch.kit, slot);
    GameObject* o = p->gameObject();
    FitBody(o, options.playerDrag, skin);
    ring::RigCharacterLayer(*p);
    p->scoreSoccerWistleSound = engine::AudioClip("scoreSoccerWistleSound", 0.6f);
    p->scoreSoccerWistleEndSound = engine::AudioClip("scoreSoccerWistleEndSound", 0.8f);
    p->scoreGoalNetSound = engine::AudioClip("scoreGoalNetSound", 0.6f);
    p->soccerPlayerForceFactor = options.playerForce;
    p->ball_ = ball;
    p->thisCollider = Object("thisCollider_" + std::to_string(slot), root, options.starts[i] + Vector3{0.0f, 5.0f, 0.0f});
    gc.slots(game::Family::Soccer).players[i] = p;
    pitch.players[i] = p;
    PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Second, slot), o);
    if (pitch.kit.scoreLabels[i])
      PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Extra2, slot),
                 pitch.kit.scoreLabels[i]->transform()->parent()->gameObject());
  }
  return pitch;
}

}  // namespace scenes::chase
