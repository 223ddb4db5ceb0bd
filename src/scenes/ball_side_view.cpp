// "BallSideView": the ball game seen from the side, on 2D physics, a developer scene that only
// `--scene BallSideView` opens. A floor "Zemin" (tag "Ground") with end walls; the ball "Top";
// four kicking ragdolls ("BluePlayer1", "BluePlayer2" on the right facing -x, "RedPlayer1",
// "RedPlayer2" on the left facing +x) with their ground sensors and head sensors; a punching ragdoll "Boxer" on a ring floor of
// its own (tag "ground"); the slowing zones "areaEffectorLeft" and "areaEffectorRight"; the pads
// "shooterLeft" and "shooterRight". Space kicks every kicking ragdoll and the right arrow punches;
// the one-sided bot Player_AI2 plays blue through the kick buttons on "ControlButtonsPanel", the
// scene's kick-off starting it once.
#include <string>

#include "ballgame/ball_sounds.h"
#include "ballgame/ball_table.h"
#include "ballgame/main_script.h"
#include "ballgame/player_ai2.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/side_view.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/physics2d.h"
#include "core/player_slots.h"
#include "platform/ui_visual.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Starts the side view's bot at the scene's kick-off, as the match core does for the match's bot.
class sideViewKickOff : public engine::Component {
  ENGINE_COMPONENT(sideViewKickOff)
 public:
  void Start() override {
    auto* bot = engine::FindComponent<game::Player_AI2>("PluginDeposu");
    if (!bot) {
      engine::log().error("BallSideView: no Player_AI2 on \"PluginDeposu\"");
      return;
    }
    bot->resetVariables();
    bot->StartCoroutine("startDelay", 10.0f);
  }
  static void Describe(engine::Describer<sideViewKickOff>&) {}
};
ENGINE_REGISTER_COMPONENT(sideViewKickOff);

// The plain shape a window shows for an object, tinted by its name.
void Look(GameObject* o, engine::VisualShape shape, Vector3 size) {
  auto* v = o->AddComponent<engine::Visual>();
  v->shape = shape;
  v->size = size;
  v->texture = o->name();
}

// A kicking ragdoll's shapes in its side's colour.
void Colour(GameObject* root, engine::Color c) {
  for (auto* v : root->GetComponentsInChildren<engine::Visual>()) {
    v->color = c;
    v->texture.clear();
  }
}

GameObject* Box(const std::string& name, engine::Transform* parent, Vector3 at, Vector2 size,
                const std::string& tag = "Untagged", bool trigger = false) {
  GameObject* o = scenes::Object(name, parent, at);
  o->setTag(tag);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->setSize(size);
  box->setIsTrigger(trigger);
  if (!trigger) Look(o, engine::VisualShape::Cube, {size.x, size.y, 0.3f});
  return o;
}

engine::Rigidbody2D* Body(GameObject* o, float mass) {
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->setMass(mass);
  rb->setAngularDrag(0.5f);
  return rb;
}

// A limb hung on `to` at `anchor` (in the limb's frame) by a hinge joint on the limb itself.
engine::HingeJoint2D* Hang(GameObject* limb, engine::Rigidbody2D* to, Vector2 anchor, float low, float high) {
  auto* hinge = limb->AddComponent<engine::HingeJoint2D>();
  hinge->connectedBody = to;
  hinge->anchor = anchor;
  hinge->setLimits({low, high});
  hinge->setUseLimits(true);
  return hinge;
}

