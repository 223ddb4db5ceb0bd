// "BallGame": the two-a-side ball game's scene, menu and pitch together (opened by name only:
// `--scene BallGame`). The pitch runs along z: blue's goal at -z, red's at +z; play is kept in the
// y-z plane (the players' roots cannot move along x nor turn about y or z; walls hold the ball).
//
// Each ragdoll: the root body (the torso, with PlayerController2), the head and two legs as child
// bodies; the legs hang on character joints, the kicking leg's twist limits being the drive of the
// kick (blue kicks with the right leg, red with the left); the head hangs on a configurable joint
// with fixed limits. Every collider of a player carries the player's tag.
#include <string>

#include "ballgame/ads_manager.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/ball_start.h"
#include "ballgame/ball_table.h"
#include "ballgame/fps_display.h"
#include "ballgame/goal_script.h"
#include "ballgame/limb_sensors.h"
#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/missions.h"
#include "ballgame/player_ai.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/player_controller2.h"
#include "ballgame/power_ups.h"
#include "progression/gold_animation.h"
#include "progression/achievements.h"
#include "progression/level.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/joints.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/physics_solver.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "scenes/ball_game_menu_kit.h"
#include "scenes/builders.h"
#include "scenes/minigame_kit.h"
#include "core/player_slots.h"
#include "platform/ui_visual.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::ballgame::PlayerRow;

GameObject* StaticBox(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size,
                      const std::string& tag = "Untagged", bool trigger = false) {
  GameObject* o = scenes::Object(name, parent, at);
  o->setTag(tag);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return o;
}

engine::Rigidbody* Body(GameObject* o, float mass) {
  auto* rb = o->AddComponent<engine::Rigidbody>();
  rb->setMass(mass);
  rb->setDrag(0.05f);
  rb->setAngularDrag(0.5f);
  return rb;
}

GameObject* Capsule(const std::string& name, engine::Transform* parent, Vector3 at, float height, const char* tag) {
  GameObject* o = scenes::Object(name, parent, at);
  o->setTag(tag);
  auto* c = o->AddComponent<engine::CapsuleCollider>();
  c->radius = 0.11f;
  c->height = height;
  c->direction = 1;
  return o;
}

// One leg: a body hung at the hip with its upper and lower colliders.
GameObject* Leg(const PlayerRow& row, GameObject* root, const char* side, float x, bool kicking) {
  const std::string name = std::string(row.name) + "Leg_" + side;
  GameObject* leg = scenes::Object(name, root->transform(), {x, 0.6f, 0});
  leg->setTag(row.tag);
  Body(leg, 0.75f);
  Capsule(std::string(row.name) + "UpperLeg_" + side + "_jnt", leg->transform(), {0, -0.225f, 0}, 0.45f, row.tag);
  GameObject* foot =
      Capsule(std::string(row.name) + "LowerLeg_" + side + "_jnt", leg->transform(), {0, -0.675f, 0}, 0.45f, row.tag);
  if (kicking) {
    // The kicking foot is springy: a kick sends the ball off faster than the foot moves.
    static const auto kFoot = [] {
      auto m = std::make_shared<engine::PhysicMaterial>();
      m->name = "kickingFoot";
      m->bounciness = 1;
      return m;
    }();
    foot->GetComponent<engine::CapsuleCollider>()->material = kFoot;
  }
  auto* joint = leg->AddComponent<engine::CharacterJoint>();
  joint->connectedBody = root->GetComponent<engine::Rigidbody>();
  joint->anchor = {0, 0, 0};
  // Positive twist swings the foot toward the side's attack.
  joint->axis = row.side == game::ballgame::kBlue ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
  joint->lowTwistLimit.limit = kicking ? -5.0f : -8.0f;
  joint->highTwistLimit.limit = kicking ? 5.0f : 8.0f;
  // The leg swings only about the hip's axis: the two swing axes are locked (a locked axis costs
  // the solver one row a step, a range of even one degree two).
  joint->swing1Limit.limit = 0;
  joint->swing2Limit.limit = 0;
  auto* sensor = leg->AddComponent<game::CheckOnGorund>();
  sensor->isThisLeg = true;
  sensor->thisLegName = side;
  return leg;
}

GameObject* Ragdoll(const PlayerRow& row, engine::Transform* parent, engine::GameObject* ball,
                    engine::GameObject* shadows) {
  const bool blue = row.side == game::ballgame::kBlue;
  const float z = row.role == 1 ? 7.36f : 3.0f;
  GameObject* root = scenes::Object(row.name, parent, {0, 0.36f, blue ? -z : z});
  root->setTag(row.tag);
  engine::Rigidbody* rb = Body(root, 45.0f);
  rb->setConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
                     engine::RigidbodyConstraints::FreezeRotationZ);
  auto* torso = root->AddComponent<engine::BoxCollider>();
  torso->size = {0.5f, 0.8f, 0.35f};
  torso->center = {0, 1.0f, 0};
  auto* spine = root->AddComponent<game::CheckOnGorund>();
  spine->isThisSpine = true;

  // The head is a collider of the root's body (the size power-ups scale it).
  GameObject* head = scenes::Object("Head_jnt", root->transform(), {0, 1.7f, 0});
  head->setTag(row.tag);
  head->AddComponent<engine::SphereCollider>()->radius = 0.3f;
  auto* headSensor = head->AddComponent<game::CheckOnGorund>();
  headSensor->isThisHead = true;

  GameObject* right = Leg(row, root, "Right", 0.13f, blue);
  GameObject* left = Leg(row, root, "Left", -0.13f, !blue);

  scenes::Object("shadowReference", root->transform(), {0, 0, 0});
  GameObject* shadow = scenes::Object("playerShadow_", root->transform(), {0, 0.01f, 0});
  shadow->AddComponent<engine::MeshRenderer>();
  (void)shadows;

  auto* pc = root->AddComponent<game::PlayerController2>();
  pc->physicsParts_ = {right, head, left};
  pc->shooterLeg = blue ? right : left;
  pc->Top_ = ball;
  // Upright at rest, the centre of mass a little ahead of the hips toward the side's attack.
  pc->balanceUpLimits = {0, 90};
  pc->balanceDownLimits = {270, 360};
  pc->centerOffMass_ = {0, 0.9f, blue ? 0.05f : -0.05f};
  pc->tekmeYemeFactor = {0, 2500, 9000};
  pc->transformPower = {0, 0, 0.1f};
  pc->ziplama_factor = row.role == 1 ? 8800.0f : 7600.0f;
  pc->ziplama_factorGK_ = 4000;
  pc->legShootTime = 0.2f;
  pc->spammingBalanceForce = 1.5f;
  pc->balance_factor = -100;
  pc->shadowProjectorFollowVector = {0, 0, 0};
  return root;
}

// A ragdoll's two legs hang side by side across the pitch and never meet (the root turns only about
// x), so the pair is left out of the contact tests: each player's legs have a layer of their own
// that ignores itself, and still meet the other players, the ball and the pitch.
constexpr int kFirstLegLayer = 12;  // 12 to 15, one per player
void LegsOnLayer(GameObject* root, int layer) {
  for (engine::Transform* part : root->transform()->children()) {
    if (!part->gameObject()->GetComponent<engine::CharacterJoint>()) continue;
    part->gameObject()->setLayer(layer);
    for (engine::Transform* collider : part->children()) collider->gameObject()->setLayer(layer);
  }
  engine::IgnoreLayerCollision(layer, layer);
}

