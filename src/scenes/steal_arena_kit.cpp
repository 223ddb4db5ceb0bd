/*
 * Lays a walled floor and puts four player slots on it, each with a controller, a home and a score
 * point, for scenes that then add their own props. OpenStealArena runs first, because it creates
 * the controller and root that the rest hangs from; the arena it returns carries the players and
 * homes by zero-based slot. Scenes pass that arena to AddZombie and SetBotGoals, and its root to
 * Block, Mover and SourceRows. Whatever the match set-up may have to hide for an absent slot is
 * entered in the controller's SumoObjects.
 */
#include "scenes/steal_arena_kit.h"

#include "core/player_slots.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/rigidbody.h"
#include "platform/tween_widget.h"
#include "scenes/arena_ground.h"
#include "scenes/builders.h"
#include "scenes/sumo_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::steal_arena {

using engine::GameObject;
using engine::Vector3;

engine::GameObject* Block(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, bool trigger) {
  GameObject* o = Object(name, parent, at);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return o;
}

// The ends are positions relative to `parent`, and `seconds` is the time for one crossing, after
// which Loop jumps back to `from`. Steal's cars cover 110 units in 5 s, so 22 units a second.
// Being a trigger, the mover passes through players instead of shoving them.
engine::GameObject* Mover(const std::string& name, engine::Transform* parent, Vector3 from, Vector3 to, Vector3 size,
                          float seconds) {
  GameObject* o = Block(name, parent, from, size, true);
  auto* slide = o->AddComponent<engine::TweenPosition>();
  slide->from = from;
  slide->to = to;
  slide->duration = seconds;
  slide->style = engine::WidgetTween::Style::Loop;
  // The slide follows the game's time scale, so a scale of zero halts it along with the physics.
  slide->ignoreTimeScale = false;
  return o;
}

namespace {

// Players and zombies keep their height and stay upright; their 2-high boxes ride a little above
// the floor, so they touch only walls, props and one another.
constexpr float kBodyLift = 1.25f;
// Rotation is frozen on all three axes, so a bump can push a body along x and z but cannot spin
// it.
constexpr engine::RigidbodyConstraints kGlide =
    engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;

// The rig of one player: the sumo-layer rig, the load it shows while carrying, its slot's carry
// marker, the lost-load and cash sounds.
void RigStealPlayer(game::StealController& c, int slot) {
  ring::RigCharacterLayer(c);
  engine::Transform* body = c.transform();
  GameObject* load = Object("MoneyBag", body, {0.0f, 2.5f, -0.8f});
  load->SetActive(false);
  c.thisMoneyBag = load;
  GameObject* marker = Object("scoreIndicator", body, {0.0f, 4.5f, 0.0f});
  marker->SetActive(false);
  constexpr engine::Ref<GameObject> game::StealController::*kMarkers[4] = {
      &game::StealController::blueScoreIndicator, &game::StealController::redScoreIndicator,
      &game::StealController::greenScoreIndicator, &game::StealController::yellowScoreIndicator};
  // `slot` counts from 1 here: slot 3 takes entry 2, the green field. The other three marker
  // fields are left alone.
  c.*kMarkers[slot - 1] = marker;
  c.cashSound = engine::AudioClip("cashSound", 0.6f);
  c.coinSpending = engine::AudioClip("coinSpending", 0.8f);
  c.takeWoodSound = engine::AudioClip("takeWoodSound", 0.4f);
  c.popSound = engine::AudioClip("popSound", 0.3f);
  c.fireIncreaseSound = engine::AudioClip("fireIncreaseSound", 0.8f);
  c.scoreSoccerWistleSound = engine::AudioClip("scoreSoccerWistleSound", 0.6f);
  c.scoreSoccerWistleEndSound = engine::AudioClip("scoreSoccerWistleEndSound", 0.8f);
  c.scoreGoalNetSound = engine::AudioClip("scoreGoalNetSound", 0.6f);
}

}  // namespace

