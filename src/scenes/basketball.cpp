// Basketball: twelve loose balls lie on a court; the players pick them up and score them in the
// zones "boatTrigger_<Colour>" under the four nets "BasketNet_<Colour>" along the north line, one
// at a time, each point going to the zone's colour. A scored ball rises from the zone's release
// point and is gone 3 s later. The match ends when every ball has been scored, or on the clock.
//
// The nets stand at z -60.7 (the match set-up moves them and the players closer together for
// three players); the players start at z -77.1 below their nets.
#include "scenes/ball_chase_kit.h"

#include "platform/rigidbody.h"
#include "scenes/builders.h"

namespace {

using engine::Vector3;
namespace ch = scenes::chase;

constexpr Vector3 kCentre{-57.0f, 0.0f, -78.0f};
constexpr float kNetZ = -60.7f, kNetY = -3.3f, kStartZ = -77.1f, kStartY = 0.6499996f;
constexpr float kNetX[4] = {-64.4f, -49.0f, -79.8f, -33.6f};  // Blue, Red, Green, Yellow
constexpr int kBalls = 12;

void AddBall(ch::Yard& yard, Vector3 at) {
  engine::GameObject* o = scenes::Object("BasketballBalls_", yard.root, at);
  o->setTag("BasketballBalls_");
  o->setLayer(ch::kLooseLayer);
  auto* body = o->AddComponent<engine::Rigidbody>();
  ch::Glide(*body);
  body->setMass(0.5f);
  body->setDrag(1.0f);
  o->AddComponent<engine::SphereCollider>()->radius = 0.6f;
  auto* c = o->AddComponent<game::BasketballController>();
  c->isThisChicken = true;
  c->GM = yard.kit.controller;
}

}  // namespace

MINIGAME_SCENE(Basketball) {
  ch::YardOptions options;
  options.kit.hint = true;
  options.kit.hintText = "Grab a ball and score it in your basket!";
  options.floor.center = kCentre;
  options.floor.half = {36.0f, 24.0f};
  options.floor.arenaVolumeOn = false;  // the walls hold every player in
  options.prefix = "Basketball";
  for (int i = 0; i < 4; ++i) {
    options.starts[static_cast<std::size_t>(i)] = {kNetX[i], kStartY, kStartZ};
    options.zonesAt[static_cast<std::size_t>(i)] = {kNetX[i], kNetY, kNetZ};
    options.releaseLocal[static_cast<std::size_t>(i)] = {0.0f, 7.3f, 0.0f};
  }
  options.zonePrefix = "BasketNet_";
  options.zoneLocal = {0.0f, 4.3f, 0.0f};
  options.zoneSize = {7.0f, 4.0f, 7.0f};
  options.markZones = true;
  options.thrownMass = 0.5f;
  options.playerForce = 500.0f;  // as the bots' normal force
  options.playerMass = 10.0f;
  ch::Yard yard = ch::OpenYard<game::BasketballController>(options);
  for (game::CarryChaseFields* p : yard.players) {
    auto* b = static_cast<game::BasketballController*>(p);
    if (!b) continue;
    b->basketballerShootSound = engine::AudioClip("basketballerShootSound", 0.7f);
    b->basketScoreSumo = engine::AudioClip("basketScoreSumo", 0.8f);
    b->basketballerGrabBallSound = engine::AudioClip("basketballerGrabBallSound", 0.3f);
  }
  for (int k = 0; k < kBalls; ++k) {
    const int row = k / 4, col = k % 4;
    AddBall(yard, {-84.0f + 18.0f * col + 4.0f * row, 0.6f, -98.0f + 9.0f * row});
  }
}