// The goal and out triggers and the pick-ups answer the ball alone, so they stand on a layer
// that meets only the ball's: players crossing them cost the contact tests nothing.
constexpr int kBallLayer = 16;
constexpr int kBallTriggerLayer = 17;
void MeetsOnlyTheBall(GameObject* trigger) { trigger->setLayer(kBallTriggerLayer); }
// A launch pad behind each goal, set in the floor of the out zone, throwing toward the pitch what
// it throws (the party game's soccer ball, grabbable objects); the ball game's own ball rolls over
// it on the floor, and the players' legs never meet it. Laid after every other body, so that the
// bodies of play keep their order in the physics.
void LaunchPads(engine::Transform* pitch) {
  constexpr int kPadLayer = 18;
  for (bool blue : {true, false}) {
    GameObject* pad = StaticBox(blue ? "launchPadBlue" : "launchPadRed", pitch, {0, -0.05f, blue ? -13.6f : 13.6f},
                                {1.2f, 0.1f, 1.6f});
    pad->AddComponent<game::shooterScript>()->rightSide = !blue;
    pad->setLayer(kPadLayer);
  }
  for (int layer : {kFirstLegLayer, kFirstLegLayer + 1, kFirstLegLayer + 2, kFirstLegLayer + 3, kBallLayer,
                    kBallTriggerLayer})
    engine::IgnoreLayerCollision(kPadLayer, layer);
}

GameObject* KickButton(const std::string& hold, const std::string& release, engine::Transform* parent,
                       game::PlayerButtonControls* controls, Vector3 at) {
  GameObject* o = scenes::Object(hold, parent, at);
  o->AddComponent<engine::BoxCollider>()->size = {200, 200, 1};
  o->AddComponent<engine::Sprite>()->spriteName = "kickButton";
  auto* trigger = o->AddComponent<engine::PressTrigger>();
  trigger->onPress.push_back({controls, hold, {}});
  trigger->onRelease.push_back({controls, release, {}});
  return o;
}

// The screen's widgets and buttons keep their box colliders for taps but never meet the pitch.
constexpr int kScreenLayer = 5;
void OnScreenLayer(engine::Transform* t) {
  t->gameObject()->setLayer(kScreenLayer);
  for (engine::Transform* child : t->children()) OnScreenLayer(child);
}

GameObject* Group(const std::string& name, engine::Transform* parent) {
  GameObject* g = scenes::Panel(name, parent, 0);
  g->SetActive(false);
  return g;
}

// A plain shape for an object that draws a stand-in: its look, size and colour.
void Look(GameObject* o, engine::VisualShape shape, Vector3 size, engine::Color colour = engine::Color::white()) {
  auto* v = o->AddComponent<engine::Visual>();
  v->shape = shape;
  v->size = size;
  v->color = colour;
  v->texture = o->name();
}

// What a window shows of the pitch: the ball, pick-ups and shadows in their own shapes, the
// walls that only hold the ball in play unseen, every other solid in the shape of its collider
// (the pitch white, the four players in their side's colour).
void DressPitch(GameObject* ball, GameObject* const (&players)[4], const std::vector<GameObject*>& pickUps) {
  for (const char* wall : {"SideWallLeft", "SideWallRight", "EndWallBlue", "EndWallRed"})
    if (GameObject* w = engine::Find(wall)) w->AddComponent<engine::MeshRenderer>()->setEnabled(false);
  Look(ball, engine::VisualShape::Sphere, Vector3::one());
  // The pick-ups are boxes in their kind's colour, unlike the white ball.
  for (GameObject* p : pickUps) {
    const game::ballgame::PickUpKind* kind = game::ballgame::PickUpByName(p->name());
    const std::string_view colour = kind ? kind->colour : "";
    Look(p, engine::VisualShape::Cube, Vector3::one() * 0.7f,
         colour == "yellow" ? engine::Color{1, 0.82f, 0.1f, 1}
         : colour == "red"  ? engine::Color{0.95f, 0.3f, 0.55f, 1}
                            : engine::Color{0.3f, 0.9f, 0.35f, 1});
    p->GetComponent<engine::Visual>()->texture.clear();
  }
  for (GameObject* shadow : {engine::Find("ballShadow")})
    if (shadow) Look(shadow, engine::VisualShape::Cylinder, {0.9f, 0.02f, 0.9f}, {0, 0, 0, 0.35f});
  for (GameObject* p : players)
    if (engine::Transform* shadow = p->transform()->Find("playerShadow_"))
      Look(shadow->gameObject(), engine::VisualShape::Cylinder, {0.7f, 0.02f, 0.7f}, {0, 0, 0, 0.35f});
  scenes::DressSolids();
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Color colour = game::PlayerColour(game::ballgame::Players()[i].side == game::ballgame::kBlue ? 0 : 1);
    std::vector<engine::Transform*> todo{players[i]->transform()};
    while (!todo.empty()) {
      engine::Transform* t = todo.back();
      todo.pop_back();
      if (t->name().rfind("playerShadow_", 0) == 0) continue;
      if (auto* v = t->gameObject()->GetComponent<engine::Visual>()) {
        v->color = colour;
        v->texture.clear();
      }
      for (engine::Transform* c : t->children()) todo.push_back(c);
    }
  }
}

// What a match or mission paid, centred at `at` under `parent`: the coin, the gold amount (the
// label `goldName`) and its unit, and the experience's picture, its amount (`xpName`) and its
// unit (hundredths of a level as "XP", or a share of a level); in one row, or the experience under
// the gold.
void RewardRow(engine::Transform* parent, Vector3 at, const std::string& goldName, const std::string& xpName,
               engine::Ref<GameObject>& gold, engine::Ref<GameObject>& xp, const char* xpUnit, bool stacked = false) {
  namespace look = ::scenes::ball_screen;
  const engine::Color coin{1, 0.85f, 0.25f, 1}, sky{0.45f, 0.82f, 1, 1};
  auto amount = [&](const std::string& name, Vector3 centre, const char* sprite, const char* unit, engine::Color colour) {
    scenes::SpriteObject(name + "Icon", parent, sprite, centre + Vector3{-62, 0, 0}, colour)
        ->GetComponent<engine::Sprite>()->size = {28, 28};
    look::Caption(name + "Unit", parent, unit, centre + Vector3{78, 0, 0}, 22)->GetComponent<engine::Label>()->color = colour;
    return look::Caption(name, parent, "", centre, 30);
  };
  gold = amount(goldName, at + (stacked ? Vector3{0, 20, 0} : Vector3{-105, 0, 0}), "coin", "GOLD", coin);
  xp = amount(xpName, at + (stacked ? Vector3{0, -20, 0} : Vector3{105, 0, 0}), "xp", xpUnit, sky);
}

}  // namespace