StealArena OpenStealArena(const StealArenaOptions& options) {
  StealArena arena;
  // Only the base part of `arena` is filled here. It has to come first, since the controller and
  // root are read from it.
  static_cast<ArenaScene&>(arena) = OpenArena(options.kit, game::SetupArray::SumoObjects);
  game::GameController& gc = *arena.kit.controller;
  engine::Transform* root = arena.root;

  // The floor and its walls, and the camera over them.
  const Vector3 c = options.floorCenter;
  GroundOptions ground;
  ground.top = c;
  ground.half = options.floorHalf;
  ground.viewShare = 0.7f;
  LayGround(arena, ground);
  if (options.walls) arena::Border(root, c, options.floorHalf);
  const engine::PhysicMaterialPtr skin = engine::PhysicMaterial::Create("stealSkin", 0.0f, 0.1f);

  // Each slot's home: its boat with the delivery trigger, or (without boats) a plain place at its
  // start; either holds the slot's score point and is the slot's extra the set-up hides.
  GameObject* homes = Object(options.boats ? "Boats" : "Homes", root);
  // Arrays and ColourOfSlot count from 0, while the player and set-up helpers take the slot from
  // 1.
  for (int slot = 1; slot <= 4; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    const std::string colour(game::ColourOfSlot(slot - 1));
    PlayerDesc place;
    place.prefix = "Steal";
    place.slot = slot;
    place.parent = root;
    place.position = options.starts[i];
    place.rotation = engine::Quaternion::Euler(0.0f, options.startYaw, 0.0f);
    place.mass = options.mass;
    place.useGravity = false;  // the players glide just above the floor: no resting contact to solve
    game::StealController* p = AddPlayer<game::StealController>(arena.kit, place);
    // A slot without a player gets no home either, so its entries in `players` and `boats` stay
    // unfilled and callers test them before use.
    if (!p) continue;
    UseStickAsControl(arena.kit, slot);
    GameObject* o = p->gameObject();
    auto* box = o->GetComponent<engine::BoxCollider>();
    box->center = {0.0f, kBodyLift, 0.0f};
    box->material = skin;
    auto* body = o->GetComponent<engine::Rigidbody>();
    body->setDrag(options.drag);
    body->setConstraints(kGlide);
    RigStealPlayer(*p, slot);
    p->soccerPlayerForceFactor = options.playerForce;
    gc.slots(game::Family::Steal).players[i] = p;
    arena.players[i] = p;
    PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Second, slot), o);
    // The label's parent is entered, not the label, so the whole plate goes when the slot is
    // hidden.
    if (arena.kit.scoreLabels[i])
      PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Extra2, slot), arena.kit.scoreLabels[i]->transform()->parent()->gameObject());

    GameObject* home = options.boats ? Object("Boat_" + colour, homes->transform(), options.boatsAt[i])
                                     : Object("Home_" + colour, homes->transform(), options.starts[i]);
    // The trigger sits at the boat's origin as its child, so it follows when the boat is moved.
    if (options.boats && options.boatTriggers) Block("boatTrigger_" + colour, home->transform(), {}, options.boatSize, true);
    GameObject* point = Object(colour + "ScorePoint", home->transform());
    constexpr engine::Ref<GameObject> game::StealController::*kPoints[4] = {
        &game::StealController::blueScorePoint, &game::StealController::redScorePoint,
        &game::StealController::greenScorePoint, &game::StealController::yellowScorePoint};
    p->*kPoints[i] = point;
    // `boats` holds the plain homes too when the arena has no boats.
    arena.boats[i] = home;
    PutInArray(gc.SumoObjects, SlotArrayIndex(SlotRow::Extra1, slot), home);
  }
  return arena;
}

// A zombie shares the players' controller class but belongs to no slot: it is not entered in
// `arena.players`, so SetBotGoals does not reach it. `n` only makes the name.
game::StealController* AddZombie(StealArena& arena, int n, Vector3 at) {
  GameObject* o = Object("Zombie_" + std::to_string(n), arena.root, at);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->setDrag(4.0f);
  body->setUseGravity(false);
  body->setConstraints(kGlide);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = {2.0f, 2.0f, 2.0f};
  // With a height of 2, the box's underside is at 1.25 - 1 = 0.25 above the object's origin.
  box->center = {0.0f, kBodyLift, 0.0f};
  o->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* z = o->AddComponent<game::StealController>();
  z->GM = arena.kit.controller;
  z->zombieMode = true;
  z->m_Rigidbody = body;
  z->st = o->GetComponent<engine::AudioSource>();
  ring::RigCharacterLayer(*z);
  return z;
}

StealArenaOptions OpenFieldOptions() {
  StealArenaOptions options;
  options.floorHalf = {40.0f, 40.0f};
  options.boats = false;
  // The starts are 16 apart on z -32, and the first row of SourceRows is at z -16, so yaw 0 faces
  // the players toward the sources.
  options.starts = {Vector3{-24.0f, 0.0f, -32.0f}, Vector3{-8.0f, 0.0f, -32.0f}, Vector3{8.0f, 0.0f, -32.0f},
                    Vector3{24.0f, 0.0f, -32.0f}};
  options.startYaw = 0.0f;
  return options;
}

// Makes 30 triggers, row by row: x runs from -30 to 30 in steps of 12, z from -16 to 24 in steps
// of 10. `y` is the box's centre, so Seed's 0.5 with height 1 rests it on the floor.
std::vector<GameObject*> SourceRows(engine::Transform* root, const std::string& name, float y, Vector3 size) {
  std::vector<GameObject*> sources;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 6; ++col) {
      GameObject* source = Block(name, root, {-30.0f + 12.0f * col, y, -16.0f + 10.0f * row}, size, true);
      source->setTag("seedSources_");
      sources.push_back(source);
    }
  return sources;
}

// Overwrites the target of each player present, so a scene that wants separate targets sets them
// after this call, as Steal does.
void SetBotGoals(StealArena& arena, engine::GameObject* goal) {
  for (game::StealController* p : arena.players)
    if (p) p->thisPlayer_TargetCash = goal;
}

}  // namespace scenes::steal_arena
