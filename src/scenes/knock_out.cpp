// KnockOut: a ring crossed by rocks. The thrower on "RockThrower" sends a rock "Rock__" across
// the ring several times a second from the start of play; a struck player flies back along the
// rock's path. The last one in the ring wins. The players start close together in the middle;
// three bands of stop flags inside the edge catch the bots (whose release does not stop them) one
// short slide after another. The players' skin grips, so a charge carries its target along; they
// are held at their height clear of the floor, whose friction hardly tells beside their drag.
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/knock_out_rocks.h"
#include "scenes/sumo_arena_kit.h"

namespace {
constexpr float kSpin = 250.0f;  // degrees a second: a bot stopped at a flag turns well away
// Degrees the bots start turned by from facing Blue's place: their spin through the count-down
// (about 3.55 s to the first press of a hard bot) brings them round to face Blue.
constexpr float kTurnFromBlue = 175.0f;
}  // namespace

MINIGAME_SCENE(KnockOut) {
  scenes::ring::RingSceneOptions options;
  options.ring.radius = 10.0f;
  // Three bands of eight long flags: each band an octagon, which stops a bot as well as a rounder
  // band of many short flags does, at a fraction of the pairs the physics step must keep.
  options.ring.stopBands = {6.0f, 7.5f, 9.0f};
  options.ring.stopFlagsPerBand = 8;
  options.ring.solidFloor = false;  // the players are held at their height, the rocks fly level
  // A gripping skin: a bot that charges into a player carries it along instead of glancing off.
  // The hard bots press again almost at once after every stop, so they soon walk out; with a
  // slick skin they slid past an idle player first, and it won half the hard matches.
  options.skinFriction = 0.6f;
  scenes::ring::RingScene scene = scenes::ring::OpenRingScene(options);
  game::GameController& gc = *scene.kit.controller;
  engine::Transform* root = scene.root;

  // The rock: a heavy ball flying level at the players' height.
  engine::GameObject* rock = scenes::Object("RockTemplate", root, {0.0f, 1.0f, 0.0f});
  auto* rockBody = rock->AddComponent<engine::Rigidbody>();
  rockBody->setMass(3.0f);
  rockBody->setUseGravity(false);
  rockBody->setFreezeRotation(true);
  rockBody->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  rock->AddComponent<engine::SphereCollider>()->radius = 0.9f;
  rock->SetActive(false);
  engine::GameObject* thrower = scenes::Object("RockThrower", root);
  auto* rocks = thrower->AddComponent<game::KnockOutRocks>();
  rocks->GM = &gc;
  rocks->rockTemplate = rock;
  rocks->center = scene.ring.center;
  rocks->launchRadius = scene.ring.radius + 6.0f;
  rocks->minGap = 0.25f;  // a rock every quarter to three quarters of a second, over the middle
  rocks->maxGap = 0.75f;
  rocks->aimSpread = 5.0f;
  rocks->lifetime = 3.0f;  // long enough to cross the ring and leave it

  // Heavy drag: a push or a knock carries a player a short way, so that a bot released at a flag
  // comes to rest before the next band.
  scenes::ring::RingPlayer look;
  look.prefix = "KnockOut";
  look.angularDrag = 5.0f;
  look.stopSensorRadius = 1.0f;
  look.startRadius = 3.0f;
  look.drag = 9.0f;
  look.heldAboveFloor = true;  // beside a drag of 9 the floor's friction hardly tells
  for (int slot = 1; slot <= 4; ++slot) {
    game::KnockOutController* player = scenes::ring::AddRingPlayer<game::KnockOutController>(scene, look, slot);
    if (!player) continue;
    // No match setting reaches KnockOut: the scene's own push and spin.
    player->SumoForwardSpeed = 30.0f;
    player->SumoRotationSpeed = {0.0f, kSpin, 0.0f};
    if (slot > 1) scenes::ring::TurnFrom(*player->transform(), scene.ring.center, look.startRadius, kTurnFromBlue);
    gc.slots(game::Family::KnockOut).players[static_cast<std::size_t>(slot - 1)] = player;
  }
}
