// Seed: seed sources "SeedSource" (tagged "seedSources_") lie in rows on the field; walking into one
// plants it for the walker's colour and a plant grows there. The match ends when every source is
// planted; the most plants win.
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(Seed) {
  sa::StealArena arena = sa::OpenStealArena(sa::OpenFieldOptions());
  engine::Transform* root = arena.root;
  for (engine::GameObject* source : sa::SourceRows(root, "SeedSource", 0.5f, {2.0f, 1.0f, 2.0f}))
    source->AddComponent<game::seedSourceController>();
  engine::GameObject* plant = scenes::Object("PlantTemplate", root, {0.0f, 0.0f, 500.0f});
  plant->SetActive(false);
  for (game::StealController* p : arena.players)
    if (p) p->thisSeedSource = plant;
}
