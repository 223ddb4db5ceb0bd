// The opener every steal-family scene shares: the minigame kit (controls in SumoObjects), the root
// "Arena" with its floor and walls, the character template, and the four players "Steal_1" ..
// "Steal_4" with their StealController rigs (markers, the carried load, death effect, sounds), each
// with a delivery boat "boatTrigger_<Colour>" under a parent that also holds its score point. The
// scene then lays its own props (the bag, cars, counters...) and gives the bots their goals.
//
// Index layout of SumoObjects used here (the set-up hides the absent slots' entries): the slot's
// button at 2s-2 (from the kit), its player at 2s-1, its boat at 7+s and its score plate at 11+s.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "minigames/steal/steal_controller.h"
#include "scenes/minigame_kit.h"
#include "scenes/player_kit.h"

namespace scenes::steal_arena {

// The height of a lane-traffic set's spawn points: the cars ride just above the floor, low enough
// to meet the players (whose boxes glide 0.25 above it) but clear of the ground itself.
inline constexpr float kLaneLift = 0.3f;

struct StealArenaOptions {
  MinigameKitOptions kit;
  engine::Vector3 floorCenter;           // the floor's top centre, under the root
  engine::Vector2 floorHalf{50.0f, 50.0f};
  bool walls = true;                     // walls round the floor: nobody leaves the arena
  std::array<engine::Vector3, 4> starts{};  // the players' start positions (world)
  float startYaw = 180.0f;               // the players face this way at the start (180: toward -z)
  bool boats = true;                     // each slot's delivery trigger (else a home), with its score point
  std::array<engine::Vector3, 4> boatsAt{};  // the boats' parents (local to the group "Boats")
  engine::Vector3 boatSize{8.0f, 4.0f, 6.0f};
  bool boatTriggers = true;  // false: the boats are places only (no game rule of the type reads their triggers)
  float playerForce = 50.0f;             // the stick's force (the bots' routine sets its own)
  float drag = 4.0f;
  float mass = 1.0f;
};

struct StealArena : ArenaScene {
  std::array<game::StealController*, 4> players{};
  std::array<engine::GameObject*, 4> boats{};  // the boats' parents, or the slots' homes without boats
};

StealArena OpenStealArena(const StealArenaOptions& options);

// The open field of Seed and Tractor: the players in a row at its south edge, facing north, no boats.
StealArenaOptions OpenFieldOptions();
// Five rows of six sources named `name` on that field, tagged "seedSources_": trigger boxes of
// `size` centred at height `y`.
std::vector<engine::GameObject*> SourceRows(engine::Transform* root, const std::string& name, float y,
                                            engine::Vector3 size);

// A ZombieRun zombie "Zombie_<n>" (n 1..3) at `at`: its body, character and controller.
game::StealController* AddZombie(StealArena& arena, int n, engine::Vector3 at);

// Every bot's goal (`thisPlayer_TargetCash`) becomes `goal`.
void SetBotGoals(StealArena& arena, engine::GameObject* goal);

// A static box of `size` (a trigger when `trigger`), named `name`, centred at `at` under `parent`.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                          bool trigger = false);

// A moving trigger: a box sliding from `from` to `to` over `seconds` of game time, again and again.
// It carries no body: a moved trigger without one meets the players' bodies and no wall or floor.
engine::GameObject* Mover(const std::string& name, engine::Transform* parent, engine::Vector3 from, engine::Vector3 to,
                          engine::Vector3 size, float seconds);

}  // namespace scenes::steal_arena
