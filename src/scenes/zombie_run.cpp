// ZombieRun: three zombies "Zombie_1" .. "Zombie_3" chase the players round a walled yard; a player
// a zombie touches is out for the rest of the match, and the last one not caught wins. The bots
// flee to one of the five points "ai_CertainPoint_*" at a time, each bot after a goal object of its
// own that its flee routine moves (at first each to a corner of its own); the yard's lamps flicker.
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(ZombieRun) {
  sa::StealArenaOptions options;
  options.floorHalf = {60.0f, 60.0f};
  options.boats = false;
  options.starts = {Vector3{-10.0f, 0.0f, -10.0f}, Vector3{10.0f, 0.0f, -10.0f}, Vector3{-10.0f, 0.0f, 10.0f},
                    Vector3{10.0f, 0.0f, 10.0f}};
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;

  const Vector3 points[5] = {{-50.0f, 0.0f, 50.0f}, {-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 50.0f},
                             {50.0f, 0.0f, -50.0f}, {0.0f, 0.0f, 0.0f}};
  for (std::size_t i = 0; i < game::steal::kFleePoints.size(); ++i)
    scenes::Object(std::string(game::steal::kFleePoints[i]), root, points[i]);
  for (std::size_t i = 1; i < arena.players.size(); ++i)
    if (game::StealController* bot = arena.players[i])
      bot->thisPlayer_TargetCash = scenes::Object("fleeGoal_" + std::to_string(i + 1), root, points[4 - i]);

  // The zombies rise from their lairs by the yard's north wall.
  const Vector3 lairs[3] = {{-40.0f, 0.0f, 52.0f}, {0.0f, 0.0f, 52.0f}, {40.0f, 0.0f, 52.0f}};
  for (int n = 1; n <= 3; ++n) {
    scenes::Object("zombieLair_" + std::to_string(n), root, lairs[n - 1])
        ->AddComponent<engine::MeshRenderer>()
        ->mainTexture = "grave";
    sa::AddZombie(arena, n, lairs[n - 1]);
  }

  game::StealController* holder = arena.players[0];
  // Eight lamps round the yard, each flickering on its own.
  const Vector3 lamps[8] = {{-30.0f, 8.0f, 30.0f}, {0.0f, 8.0f, 30.0f},  {30.0f, 8.0f, 30.0f},  {30.0f, 8.0f, 0.0f},
                            {30.0f, 8.0f, -30.0f}, {0.0f, 8.0f, -30.0f}, {-30.0f, 8.0f, -30.0f}, {-30.0f, 8.0f, 0.0f}};
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* lamp = scenes::Object("yardLamp_" + std::to_string(i + 1), root, lamps[i]);
    if (holder) holder->flashLights.push_back(lamp);
  }
}