// One kicking ragdoll: the body with PlayerController, legs hung at the hips (the kicking leg
// driven by its joint's motor), arms hung from the body's own joints, a head on a stiff joint, a
// ground sensor under each foot.
void Kicker(const game::ballgame::PlayerRow& row, float x, GameObject* ball) {
  const bool blue = row.side == game::ballgame::kBlue;
  GameObject* root = Box(row.name, nullptr, {x, 1.5f, 0}, {0.6f, 1.0f}, row.tag);
  engine::Rigidbody2D* body = Body(root, 3);
  GameObject* head = scenes::Object("Head", root->transform(), {0, 0.85f, 0});
  head->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
  Look(head, engine::VisualShape::Sphere, Vector3::one() * 0.6f);
  Body(head, 0.4f);
  Hang(head, body, {0, -0.3f}, -10, 10);
  head->AddComponent<game::HeadCollider>()->tag = "Ball";
  GameObject* kickLeg = nullptr;
  for (const auto& [name, dx] : {std::pair<const char*, float>{"LeftLeg", -0.15f}, {"RightLeg", 0.15f}}) {
    GameObject* leg = Box(name, root->transform(), {dx, -0.9f, 0}, {0.2f, 0.8f}, row.tag);
    Body(leg, 0.5f);
    // The kicking leg is the front one; a press turns it forward (clockwise for blue, who faces
    // -x), a release back until it stands straight.
    const bool kicking = std::string(name) == (blue ? "LeftLeg" : "RightLeg");
    const float low = kicking ? (blue ? -80.0f : -5.0f) : -15.0f;
    const float high = kicking ? (blue ? 5.0f : 80.0f) : 15.0f;
    engine::HingeJoint2D* hip = Hang(leg, body, {0, 0.4f}, low, high);
    if (kicking) {
      hip->setUseMotor(true);
      kickLeg = leg;
    }
  }
  for (const auto& [name, dx] : {std::pair<const char*, float>{"LeftArm", -0.4f}, {"RightArm", 0.4f}}) {
    GameObject* arm = Box(name, root->transform(), {dx, 0.15f, 0}, {0.15f, 0.6f}, row.tag);
    engine::Rigidbody2D* armBody = Body(arm, 0.2f);
    auto* shoulder = root->AddComponent<engine::HingeJoint2D>();
    shoulder->connectedBody = armBody;
    shoulder->anchor = {dx, 0.4f};
    shoulder->setLimits({-120, 120});
    shoulder->setUseLimits(true);
    shoulder->setUseMotor(row.role == 1);
  }
  for (const auto& [name, left] : {std::pair<const char*, bool>{"GroundCheckLeft", true}, {"GroundCheckRight", false}}) {
    GameObject* sensor = Box(name, root->transform(), {left ? -0.15f : 0.15f, -1.35f, 0}, {0.3f, 0.2f}, "Untagged", true);
    sensor->AddComponent<game::GroundCheck>()->isLeft = left;
  }
  auto* pc = root->AddComponent<game::PlayerController>();
  pc->ziplama_factor = row.role == 1 ? 1200.0f : 1400.0f;
  pc->tekmebacak = kickLeg;
  Colour(root, game::PlayerColour(blue ? 0 : 1));
  (void)ball;
}

// The punching ragdoll: arms of two parts each, a head with its mouth, two legs whose ground
// sensors watch the ring floor.
void Boxer(float x) {
  GameObject* root = Box("Boxer", nullptr, {x, 1.5f, 0}, {0.6f, 1.0f});
  engine::Rigidbody2D* body = Body(root, 3);
  GameObject* head = scenes::Object("Head", root->transform(), {0, 0.85f, 0});
  head->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
  Look(head, engine::VisualShape::Sphere, Vector3::one() * 0.6f);
  engine::Rigidbody2D* headBody = Body(head, 0.4f);
  Hang(head, body, {0, -0.3f}, -10, 10);
  (void)headBody;
  GameObject* mouth = scenes::Object("Mouth", head->transform(), {0.15f, -0.1f, 0});
  mouth->AddComponent<engine::Sprite>()->spriteName = "mouthClosed";
  for (const auto& [name, dx] : {std::pair<const char*, float>{"LeftArm", -0.4f}, {"RightArm", 0.4f}}) {
    GameObject* upper = Box(name, root->transform(), {dx, 0.2f, 0}, {0.15f, 0.4f});
    engine::Rigidbody2D* upperBody = Body(upper, 0.2f);
    Hang(upper, body, {0, 0.2f}, -150, 150);
    GameObject* lower = Box("Leg1", upper->transform(), {0, -0.4f, 0}, {0.12f, 0.4f});
    Body(lower, 0.15f);
    Hang(lower, upperBody, {0, 0.2f}, -150, 0);
  }
  for (const auto& [name, dx, left] :
       {std::tuple<const char*, float, bool>{"LeftFoot", -0.15f, true}, {"RightFoot", 0.15f, false}}) {
    GameObject* leg = Box(name, root->transform(), {dx, -0.9f, 0}, {0.2f, 0.8f});
    Body(leg, 0.5f);
    Hang(leg, body, {0, 0.4f}, -20, 20);
    leg->AddComponent<game::LegGraundCheck>()->LeftOrLeg = left;
  }
  auto* ps = root->AddComponent<game::PlayerScript>();
  ps->mouths = {"mouthOpen", "mouthClosed", "mouthShout"};
}

}  // namespace

