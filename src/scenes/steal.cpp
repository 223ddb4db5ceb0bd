// Steal: the players fetch money from the bag "Bag" on the far bank and carry it across a road to
// the boats "boatTrigger_<Colour>" on the near bank; whoever's boat it is scores. The cars
// "car_Left" and "car_Right" run along the road and kill whoever they touch; a dead player loses
// the load and comes back 3 s later where it died. The clock decides.
//
// The boats stand along z 36.5 (the match set-up moves them closer together for two or three
// players), the players start between them and the road, the road crosses at z -4 and -12.
#include <array>
#include <string>
#include <vector>

#include "core/player_slots.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(Steal) {
  sa::StealArenaOptions options;
  options.floorCenter = {70.0f, 0.0f, -2.0f};
  options.floorHalf = {52.0f, 46.0f};
  options.starts = {Vector3{95.0f, 0.0f, 10.0f}, Vector3{78.0f, 0.0f, 10.0f}, Vector3{61.0f, 0.0f, 10.0f},
                    Vector3{44.0f, 0.0f, 10.0f}};
  options.boatsAt = {Vector3{95.0f, 2.5f, 36.5f}, Vector3{78.0f, 2.8f, 36.7f}, Vector3{61.0f, 1.4f, 36.4f},
                     Vector3{44.0f, 1.4f, 36.4f}};
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;

  // The river behind the boats and the road the cars run on.
  scenes::Object("river", root, {70.0f, 0.0f, 42.0f})->AddComponent<engine::MeshRenderer>()->mainTexture = "river";
  scenes::Object("road", root, {70.0f, 0.01f, -8.0f})->AddComponent<engine::MeshRenderer>()->mainTexture = "road";
  for (int i = 0; i < 4; ++i)
    if (arena.boats[static_cast<std::size_t>(i)])
      scenes::Object("boatHull", arena.boats[static_cast<std::size_t>(i)]->transform())
          ->AddComponent<engine::MeshRenderer>()
          ->mainTexture = "boat_" + std::string(game::ColourOfSlot(i));

  // The money: a pile of solid bags on the far bank. Each bot heads for the bag of the pile on its
  // own side (Red the east one, Green the middle, Yellow the west one), so that the three do not
  // jam one another against a single bag.
  engine::GameObject* bag = sa::Block("Bag", root, {70.0f, 1.0f, -38.0f}, {6.0f, 2.0f, 4.0f});
  std::vector<engine::GameObject*> pile;
  for (float x : {-9.0f, -4.5f, 4.5f, 9.0f, 0.0f})
    pile.push_back(sa::Block("Bag", root, {70.0f + x, 1.0f, x == 0.0f ? -43.0f : -39.0f}, {3.0f, 2.0f, 3.0f}));
  sa::SetBotGoals(arena, bag);
  const std::array<engine::GameObject*, 4> goals = {bag, pile[3], bag, pile[0]};
  for (std::size_t i = 0; i < 4; ++i)
    if (game::StealController* p = arena.players[i]) p->thisPlayer_TargetCash = goals[i];

  // The road: one car a lane, each way, riding clear of the ground, crossing in 5 s and starting
  // again from its end.
  sa::Mover("car_Left", root, {125.0f, 1.8f, -12.0f}, {15.0f, 1.8f, -12.0f}, {6.0f, 3.0f, 3.0f}, 5.0f);
  sa::Mover("car_Right", root, {15.0f, 1.8f, -4.0f}, {125.0f, 1.8f, -4.0f}, {6.0f, 3.0f, 3.0f}, 5.0f);
}
