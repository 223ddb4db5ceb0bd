// Arena builders shared by the ring scenes (Sumos, KnockOut, RunAway): the round ring on its
// floor with the trigger "ColSphere" that a player must not leave, the bots' stop flags, and the rig of a sumo-layer player (its markers, its death effect and its
// sounds).
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "scenes/dressing_kit.h"
#include "scenes/minigame_kit.h"
#include "scenes/player_kit.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::ring {

struct RingLayout {
  engine::Vector3 center;
  float radius = 14.0f;         // the ring's trigger sphere, centred on the floor
  float floorHalf = 30.0f;      // the floor beyond the ring (a player who leaves it stays in view)
  // A floor the players stand on; false: a picture of it only, for a ring whose players are all
  // held at their height (RingPlayer::heldAboveFloor) and whose rocks fly level, where nothing
  // ever meets the floor and a solid one is only one more object for the physics step to sort.
  bool solidFloor = true;
  // The bots' stop flags: thin "SumoAIStopFlag" boxes edge to edge round circles inside the ring
  // (no circle: none), each circle a band `stopBandDepth` deep whose inner edge is at the radius.
  std::vector<float> stopBands{11.0f, 13.5f};
  int stopFlagsPerBand = 32;
  float stopBandDepth = 0.5f;
};

// The layer of the stop flags and of the players' stop sensors, which meet nothing else: a
// player's round sensor (not its box, whose reach changes as it spins) tells when it reaches a flag.
inline constexpr int kStopFlagLayer = 8;

// The floor "ground" (solid, or its picture: the same plain box without a collider), the ring
// trigger "ColSphere" and the stop flags under `parent`. Returns the ring.
engine::GameObject* Ring(engine::Transform* parent, const RingLayout& layout);

// A character template "DummySumoObject" shared by the players of a scene: the character rig
// (CharacterRig) with an animator with "Speed_f" 0 and "Death_b" false, inactive.
engine::GameObject* CharacterTemplate(engine::Transform* parent);

// The slot's place on a circle of `radius` about `center` (turned by `turn` degrees), and the
// rotation facing the centre.
engine::Vector3 StartOnCircle(engine::Vector3 center, float radius, int slot, float turn = 0.0f);
engine::Quaternion FacingCenter(engine::Vector3 from, engine::Vector3 center);
// Turns a player `degrees` about the vertical from facing Blue's place on the start circle (so
// that a bot's spin up to its first push brings it round toward Blue).
void TurnFrom(engine::Transform& player, engine::Vector3 center, float startRadius, float degrees);

// The rig of one sumo-layer player: its own character template "SumoGuy" (PlayerTemplate, which
// the controller copies into the visible character at its start, carrying what the outfits and
// hats hung on it), marker "arrowIndicator" (and shadow marker "shadowIndicator" where the class
// has one), death effect and sounds.
template <class C>
void RigCharacterLayer(C& c) {
  engine::Transform* body = c.transform();
  c.DummySumoObject = PlayerTemplate(body);
  c.arrowIndicatorObj = Object("arrowIndicator", body, {0.0f, 3.5f, 0.0f});
  if constexpr (requires { c.shadowIndicatorObj; })
    c.shadowIndicatorObj = Object("shadowIndicator", body, {0.0f, 0.05f, 0.0f});
  c.deathParticleFX = arena::Effect("deathParticleFX", body, {0.0f, 1.0f, 0.0f}, 24, 0.0f);
  c.sumoHitSumo = engine::AudioClip("sumoHitSumo", 0.3f);
  c.sumoWalkSound = engine::AudioClip("sumoWalkSound", 0.4f);
  c.scoreSumoSound = engine::AudioClip("scoreSumoSound", 0.8f);
  c.hitHurtSound = engine::AudioClip("hitHurtSound", 0.6f);
}

// The opening every ring scene shares: the minigame kit (controls in SumoObjects), the root
// "Arena" with the ring, the camera looking down on the ring, and the
// players' skin (by default slick: they slide off one another instead of locking into a shoving
// knot).
struct RingSceneOptions {
  MinigameKitOptions kit;  // its controls go into the arrays of the opener
  RingLayout ring;
  float skinFriction = 0.0f;  // of "sumoSkin"
};

struct RingScene : ArenaScene {
  RingLayout ring;
  engine::PhysicMaterialPtr skin;  // "sumoSkin"
};

RingScene OpenRingScene(const RingSceneOptions& options);

// One ring player: "<prefix>_<slot>" on the start circle facing the middle, its 2 m box standing on
// the floor in the slick skin, its body dragged and turned only by its own spin, its sumo-layer rig,
// and its object in the SumoObjects row of the slot.
struct RingPlayer {
  std::string prefix;
  float startRadius = 6.0f;
  float drag = 4.0f;
  float angularDrag = 0.0f;  // 0: the body's own
  float stopSensorRadius = 0.0f;  // the round "stopSensor" on the flags' layer (0: none)
  float startTurn = 0.0f;         // degrees the start circle's places are turned by
  // The body is held at its height (no gravity, height frozen) with its box just clear of the
  // floor, so the step has no floor contacts to find and solve. For heavily dragged players, whose
  // floor friction is small beside their drag; a slick, lightly dragged player needs the floor.
  bool heldAboveFloor = false;
};

// How far a held player's box stands clear of the floor: beyond both boxes' margins and the
// contact threshold, so that the two never even pair.
inline constexpr float kHeldClearance = 0.15f;

void FitRingBody(RingScene& scene, const RingPlayer& p, engine::GameObject* o, int slot);

template <class C>
C* AddRingPlayer(RingScene& scene, const RingPlayer& p, int slot) {
  PlayerDesc place;
  place.prefix = p.prefix;
  place.slot = slot;
  place.parent = scene.root;
  place.position = StartOnCircle(scene.ring.center, p.startRadius, slot, p.startTurn);
  place.rotation = FacingCenter(place.position, scene.ring.center);
  place.colliderSize = {2.0f, 2.0f, 2.0f};
  C* player = AddPlayer<C>(scene.kit, place);
  if (!player) return nullptr;
  FitRingBody(scene, p, player->gameObject(), slot);
  RigCharacterLayer(*player);
  return player;
}

}  // namespace scenes::ring