ENGINE_SCENE("BallSideView", -1) {
  using namespace game;
  GameObject* camera = scenes::Object("Main Camera", nullptr, {3, 4, -10});
  camera->setTag("MainCamera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 9;

  // The match core carries only the bot's mode here (a bot plays); it is switched off, so it sets
  // nothing up.
  GameObject* mainObj = scenes::Object("MainObj");
  auto* ms = mainObj->AddComponent<MainScript>();
  ms->cpuMode = true;
  ms->setEnabled(false);
  GameObject* depot = scenes::Object("PluginDeposu");
  depot->AddComponent<Player_AI2>();
  scenes::Object("ControlButtonsPanel")->AddComponent<PlayerButtonControls>();

  GameObject* fxObj = scenes::Object("effectSource");
  fxObj->setTag("effectSource");
  fxObj->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* fx = fxObj->AddComponent<effectController>();
  fx->Jump = {"Jump", 0.2f};
  fx->potayaCarpma = {"potayaCarpma", 0.3f};

  Box("Zemin", nullptr, {0, -0.5f, 0}, {26, 1}, "Ground");
  Box("ringFloor", nullptr, {17, -0.5f, 0}, {6, 1}, "ground");
  Box("EndWallLeft", nullptr, {-13.5f, 6, 0}, {1, 14});
  Box("EndWallRight", nullptr, {20.5f, 6, 0}, {1, 14});
  Box("ringRope", nullptr, {13.5f, 1.5f, 0}, {1, 3});

  GameObject* ball = scenes::Object("Top", nullptr, {0, 5, 0});
  ball->setTag("Ball");
  ball->AddComponent<engine::CircleCollider2D>()->setRadius(0.35f);
  Look(ball, engine::VisualShape::Sphere, Vector3::one() * 0.7f);
  engine::Rigidbody2D* ballBody = Body(ball, 0.5f);
  ballBody->setDrag(0.1f);

  const auto& players = ballgame::Players();
  const float xs[4] = {8, 3, -8, -3};
  for (std::size_t i = 0; i < players.size(); ++i) Kicker(players[i], xs[i], ball);
  Boxer(17);

  for (const auto& [name, x] : {std::pair<const char*, float>{"areaEffectorLeft", -6}, {"areaEffectorRight", 6}}) {
    GameObject* zone = Box(name, nullptr, {x, 5, 0}, {2, 6}, "Untagged", true);
    zone->AddComponent<areaEffector>();
  }
  for (const auto& [name, x] : {std::pair<const char*, float>{"shooterLeft", -12.2f}, {"shooterRight", 12.2f}}) {
    GameObject* pad = Box(name, nullptr, {x, 0.1f, 0}, {1.2f, 0.2f});
    scenes::Object("New Sprite", pad->transform())->AddComponent<engine::Sprite>()->spriteName = "padLight";
    pad->AddComponent<shooterShoot>();
  }
  scenes::Object("kickOff")->AddComponent<sideViewKickOff>();
}
