// The openers of the chase and ball scenes: a walled floor with its arena volume "ColSphere", the
// character template and the players of one family on the minigame kit.
//
//   Yard (Chicken, Basketball): the catch-and-deliver players "<Game>_1".."_4" with their rigs
//   (the load they show, their slot's carry marker, the sounds), and per colour a scoring volume
//   "boatTrigger_<Colour>" under a parent of the scene's naming, its bots' aim point, a release
//   point and an inactive thrown template.
//   Pitch (Soccer, Hockey): the players "Soccer_1".."_4", the ball "soccerBall_" with its shadow,
//   the goals "redGoalTrigger" (Blue scores there) and "blueGoalTrigger".
//
// Index layout of SumoObjects (the set-up hides the absent slots' entries): the slot's control, its
// stick, at 2s-2 (so that it also goes with one human for the bots' slots), its player at 2s-1,
// its scoring volume at 7+s (the yard's) and its score plate at 11+s.
#pragma once

#include <array>
#include <string>

#include "minigames/chase/basketball_controller.h"
#include "minigames/chase/chicken_controller.h"
#include "minigames/chase/soccer_ball.h"
#include "minigames/chase/soccer_controller.h"
#include "platform/rigidbody.h"
#include "scenes/minigame_kit.h"
#include "scenes/player_kit.h"

namespace scenes::chase {

// The layers of these scenes: the loose chickens and balls, the soccer ball, the arena volume (it
// meets only the players' default layer, or none: see FloorLayout), the chickens' edge volumes
// (they meet only the loose chickens), the ground (it meets only the balls and the thrown props),
// the fences, and the thrown props, which meet only the ground, the fences and one another (the
// players run through them), and the scoring volumes, which meet only the players (a loose
// chicken or ball inside one does nothing, so the step pays nothing for the ones gathered in a
// pen).
// The players and the loose objects glide level above the ground (no gravity, height held), so
// each body pays only for the contacts it needs.
inline constexpr int kLooseLayer = 20;
inline constexpr int kFallingLayer = 21;
inline constexpr int kArenaLayer = 22;
inline constexpr int kEdgeLayer = 23;
inline constexpr int kGroundLayer = 24;
inline constexpr int kFenceLayer = 25;
inline constexpr int kThrownLayer = 26;
inline constexpr int kZoneLayer = 27;
// A body that glides level: no gravity, its height and turning held (it turns only by its
// steering's rotation moves).
void Glide(engine::Rigidbody& body);
// Sets which of these layers meet (once per scene build); the arena volume's layer meets the
// players' only when `arenaVolumeOn`.
void SetLayerRules(bool arenaVolumeOn);

// The walled floor every one of these scenes stands on: the ground, four walls "wallCollider_"
// round it and the arena volume "ColSphere" (a sphere reaching past the walls' corners).
struct FloorLayout {
  engine::Vector3 center;                  // the floor's top centre (world)
  engine::Vector2 half{40.0f, 30.0f};      // half extents along x and z
  float wallHeight = 4.0f;
  float friction = 0.6f;                   // the ground's
  // Whether the arena volume "ColSphere" meets the players. In a yard that no player can leave
  // (they glide at their height, far too slowly to pass a wall 2 thick) it stands in the scene but
  // meets no layer: it would meet every player every step, and its exit could never come.
  bool arenaVolumeOn = true;
};

struct YardOptions {
  MinigameKitOptions kit;
  FloorLayout floor;
  std::string prefix;                       // "Chicken", "Basketball"
  std::array<engine::Vector3, 4> starts{};  // the players' start positions (world)
  float startYaw = 0.0f;
  // Per colour: the scoring volume's parent (world), its name ("Pen_Blue", "BasketNet_Blue") and
  // the volume's place and size under it; the release point's place under it.
  std::array<engine::Vector3, 4> zonesAt{};
  std::string zonePrefix;
  engine::Vector3 zoneLocal;
  engine::Vector3 zoneSize{8.0f, 4.0f, 8.0f};
  bool markZones = false;  // a patch of the colour on the floor under each volume
  std::array<engine::Vector3, 4> releaseLocal{};
  float thrownMass = 1.0f;
  float thrownRadius = 0.6f;
  float playerForce = 40.0f;  // the stick's force (bots in Basketball set their own)
  float playerMass = 1.0f;
  float playerDrag = 4.0f;
};

struct Yard : ArenaScene {
  std::array<game::CarryChaseFields*, 4> players{};
  std::array<engine::GameObject*, 4> zones{};  // the scoring volumes
};

// Builds the floor and the yard's players of class C (ChickenController, BasketballController).
template <class C>
Yard OpenYard(const YardOptions& options);

// The floor of FloorLayout under `root`.
void Floor(engine::Transform* root, const FloorLayout& floor);

struct PitchOptions {
  MinigameKitOptions kit;
  FloorLayout floor;
  std::array<engine::Vector3, 4> starts{};
  engine::Vector3 ballAt{-57.3232f, 2.39f, -90.0f};  // the kick-off spot
  float ballRadius = 1.2f;
  float ballMass = 1.0f;
  float ballDrag = 0.3f;
  float ballFriction = 0.4f;
  engine::Vector3 goalSize{3.0f, 5.0f, 12.0f};  // the goal volumes inside each end wall
  float playerForce = 50.0f;
  float playerDrag = 4.0f;
};

struct Pitch : ArenaScene {
  std::array<game::SoccerController*, 4> players{};
  engine::GameObject* ball = nullptr;
};

// Blue plays from the west half toward "redGoalTrigger" at the east end; Red the other way.
Pitch OpenPitch(const PitchOptions& options);

}  // namespace scenes::chase
