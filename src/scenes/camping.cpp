// Camping: firewood "FireWood_" falls all over the camp ground (x -111 to 5, z -137 to -86); the
// players pick a piece up by walking into it and carry it to a fire's delivery trigger
// "boatTrigger_<Colour>" on the near edge: that fire's colour scores and its fire flares and grows.
// Nothing kills here; the clock decides.
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(Camping) {
  sa::StealArenaOptions options;
  options.floorCenter = {-53.0f, 0.0f, -104.0f};
  options.floorHalf = {64.0f, 36.0f};
  options.starts = {Vector3{-95.0f, 0.0f, -80.0f}, Vector3{-65.0f, 0.0f, -80.0f}, Vector3{-35.0f, 0.0f, -80.0f},
                    Vector3{-5.0f, 0.0f, -80.0f}};
  options.boatsAt = {Vector3{-95.0f, 1.0f, -72.0f}, Vector3{-65.0f, 1.0f, -72.0f}, Vector3{-35.0f, 1.0f, -72.0f},
                     Vector3{-5.0f, 1.0f, -72.0f}};
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;

  // The piece of firewood: a solid log with its flag holder, cloned by the spawner.
  engine::GameObject* wood = sa::Block("FireWood_Template", root, {0.0f, 0.5f, 500.0f}, {1.5f, 1.0f, 1.5f});
  wood->AddComponent<game::woodenController>();
  for (float x : {-0.4f, 0.4f})
    scenes::Object("log", wood->transform(), {x, 0.0f, 0.0f})->AddComponent<engine::MeshRenderer>()->mainTexture = "log";
  wood->SetActive(false);

  // The four camp fires, one beside each delivery trigger; every player can flare any of them.
  std::array<engine::GameObject*, 4> fires{};
  for (int i = 0; i < 4; ++i)
    fires[static_cast<std::size_t>(i)] =
        scenes::arena::Effect("woodFire_" + std::to_string(i + 1), root, options.boatsAt[static_cast<std::size_t>(i)] +
                                                                            Vector3{4.0f, 0.0f, 3.0f},
                              12, 0.0f);
  // Each fire burns on its logs; a flare scales the whole fire.
  for (engine::GameObject* f : fires) {
    f->SetActive(true);
    for (const char* part : {"flames", "embers", "fireLogs"})
      scenes::Object(part, f->transform())->AddComponent<engine::MeshRenderer>()->mainTexture = part;
  }
  for (game::StealController* p : arena.players) {
    if (!p) continue;
    p->woodFireParticle_Blue = fires[0];
    p->woodFireParticle_Red = fires[1];
    p->woodFireParticle_Green = fires[2];
    p->woodFireParticle_Yellow = fires[3];
  }
  if (arena.players[0]) arena.players[0]->FireWood_Prefab = wood;
}