ENGINE_SCENE("BallGame", -1) {
  using namespace game;
  // ---- hosts ----
  GameObject* mainObj = scenes::Object("MainObj");
  auto* ms = mainObj->AddComponent<MainScript>();
  ms->_timeScale = 1.4f;
  ms->easeCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  ms->easeCurveOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  GameObject* depot = scenes::Object("PluginDeposu");
  auto* bot = depot->AddComponent<Player_AI>();
  auto* missions = depot->AddComponent<Missions>();
  depot->AddComponent<Achievements>();
  depot->AddComponent<Level>();
  depot->AddComponent<GoldAnimation>();
  auto* crowd = depot->AddComponent<crowdControl>();
  depot->AddComponent<adsManager>();
  (void)bot;

  GameObject* fxObj = scenes::Object("effectSource");
  fxObj->setTag("effectSource");
  fxObj->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* fx = fxObj->AddComponent<effectController>();
  fx->Click = {"Click", 0.1f};
  fx->Jump = {"Jump", 0.2f};
  fx->potayaCarpma = {"potayaCarpma", 0.3f};
  fx->bigwin = {"bigwin", 1.0f};
  fx->cspend = {"cspend", 0.3f};
  fx->kafaPunch = {"kafaPunch", 0.4f};
  fx->hakemDudukKisa = {"hakemDudukKisa", 0.5f};
  fx->hakemDudukMacSonu = {"hakemDudukMacSonu", 1.5f};
  fx->multiClick = {"multiClick", 0.2f};
  fx->popInst = {"popInst", 0.2f};
  fx->popTake = {"popTake", 0.2f};
  fx->punchs = {{"punch1", 0.3f}, {"punch2", 0.3f}, {"punch3", 0.3f}};
  fx->jumpDownSound = {"jumpDownSound", 0.2f};
  fx->swooshBacak1 = {"swooshBacak1", 0.2f};

  GameObject* ballFxObj = scenes::Object("effectSourceBall");
  ballFxObj->setTag("effectSourceBall");
  ballFxObj->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* ballFx = ballFxObj->AddComponent<effectControllerBall>();
  ballFx->ballSek1 = {"ballSek1", 0.2f};
  ballFx->ballSek2 = {"ballSek2", 0.2f};
  ballFx->ballSek3 = {"ballSek3", 0.2f};
  ballFx->ballShootSound = {"ballShootSound", 0.3f};
  ballFx->macBitti = {"macBitti", 1.0f};
  ballFx->potayaCarpma = {"potayaCarpma", 0.3f};
  ballFx->basket_ = {"basket_", 0.8f};
  ballFx->topDirek1 = {"topDirek1", 0.3f};
  ballFx->topYereCarma = {"topYereCarma", 0.2f};
  ballFx->m = ms;
  GameObject* music = scenes::Object("musicSource");
  music->AddComponent<engine::AudioSource>()->loop = true;

  // ---- pitch ----
  GameObject* pitch = scenes::Object("Pitch");
  GameObject* ground = StaticBox("Zemin", pitch->transform(), {0, -0.5f, 0}, {4, 1, 40}, "Ground");
  auto floor = std::make_shared<engine::PhysicMaterial>();
  floor->name = "pitchFloor";
  floor->bounciness = 1;
  ground->GetComponent<engine::BoxCollider>()->material = floor;
  StaticBox("SideWallLeft", pitch->transform(), {-0.75f, 10, 0}, {0.5f, 20, 40});
  StaticBox("SideWallRight", pitch->transform(), {0.75f, 10, 0}, {0.5f, 20, 40});
  StaticBox("EndWallBlue", pitch->transform(), {0, 10, -15}, {4, 20, 1});
  StaticBox("EndWallRed", pitch->transform(), {0, 10, 15}, {4, 20, 1});
  for (int side : {ballgame::kBlue, ballgame::kRed}) {
    const bool blue = side == ballgame::kBlue;
    const float s = blue ? -1.0f : 1.0f;  // the goal's end of the pitch
    GameObject* goal = scenes::Object(blue ? "Kale_Blue" : "Kale_Red", pitch->transform(),
                                      {0, 3.18f, blue ? -10.5f : 10.39f});
    goal->transform()->setLocalScale({4.34f, 5, blue ? 4.705307f : -4.705307f});
    StaticBox("kaleDirekUst", pitch->transform(), {0, 3.35f, s * 11.1f}, {1.2f, 0.2f, 1.4f}, "kaleDirekUst");
    StaticBox(blue ? "blueGoalBack" : "redkalebox", pitch->transform(), {0, 1.7f, s * 11.95f}, {1.2f, 3.4f, 0.3f});
    MeetsOnlyTheBall(StaticBox(blue ? "blueGoalTrigger" : "redGoalTrigger", pitch->transform(), {0, 1.6f, s * 11.2f},
                               {1.2f, 3.1f, 1.0f}, blue ? "blueGoalTrigger" : "redGoalTrigger", true));
    MeetsOnlyTheBall(StaticBox(blue ? "blueAutTrigger" : "redAutTrigger", pitch->transform(), {0, 12, s * 12.6f},
                               {1.2f, 16.9f, 4.0f}, blue ? "blueAutTrigger" : "redAutTrigger", true));
  }

  // ---- ball ----
  GameObject* ball = scenes::Object("SoccerBall", nullptr, {0.23f, 5.85f, -2});
  ball->setLayer(kBallLayer);
  for (int layer = 0; layer < 32; ++layer)
    if (layer != kBallLayer) engine::IgnoreLayerCollision(kBallTriggerLayer, layer);
  ball->transform()->setLocalScale({0.46f, 0.46f, 0.46f});
  engine::Rigidbody* ballBody = Body(ball, 1.55f);
  ballBody->setDrag(0.1f);
  ballBody->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  auto* ballCollider = ball->AddComponent<engine::SphereCollider>();
  ballCollider->radius = 0.5f;
  auto material = std::make_shared<engine::PhysicMaterial>();
  material->name = "ballMaterial";
  material->bounciness = 0.86f;
  material->dynamicFriction = material->staticFriction = 0.3f;
  // The ball's bounce is its own on the pitch's floor (which is fully elastic) and dies on
  // players and goal frames (which are not).
  material->bounceCombine = engine::PhysicMaterialCombine::Multiply;
  ballCollider->material = material;
  ball->AddComponent<engine::MeshRenderer>();
  auto* bs = ball->AddComponent<ballStart>();
  bs->pmat = material;
  bs->gkCritShootVector = {1, 1.05f, 1.05f};
  bs->strikerCritShootVector = {1, 1.1f, 1.2f};
  ball->AddComponent<goalScript>();
  auto* pu = ball->AddComponent<powerUps_>();
  GameObject* ballShadow = scenes::Object("ballShadow");
  ballShadow->AddComponent<engine::MeshRenderer>();
  bs->_ballShadow = ballShadow;
  ms->_Top = ball;

  // ---- players ----
  // Eight sweeps of the solver a step hold the legs on their hips and drive the kicks as well as
  // ten did, over the fixed seeds of the play tests.
  engine::SetSolverIterations(8);
  GameObject* team = scenes::Object("Players");
  GameObject* players[4];
  for (std::size_t i = 0; i < 4; ++i) {
    players[i] = Ragdoll(ballgame::Players()[i], team->transform(), ball, nullptr);
    LegsOnLayer(players[i], kFirstLegLayer + static_cast<int>(i));
  }
  bs->blue1 = players[0];
  bs->blue2 = players[1];
  bs->red1 = players[2];
  bs->red2 = players[3];

  // ---- pick-up templates ----
  GameObject* templates = scenes::Object("PowerUpTemplates");
  std::vector<GameObject*> pickUps;
  auto pickUp = [&](engine::Ref<GameObject> powerUps_::*field, const ballgame::PickUpKind& kind) {
    GameObject* o = scenes::Object(kind.name, templates->transform(), {0.2f, -20, 0});
    pickUps.push_back(o);
    auto* trigger = o->AddComponent<engine::SphereCollider>();
    trigger->radius = 0.45f;
    trigger->isTrigger = true;
    MeetsOnlyTheBall(o);
    o->AddComponent<engine::MeshRenderer>();
    o->AddComponent<powerUps_Taken>()->thisPowerUp = kind.colour;
    o->SetActive(false);
    pu->*field = o;
  };
  engine::Ref<GameObject> powerUps_::*fields[] = {
      &powerUps_::YELLOWpowerupballBiggerObj,    &powerUps_::YELLOWpowerupballSmallerObj,
      &powerUps_::REDpowerupPlayerJumpDecrease,  &powerUps_::REDpowerupPlayerOwnFreeze,
      &powerUps_::REDpowerupBasketOppDecrease,   &powerUps_::REDpowerupBasketOwnIncrease,
      &powerUps_::REDpowerupHeadOppIncrease,     &powerUps_::REDpowerupHeadOwnDecrease,
      &powerUps_::GREENpowerupPlayerJumpIncrease, &powerUps_::GREENpowerupPlayerOppFreeze,
      &powerUps_::GREENpowerupBasketOwnDecrease, &powerUps_::GREENpowerupBasketOppIncrease,
      &powerUps_::GREENpowerupHeadOwnIncrease,   &powerUps_::GREENpowerupHeadOppDecrease};
  for (std::size_t i = 0; i < std::size(fields); ++i) pickUp(fields[i], ballgame::PickUpKinds()[i]);
  // The two effects play once where they are copied; a copy goes when its particles have died.
  auto oneShot = [&](const char* name, float seconds, int burst) {
    GameObject* o = scenes::Object(name, templates->transform());
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.1f;
    ps->startLifetime = seconds;
    ps->burst = burst;
    ps->setEmissionRate(0);
    o->SetActive(false);
    return o;
  };
  ms->takenObj = oneShot("takenEffect", 0.8f, 16);
  ms->hitSmokeObj = oneShot("hitSmoke", 0.6f, 10);
  GameObject* rain = scenes::Object("rain", pitch->transform());
  rain->SetActive(false);
  GameObject* snow = scenes::Object("snow", pitch->transform());
  snow->SetActive(false);
  ms->rainObj = rain;
  ms->snowObj = snow;

  // ---- crowds ----
  GameObject* stands = scenes::Object("Stands");
  crowd->crowd1 = scenes::Object("crowd1", stands->transform(), {-7.6f, -12.22f, 14.9f});
  crowd->crowd1_1 = scenes::Object("crowd1_1", stands->transform(), {-8.490974f, -9.81f, 13.16f});
  crowd->crowd2 = scenes::Object("crowd2", stands->transform(), {-30.83f, -12.22f, 14.9f});
  crowd->crowd2_1 = scenes::Object("crowd2_1", stands->transform(), {-8.39214f, -9.8f, 13.14205f});
  // Two boards along the far side of the pitch, facing it, in their sides' halves.
  for (bool blue : {true, false}) {
    GameObject* banner = scenes::SpriteObject(blue ? "bannerBlue" : "bannerRed", stands->transform(),
                                              blue ? "bannerBlue" : "bannerRed", {-3, 1.5f, blue ? -6.0f : 6.0f},
                                              game::PlayerColour(blue ? 0 : 1));
    banner->transform()->setLocalEulerAngles({0, 90, 0});
    banner->GetComponent<engine::Sprite>()->size = {8, 2};
  }

  // ---- cameras (the active one is "Main Camera") ----
  GameObject* sounds = scenes::Object("soundSources");
  ms->soundSources_ = sounds;
  const char* camIds[3] = {"ChaseCam1", "inGameCam1", ""};
  engine::Ref<GameObject>* camFields[3] = {&ms->cam1_, &ms->cam2_, &ms->cam3_};
  for (int i = 0; i < 3; ++i) {
    GameObject* cam = scenes::Object("Main Camera", nullptr, {14.4f, 12.7f, -13.12f});
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    auto* fps = cam->AddComponent<FPSDisplay>();
    fps->camId = camIds[i];
    fps->soccerBall = ball;
    fps->soundSources_ = sounds;
    fps->blue1 = players[0];
    fps->red1 = players[2];
    if (i > 0) cam->SetActive(false);
    *camFields[i] = cam;
  }

  // ---- screen ----
  // Drawn in the order of the root's children: the match's HUD and kick buttons first, then the
  // menu, the screens and the prompts over them (each screen on its own plate), the gold counter
  // on top. Laid out 720 units high and within 470 units of the middle (see ball_screen).
  namespace look = ::scenes::ball_screen;
  GameObject* ui = scenes::Object("UI Root");
  ui->AddComponent<engine::UiRoot>()->scalingHeight = look::kDesignHeight;

  // The score bar at the top: each side's name beside its score.
  GameObject* hud = scenes::Object("HUD", ui->transform());
  scenes::SpriteObject("scoreBar", hud->transform(), "", {0, look::kTopBar, 0}, {0.04f, 0.07f, 0.13f, 0.85f})
      ->GetComponent<engine::Sprite>()->size = {500, 58};
  ms->blueScoreStatusLabel = {look::Caption("blueScore", hud->transform(), "0", {-40, look::kTopBar, 0}, 44)};
  ms->redScoreStatusLabel = {look::Caption("redScore", hud->transform(), "0", {40, look::kTopBar, 0}, 44)};
  ms->blueScoreStatusLabel[0]->GetComponent<engine::Label>()->color = game::PlayerColour(0);
  ms->redScoreStatusLabel[0]->GetComponent<engine::Label>()->color = game::PlayerColour(1);
  look::Caption("scoreDash", hud->transform(), "-", {0, look::kTopBar, 0}, 36);
  for (const char* side : {"playerinfo_Blue", "playerinfo_Red"}) {
    GameObject* name = look::Caption(side, hud->transform(), "", {side[11] == 'B' ? -160.0f : 160.0f, look::kTopBar, 0}, 24);
    scenes::Wrapped(name, {150, 40}, 24);
  }
  GameObject* pause = scenes::UiButton("stopFunction", hud->transform(), ms, "stopFunction", {-420, look::kTopBar, 0});
  look::Resize(pause, {90, 50});
  ms->backButtons = {pause};
  // The hint arrows stand over the players they point at: entries 0 and 1 over red's, 2 and 3
  // over blue's.
  const char* arrowOver[4] = {"RedPlayer1", "RedPlayer2", "BluePlayer1", "BluePlayer2"};
  for (int i = 0; i < 4; ++i) {
    GameObject* over = engine::Find(arrowOver[i]);
    GameObject* arrow = scenes::SpriteObject("arrowIcon" + std::to_string(i), over ? over->transform() : hud->transform(),
                                             "arrow", {0, 2.6f, 0}, {1, 0.85f, 0.1f, 1});
    arrow->GetComponent<engine::Sprite>()->size = {0.6f, 0.6f};
    arrow->SetActive(false);
    ms->arrowIcons.push_back(arrow);
  }
  GameObject* changeCam = scenes::UiButton("ChangeCam", hud->transform(), ms, "ChangeCam", {-420, 262, 0});
  look::Resize(changeCam, {90, 50});

  // The ten control groups; each kick button is named after its hold handler, blue's on the
  // left of the screen and red's on the right.
  GameObject* controls = scenes::Object("ControlButtonsPanel", ui->transform());
  auto* pbc = controls->AddComponent<PlayerButtonControls>();
  struct Kick {
    const char* hold;
    const char* release;
    float x;
  };
  struct GroupButtons {
    const char* group;
    std::vector<Kick> buttons;
  };
  constexpr float kOuter = 370, kInner = 165, kSingle = 330;
  const GroupButtons groups[10] = {
      {"onePlayer_oneButtonMode", {{"oneplayer_onebuttonmodeKickHold", "oneplayer_onebuttonmodeKickRelease", -kSingle}}},
      {"twoPlayers_oneButtonMode",
       {{"twoplayersBlue_onebuttonmodeKickHold", "twoplayersBlue_onebuttonmodeKickRelease", -kSingle},
        {"twoplayersRed_onebuttonmodeKickHold", "twoplayersRed_onebuttonmodeKickRelease", kSingle}}},
      {"onePlayer_twoButtonsMode",
       {{"oneplayerRed_twobuttonsmode1KickHold", "oneplayerRed_twobuttonsmode1KickRelease", -kOuter},
        {"oneplayerRed_twobuttonsmode2KickHold", "oneplayerRed_twobuttonsmode2KickRelease", -kInner}}},
      {"twoPlayers_twoButtonsMode",
       {{"twoplayersBlue_twobuttonsmode1KickHold", "twoplayersBlue_twobuttonsmode1KickRelease", -kOuter},
        {"twoplayersBlue_twobuttonsmode2KickHold", "twoplayersBlue_twobuttonsmode2KickRelease", -kInner},
        {"twoplayersRed_twobuttonsmode1KickHold", "twoplayersRed_twobuttonsmode1KickRelease", kInner},
        {"twoplayersRed_twobuttonsmode2KickHold", "twoplayersRed_twobuttonsmode2KickRelease", kOuter}}},
      {"penaltyMode_oneButtonMode", {}},
      {"multiplayer_RedoneButtonMode",
       {{"multiplayer_onebuttonRedmodeKickHold", "multiplayer_onebuttonRedmodeKickRelease", kSingle}}},
      {"multiplayer_RedtwoButtonsMode",
       {{"multiplayerRed_twobuttonsmode1KickHold", "multiplayerRed_twobuttonsmode1KickRelease", kInner},
        {"multiplayerRed_twobuttonsmode2KickHold", "multiplayerRed_twobuttonsmode2KickRelease", kOuter}}},
      {"multiplayer_BlueoneButtonMode",
       {{"multiplayer_onebuttonBluemodeKickHold", "multiplayer_onebuttonBluemodeKickRelease", -kSingle}}},
      {"multiplayer_BluetwoButtonsMode",
       {{"multiplayerBlue_twobuttonsmode1KickHold", "multiplayerBlue_twobuttonsmode1KickRelease", -kOuter},
        {"multiplayerBlue_twobuttonsmode2KickHold", "multiplayerBlue_twobuttonsmode2KickRelease", -kInner}}},
      {"cpuvscpuModeButtons", {}},
  };
  for (const GroupButtons& g : groups) {
    GameObject* group = Group(g.group, controls->transform());
    for (const Kick& k : g.buttons) {
      GameObject* button = KickButton(k.hold, k.release, group->transform(), pbc, {k.x, -255, 0});
      look::Resize(button, {180, 180});
      button->GetComponent<engine::Sprite>()->color = game::PlayerColour(k.x < 0 ? 0 : 1);
    }
    ms->controlButtons.push_back(group);
  }

  // Banners, each a picture that the goal sequences scale and slide.
  GameObject* goalPanel = scenes::Panel("GoalPanel", ui->transform(), 0);
  // The goal's banner pops up to its scale (taller than wide); its word stands upright in it.
  GameObject* goalSprite = scenes::SpriteObject("goalSprite", goalPanel->transform(), "blueGoal", {0, 60, 0});
  goalSprite->GetComponent<engine::Sprite>()->size = {520, 60};
  goalSprite->GetComponent<engine::Sprite>()->color = {1, 0.8f, 0.25f, 0.95f};
  goalSprite->transform()->setLocalScale({0, 0, 0});
  GameObject* goalWord = look::Caption("goalSpriteText", goalSprite->transform(), "GOAL!", {}, 72);
  goalWord->GetComponent<engine::Label>()->color = {0.08f, 0.08f, 0.14f, 1};
  goalWord->transform()->setLocalScale({1, 0.8481383f / 1.914153f, 1});
  goalPanel->SetActive(false);
  ms->GoalPanelObj = goalPanel;
  GameObject* autPanel = scenes::Panel("AutPanel", ui->transform(), 0);
  GameObject* autSprite = scenes::SpriteObject("autSprite", autPanel->transform(), "blueAut", {0, 60, 0});
  autSprite->GetComponent<engine::Sprite>()->size = {420, 110};
  autSprite->GetComponent<engine::Sprite>()->color = {0.85f, 0.88f, 0.95f, 0.95f};
  autSprite->transform()->setLocalScale({0, 0, 0});
  look::Caption("autSpriteText", autSprite->transform(), "OUT!", {}, 64)->GetComponent<engine::Label>()->color =
      {0.08f, 0.08f, 0.14f, 1};
  autPanel->SetActive(false);
  ms->AutPanelObj = autPanel;
  GameObject* replay = scenes::Object("replayPanel", ui->transform());
  GameObject* replaySign = scenes::SpriteObject("replayButton", replay->transform(), "replayButton", {1200, -250, 0});
  replaySign->GetComponent<engine::Sprite>()->size = {260, 70};
  ms->replayPanel = replay;

  // ---- the menu ----
  GameObject* menuPanel = scenes::Panel("MainMenuButtonsPanel", ui->transform(), 1);
  auto* menu = menuPanel->AddComponent<MainMenuScript>();
  menu->m = ms;
  ms->MainMenuButtonsPanel_ = menuPanel;
  // On its own plate (the match's HUD lies under it): the title and the quick matches' card in the
  // middle; the set-ups' and the modes' cards beside it (the menu's own kit lays those).
  look::Backdrop(menuPanel, {0.05f, 0.08f, 0.15f, 1});
  look::Caption("ballGameTitle", menuPanel->transform(), "TWO-A-SIDE BALL", {0, look::kMenuTitle, 0}, 44);
  look::MenuCard(menuPanel, "quickMatchCard", "QUICK MATCH", 1);
  const char* quick[] = {"onePlayergo", "twoPlayersgo", "cpuvscpuPlayersgo", "penaltyMode"};
  for (int r = 0; r < 4; ++r)
    look::Resize(scenes::UiButton(quick[r], menuPanel->transform(), menu, quick[r], {look::kCardX[1], look::kCardRow[r], 0}),
                 {look::kMenuControlWidth, look::kMenuControlHeight});
  look::Resize(scenes::UiButton("playerMissionMode", menuPanel->transform(), menu, "playerMissionMode",
                                {look::kCardX[2], look::kCardRow[0], 0}),
               {look::kMenuControlWidth, look::kMenuControlHeight});
  GameObject* settings = scenes::Panel("settingsPanel", ui->transform(), 1);
  ms->settingsPanel = settings;
  // The level display in the top bar: the level, the experience bar and its amount on a plate.
  GameObject* levelPanel = scenes::Panel("levelPanel", ui->transform(), 1);
  levelPanel->transform()->setLocalPosition({look::kLevelAt, look::kTopBar, 0});
  {
    engine::Transform* lp = levelPanel->transform();
    scenes::SpriteObject("levelPanelPlate", lp, "", {}, {0.04f, 0.07f, 0.13f, 0.85f})
        ->GetComponent<engine::Sprite>()->size = {224, 54};
    look::Caption("levelPanelCaption", lp, "LV", {-88, 0, 0}, 20)->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
    GameObject* number = look::Caption("levelText", lp, "1", {-56, 0, 0}, 30);
    GameObject* bar = scenes::Object("levelXpSlideObj", lp, {40, 9, 0});
    bar->AddComponent<engine::UiRect>()->sizeDelta = {130, 12};
    bar->AddComponent<engine::Image>()->color = {0.2f, 0.24f, 0.34f, 1};
    GameObject* fill = scenes::Object("levelXpSlideFill", bar->transform());
    fill->AddComponent<engine::UiRect>()->sizeDelta = {130, 12};
    auto* filled = fill->AddComponent<engine::Image>();
    filled->color = {0.35f, 0.8f, 1, 1};
    filled->imageType = engine::Image::Type::Filled;
    filled->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->foreground = filled;
    slider->interactable = false;  // it shows the experience; nobody drags it
    GameObject* xp = look::Caption("levelXpAmounth", lp, "0/100", {40, -12, 0}, 18);
    if (auto* level = depot->GetComponent<Level>()) {
      level->levelText = number->GetComponent<engine::Label>();
      level->levelXpAmounth = xp->GetComponent<engine::Label>();
      level->levelXpSlideObj = bar;
    }
  }
  // Where the experience of an award flies to: the level display.
  GameObject* level2 = scenes::Panel("levelPanel2", ui->transform(), 0);
  level2->transform()->setLocalPosition({look::kLevelAt, look::kTopBar, 0});

  // The end panel: the winner's banner and the two controls slide in from above.
  GameObject* endPanel = scenes::Panel("EndGamePanel", ui->transform(), 0);
  look::Backdrop(endPanel, look::PromptPlate());
  look::Card(endPanel, "EndGamePanelCard", {0, -30, 0}, {640, 560});
  for (int side = 0; side < 2; ++side) {
    GameObject* banner = scenes::SpriteObject(side == 0 ? "BlueWins" : "RedWins", endPanel->transform(),
                                              side == 0 ? "BlueWins" : "RedWins", {0, 700, 0}, game::PlayerColour(side));
    banner->GetComponent<engine::Sprite>()->size = {520, 130};
    look::Caption(side == 0 ? "BlueWinsCaption" : "RedWinsCaption", banner->transform(),
                side == 0 ? "BLUE WINS" : "RED WINS", {}, 56);
  }
  // The end panel's and the pause screen's buttons slide as the named holders; the control in
  // each is named after the operation it is bound to.
  auto holder = [](const char* name, engine::Transform* parent, Vector3 at, engine::Component* target,
                   const char* method) {
    GameObject* h = scenes::Object(name, parent, at);
    look::Resize(scenes::UiButton(method, h->transform(), target, method), {240, 80});
    return h;
  };
  holder("menuButtonEndGame", endPanel->transform(), {0, 764, 0}, ms, "whoWins_OutFunction");
  holder("rematchButtonEndGame", endPanel->transform(), {0, 664, 0}, ms, "rematchButtonFunction_EndGame");
  // What the match paid, in one row under the controls: the gold and the experience, each with
  // its picture and its unit.
  GameObject* goldXp = scenes::Object("goldXpEndGame", endPanel->transform(), {-57, 564, 0});
  RewardRow(goldXp->transform(), {57, 0, 0}, "golTextEndGame", "xpTextEndGame", ms->golTextEndGame, ms->xpTextEndGame,
            "XP");
  endPanel->SetActive(false);
  ms->endgamePanel = endPanel;

  // The pause screen: its three controls slide in from above; a mission's card below them.
  GameObject* inGame = scenes::Panel("InGamePanel", ui->transform(), 0);
  look::Backdrop(inGame, look::PromptPlate());
  look::Card(inGame, "InGamePanelCard", {0, 30, 0}, {400, 420});
  look::Caption("InGamePanelTitle", inGame->transform(), "PAUSED", {0, 190, 0}, 40);
  holder("resumeButton", inGame->transform(), {0, 537, 0}, ms, "contiuneFunction");
  holder("rematchButton", inGame->transform(), {0, 638, 0}, ms, "rematchButtonFunction_InGame");
  holder("menuButton", inGame->transform(), {0, 740, 0}, ms, "returnMenuinGame");
  GameObject* missionEx = scenes::Object("missionEx", inGame->transform(), {0, 250, 0});
  look::Caption("missionExLabel", missionEx->transform(), "", {0, -185, 0}, 26);
  ms->missionEx = missionEx;
  inGame->SetActive(false);
  ms->ingamePanel = inGame;

  // Prompts over the menu and the match: a dimmed view, a line of text, their controls.
  auto prompt = [&](const char* name, const char* text, float alpha) {
    GameObject* p = scenes::Panel(name, ui->transform(), alpha);
    look::Backdrop(p, look::PromptPlate());
    look::NoticeCard(p, look::Caption(std::string(name) + "Text", p->transform(), text, {0, 90, 0}, 34));
    p->SetActive(false);
    return p;
  };
  GameObject* quit = prompt("quitPanel", "Press Back again to quit", 0);
  look::Caption("quittimercounter", quit->transform(), "3", {0, 10, 0}, 56);
  scenes::UiButton("quitBackFunction", quit->transform(), ms, "quitBackFunction", {0, -80, 0});
  ms->quitPanelObj = quit;
  ms->areyousureexitPanelObj = prompt("areyousureexit", "Leave the online match? It counts as a loss.", 0);
  ms->tournamentSurePanel = prompt("tournamentSurePanel", "Leave the tournament?", 0);
  ms->missionSurePanel = prompt("missionSurePanel", "Leave the mission?", 0);
  scenes::UiButton("missionSureQuitCloseLEAVEGAME", ms->missionSurePanel->transform(), ms,
                   "missionSureQuitCloseLEAVEGAME", {-150, -60, 0});
  scenes::UiButton("missionSureQuitClose", ms->missionSurePanel->transform(), ms, "missionSureQuitClose", {150, -60, 0});
  ms->youcantrestartPanel = prompt("youcantrestartPanel", "A tournament match cannot be restarted.", 0);
  // The online menu's panel: the online screens stand on their own panels.
  GameObject* onlinePanel = scenes::Panel("OnlinePanel", ui->transform(), 0);
  onlinePanel->SetActive(false);
  ms->OnlinePanel = onlinePanel;
  prompt("insufficientGoldPanel", "Not enough gold. Win matches, missions and cups to earn more.", 0);

  // Coin flights: start and end points (entries 0 and 2 are used), the coins ending on the
  // gold counter.
  for (int i = 0; i < 3; ++i) {
    ms->goldBarAnimsBaslangic.push_back(scenes::Object("goldFrom" + std::to_string(i), ui->transform(), {0, 0, 0}));
    ms->goldBarAnimsBitis.push_back(
        scenes::Object("goldTo" + std::to_string(i), level2->transform(), {look::kGoldIcon - look::kLevelAt, 0, 0}));
  }
  scenes::Object("goldText", ui->transform(), {look::kGoldIcon, look::kTopBar, 0});
  look::Caption("goldLabel", ui->transform(), "0", {look::kGoldAmount, look::kTopBar, 0}, 30)
      ->GetComponent<engine::Label>()->color = {1, 0.85f, 0.2f, 1};

  // ---- missions screen ----
  GameObject* missionPanel = scenes::Panel("missionPanel", ui->transform(), 0);
  missionPanel->SetActive(false);
  look::Backdrop(missionPanel, look::ScreenPlate());
  GameObject* missionScreen = scenes::Object("missionScreen", missionPanel->transform());
  missions->ms = ms;
  missions->easeCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  missions->missionsConter = look::Caption("missionsConter", missionScreen->transform(), "", {0, -300, 0}, 28);
  missions->leftArrow = scenes::UiButton("MissionLeftArrow", missionScreen->transform(), missions, "MissionLeftArrow", {-430, 0, 0});
  missions->rightArrow = scenes::UiButton("MissionRightArrow", missionScreen->transform(), missions, "MissionRightArrow", {430, 0, 0});
  look::Resize(missions->leftArrow.get(), {70, 140});
  look::Resize(missions->rightArrow.get(), {70, 140});
  const char* slots[3] = {"Left", "Middle", "Right"};
  for (int i = 0; i < 3; ++i) {
    const std::string s = slots[i];
    // A card: its coloured face, the title and its shadow, the goal, the rewards, the play and
    // skip controls, the completed mark and tick, and the lock over all of it.
    GameObject* card = scenes::Object("mission" + s, missionScreen->transform(), {-270.0f + 270.0f * i, 10, 0});
    auto* cardBox = card->AddComponent<engine::BoxCollider>();  // a tap target only: drawn by its sprites
    cardBox->size = {240, 400, 1};
    cardBox->isTrigger = true;
    auto label = [&](const std::string& n, Vector3 at, int size) {
      return look::Caption(n, card->transform(), "", at, size);
    };
    GameObject* colour = scenes::SpriteObject("mission" + s + "Color", card->transform(), "card");
    colour->GetComponent<engine::Sprite>()->size = {240, 400};
    GameObject* name2 = label("mission" + s + "Name2", {2, 158, 0}, 32);
    name2->GetComponent<engine::Label>()->color = {0, 0, 0, 0.6f};
    GameObject* name = label("mission" + s + "Name", {0, 160, 0}, 32);
    look::ShadowTwin(name, name2);
    GameObject* explanation = label("mission" + s + "Explanation", {0, 60, 0}, 22);
    explanation->GetComponent<engine::Label>()->overflow = engine::LabelOverflow::ResizeHeight;
    explanation->GetComponent<engine::Label>()->size = {210, 120};
    GameObject* goldText = label("mission" + s + "GoldText", {-55, -35, 0}, 26);
    GameObject* xpText = label("mission" + s + "XpText", {55, -35, 0}, 26);
    label("mission" + s + "GoldCaption", {-55, -62, 0}, 16)->GetComponent<engine::Label>()->setText("GOLD");
    label("mission" + s + "XpCaption", {55, -62, 0}, 16)->GetComponent<engine::Label>()->setText("LEVEL");
    GameObject* play = scenes::UiButton("mission" + s + "PlayButton", card->transform(), missions, "MissionStart", {0, -105, 0});
    GameObject* skip = scenes::UiButton("mission" + s + "SkipButton", card->transform(), missions, "missionSkip", {0, -165, 0});
    look::Resize(play, {190, 56});
    look::Resize(skip, {190, 44});
    GameObject* done = scenes::SpriteObject("mission" + s + "Complated", card->transform(), "completed", {0, -130, 0});
    done->GetComponent<engine::Sprite>()->size = {190, 60};
    look::Caption("mission" + s + "ComplatedText", done->transform(), "COMPLETED", {}, 26);
    GameObject* tick = scenes::SpriteObject("tick" + std::to_string(i + 1), card->transform(), "tick", {88, 168, 0},
                                            {0.2f, 0.85f, 0.2f, 1});
    tick->GetComponent<engine::Sprite>()->size = {44, 44};
    // The lock lies over the whole card, its controls included (a panel of its own, drawn after
    // them), its word on it.
    GameObject* lock = scenes::SpriteObject("kilit" + s, card->transform(), "lock", {}, {0, 0, 0, 0.55f});
    lock->GetComponent<engine::Sprite>()->size = {240, 400};
    lock->AddComponent<engine::OpacityGroup>();
    GameObject* lockText =
        look::Caption(std::string(i == 0 ? "left" : i == 1 ? "middle" : "right") + "LockText", lock->transform(), "LOCKED",
                      {0, 8, 0}, 28);
    Missions& m = *missions;
    engine::Ref<GameObject>* fieldsOf[3][13] = {
        {&m.missionLeft, &m.missionLeftColor, &m.kilitLeft, &m.leftLockText, &m.missionLeftPlayButton,
         &m.missionLeftSkipButton, &m.missionLeftComplated, &m.tick1, &m.missionLeftExplanation, &m.missionLeftName,
         &m.missionLeftName2, &m.missionLeftGoldText, &m.missionLeftXpText},
        {&m.missionMiddle, &m.missionMiddleColor, &m.kilitMiddle, &m.middleLockText, &m.missionMiddlePlayButton,
         &m.missionMiddleSkipButton, &m.missionMiddleComplated, &m.tick2, &m.missionMiddleExplanation,
         &m.missionMiddleName, &m.missionMiddleName2, &m.missionMiddleGoldText, &m.missionMiddleXpText},
        {&m.missionRight, &m.missionRightColor, &m.kilitRight, &m.rightLockText, &m.missionRightPlayButton,
         &m.missionRightSkipButton, &m.missionRightComplated, &m.tick3, &m.missionRightExplanation,
         &m.missionRightName, &m.missionRightName2, &m.missionRightGoldText, &m.missionRightXpText}};
    GameObject* objects[13] = {card, colour, lock, lockText, play, skip, done, tick,
                               explanation, name, name2, goldText, xpText};
    for (int f = 0; f < 13; ++f) *fieldsOf[i][f] = objects[f];
  }
  GameObject* skipPanel = prompt("missionSkipPanel", "Skip this mission for gold? It pays no reward.", 0);
  scenes::UiButton("missionSkipSkip", skipPanel->transform(), missions, "missionSkipSkip", {-150, -60, 0});
  scenes::UiButton("missionCancel", skipPanel->transform(), missions, "missionCancel", {150, -60, 0});
  missions->missionSkipPanel = skipPanel;
  // The mission end panels: their parts slide in from above (Missions and MainScript move them).
  auto endMission = [&](const char* name, const char* header, const char* title) {
    GameObject* p = scenes::Panel(name, ui->transform(), 0);
    look::Backdrop(p, look::PromptPlate());
    look::Card(p, std::string(name) + "Card", {-20, -55, 0}, {760, 510});
    const bool won = std::string(name) == "EndMissionPanelSuccessful";
    GameObject* h = scenes::SpriteObject(header, p->transform(), "", {0, 667, 0},
                                         won ? engine::Color{0.16f, 0.6f, 0.32f, 1} : engine::Color{0.72f, 0.22f, 0.2f, 1});
    h->GetComponent<engine::Sprite>()->size = {560, 110};
    look::Caption(std::string(header) + "Text", h->transform(), title, {}, 48);
    return p;
  };
  auto endParts = [&](GameObject* panel, const std::string& tab, const std::string& desc, const std::string& suffix,
                      engine::Ref<GameObject>& tabField, engine::Ref<GameObject>& descField,
                      engine::Ref<GameObject>& goldField, engine::Ref<GameObject>& xpField, engine::Ref<GameObject>& textField) {
    tabField = scenes::Object(tab, panel->transform(), {-267, 564, 0});
    descField = scenes::SpriteObject(desc, panel->transform(), "missionDescription", {176, 662, 0});
    descField->GetComponent<engine::Sprite>()->size = {300, 220};
    RewardRow(tabField->transform(), {57, 0, 0}, "missionGoldText" + suffix, "missionXpText" + suffix, goldField, xpField,
              "LEVEL", true);
    textField = look::Caption("missionDescText" + suffix, descField->transform(), "", {}, 24);
    textField->GetComponent<engine::Label>()->overflow = engine::LabelOverflow::ResizeHeight;
    textField->GetComponent<engine::Label>()->size = {270, 200};
    textField->GetComponent<engine::Label>()->color = {0.05f, 0.05f, 0.1f, 1};
  };
  GameObject* suc = endMission("EndMissionPanelSuccessful", "missionSucHeader", "MISSION COMPLETE");
  missions->endMissionSucMenuButton =
      scenes::UiButton("endMissionSucMenuButton", suc->transform(), ms, "missionSuccessfullReturnMenuPanel", {-210, 764, 0});
  missions->endMissionSucMissionButton = scenes::UiButton("endMissionSucMissionButton", suc->transform(), ms,
                                                          "EndMissionPanelSuccessfulMissionMode", {-210, 664, 0});
  endParts(suc, "goldXpTab", "misDescBG", "Suc", missions->goldXpTabSuc, missions->misDescBGSuc,
           missions->missionGoldTextSuc, missions->missionXpTextSuc, missions->missionDescTextSuc);
  suc->SetActive(false);
  missions->EndMissionPanelSuccessful = suc;
  GameObject* unsuc = endMission("EndMissionPanelUnsuccessful", "missionUnsucHeader", "MISSION FAILED");
  missions->endMissionUnsucMenuButton = scenes::UiButton("endMissionUnsucMenuButton", unsuc->transform(), ms,
                                                         "missionUnsuccessfullReturnMenuPanel", {-210, 764, 0});
  missions->endMissionUnsucRematchButton = scenes::UiButton(
      "endMissionUnsucRematchButton", unsuc->transform(), ms, "missionUnsuccesfulRematchButtonFunction_EndGame", {-210, 664, 0});
  endParts(unsuc, "goldXpTabUnsuc", "misDescBGUnsuc", "Unsuc", missions->goldXpTabUnsuc, missions->misDescBGUnsuc,
           missions->missionGoldTextUnsuc, missions->missionXpTextUnsuc, missions->missionDescTextUnsuc);
  unsuc->SetActive(false);
  missions->EndMissionPanelUnsuccessful = unsuc;
  scenes::BallGameMenu(*ms, *menu, ui->transform(), menuPanel);
  // The notices and questions over every screen they may open on (the end screens, the cups,
  // the online screens), the quit prompt over them all, and the gold counter on top.
  for (const char* top : {"insufficientGoldPanel", "insuffGoldinFormPanel", "needAmateurPanel", "needSeniorPanel",
                          "clickLevelPanel", "clickGoldPanel", "youcantrestartPanel", "missionSkipPanel",
                          "missionSurePanel", "tournamentSurePanel", "areyousureexit", "levelGatePanels",
                          "networkErrorPanelObj", "firstnetworkErrorPanelObj", "ServerErrorOccurredObj",
                          "netProblemDetectedPanel", "MultiRematchRequestPanel", "tolvaneAds", "quitPanel"})
    if (engine::Transform* t = ui->transform()->Find(top)) t->SetSiblingIndex(static_cast<int>(ui->transform()->children().size()) - 1);
  // The gold counter is a panel of its own, drawn after every screen.
  GameObject* goldCounter = scenes::Panel("goldCounter", ui->transform(), 1);
  for (const char* part : {"goldCounterPlate", "goldSprite", "goldLabel"})
    if (engine::Transform* t = ui->transform()->Find(part)) t->SetParent(goldCounter->transform(), false);
  look::FitWidgetsToBoxes(ui->transform());
  look::WordControls(ui->transform());
  OnScreenLayer(ui->transform());
  for (int layer = 0; layer < 32; ++layer) engine::IgnoreLayerCollision(kScreenLayer, layer);

  static const char* kGoals[10] = {"Win the match",
                                   "Win conceding at most two goals",
                                   "Score one own goal",
                                   "Score three goals in a row",
                                   "Hit the red goal box after a blue touch",
                                   "Hit the red goal box before red scores twice",
                                   "Touch the ball twice in a row",
                                   "Score the first goal before the ball touches the ground",
                                   "Reach 10 goals first",
                                   "Reach 30 goals first"};
  for (int k = 1; k <= 51; ++k) {
    missions->missionDescriptions.push_back(k <= 10 ? kGoals[k - 1] : "Skip this mission");
    missions->missionGold.push_back(50 + 10 * k);
    missions->missionXp.push_back(0.25f);
    missions->missionSkipGold.push_back(100 + 20 * k);
  }
  LaunchPads(pitch->transform());
  DressPitch(ball, players, pickUps);
}
