// Chicken: twenty chickens roam a fenced yard; the players catch them and carry them to the pens
// "boatTrigger_<Colour>" in the four corners, one at a time, each point going to the pen's colour.
// The edge volumes along the fence push a chicken along it; a delivered chicken is thrown into its
// pen and stays there. The match ends when every chicken has been delivered, or on the clock.
//
// The yard is centred on the chickens' `middleVector` (-57.11, 2, -89.03): Blue's pen in the
// south-west corner (its chicken is thrown toward -x and -z), the others in the other corners
// (thrown toward +x and +z).
#include "scenes/ball_chase_kit.h"

#include "platform/animator.h"
#include "platform/rigidbody.h"
#include "scenes/builders.h"

namespace {

using engine::Vector3;
namespace ch = scenes::chase;

constexpr Vector3 kCentre{-57.11f, 0.0f, -89.03f};
constexpr float kHalfX = 40.0f, kHalfZ = 30.0f;
constexpr int kChickens = 20;

engine::GameObject* EdgeVolume(const std::string& name, engine::Transform* root, Vector3 at, Vector3 size) {
  engine::GameObject* o = scenes::Object(name, root, at);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = true;
  o->setLayer(ch::kEdgeLayer);
  return o;
}

void AddChicken(ch::Yard& yard, Vector3 at) {
  engine::GameObject* o = scenes::Object("Chicken_", yard.root, at);
  o->setTag("Chickens_");
  o->setLayer(ch::kLooseLayer);
  auto* body = o->AddComponent<engine::Rigidbody>();
  ch::Glide(*body);
  body->setMass(1.0f);
  body->setDrag(2.0f);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = {1.2f, 1.2f, 1.2f};
  box->center = {0.0f, 0.6f, 0.0f};
  auto* source = o->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  auto* animator = o->AddComponent<engine::Animator>();
  for (const char* pose : {"Walk", "Run", "Eat", "Turn Head"}) animator->SetBool(pose, false);
  auto* c = o->AddComponent<game::ChickenController>();
  c->isThisChicken = true;
  c->isThisChicken_IdleSound = true;
  c->GM = yard.kit.controller;
  c->m_Rigidbody = body;
  c->a = animator;
  c->st = source;
  c->chickenIdleSound = engine::AudioClip("chickenIdleSound", 0.9f);
  c->sumoHitSumo = engine::AudioClip("sumoHitSumo", 0.3f);
}

}  // namespace

MINIGAME_SCENE(Chicken) {
  ch::YardOptions options;
  options.kit.hint = true;
  options.kit.hintText = "Catch a chicken and bring it to your pen!";
  options.floor.center = kCentre;
  options.floor.half = {kHalfX, kHalfZ};
  options.floor.arenaVolumeOn = false;  // the walls hold every player in
  options.prefix = "Chicken";
  options.starts = {kCentre + Vector3{-6.0f, 0.0f, -6.0f}, kCentre + Vector3{6.0f, 0.0f, 6.0f},
                    kCentre + Vector3{-6.0f, 0.0f, 6.0f}, kCentre + Vector3{6.0f, 0.0f, -6.0f}};
  const float px = kHalfX - 6.0f, pz = kHalfZ - 6.0f;
  options.zonesAt = {kCentre + Vector3{-px, 0.0f, -pz}, kCentre + Vector3{px, 0.0f, pz},
                     kCentre + Vector3{-px, 0.0f, pz}, kCentre + Vector3{px, 0.0f, -pz}};
  options.zonePrefix = "Pen_";
  options.zoneLocal = {0.0f, 2.0f, 0.0f};
  // Small pens: chased and edge-pushed chickens gather in the corners, and a bot that catches one
  // inside another's pen scores for that pen; the corner itself lies outside the pen.
  options.zoneSize = {6.0f, 4.0f, 6.0f};
  options.markZones = true;
  // Blue's chicken flies toward -x and -z, the others' toward +x and +z: each release point
  // stands on the far side of its pen's middle.
  options.releaseLocal = {Vector3{3.0f, 0.0f, 3.0f}, Vector3{-3.0f, 0.0f, -3.0f}, Vector3{-3.0f, 0.0f, -3.0f},
                          Vector3{-3.0f, 0.0f, -3.0f}};
  options.thrownMass = 15.0f;
  options.playerForce = 40.0f;
  ch::Yard yard = ch::OpenYard<game::ChickenController>(options);

  // The edge volumes along the fence, and the chickens in rows about the middle.
  engine::Transform* root = yard.root;
  constexpr float kDepth = 3.0f;
  EdgeVolume("wallC_Trigger_Top", root, kCentre + Vector3{0.0f, 1.5f, kHalfZ - kDepth / 2}, {2 * kHalfX, 3.0f, kDepth});
  EdgeVolume("wallC_Trigger_Down", root, kCentre + Vector3{0.0f, 1.5f, -kHalfZ + kDepth / 2}, {2 * kHalfX, 3.0f, kDepth});
  EdgeVolume("wallC_Trigger_Right", root, kCentre + Vector3{kHalfX - kDepth / 2, 1.5f, 0.0f}, {kDepth, 3.0f, 2 * kHalfZ});
  EdgeVolume("wallC_Trigger_Left", root, kCentre + Vector3{-kHalfX + kDepth / 2, 1.5f, 0.0f}, {kDepth, 3.0f, 2 * kHalfZ});
  // The rows stand a little towards Red's corner: the bots' first chase (at the first chicken of
  // the list, the south-west one) then starts farther from Blue's pen.
  for (int k = 0; k < kChickens; ++k) {
    const int row = k / 5, col = k % 5;
    AddChicken(yard, kCentre + Vector3{-20.0f + 12.0f * col, 0.0f, -12.0f + 10.0f * row});
  }
}
