// Tractor: the players drive tractors across a field of plants "Plants" (tagged "seedSources_");
// driving into a standing plant harvests it for the driver's colour. The match ends when every
// plant is harvested; the most harvest wins. Each tractor's engine sounds louder and higher while
// it drives.
#include "platform/audio.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(Tractor) {
  sa::StealArena arena = sa::OpenStealArena(sa::OpenFieldOptions());
  engine::Transform* root = arena.root;
  for (engine::GameObject* plant : sa::SourceRows(root, "Plants", 1.0f, {2.0f, 2.0f, 2.0f}))
    plant->AddComponent<game::tractorSourceController>()->isThisSeedAlive = true;
  engine::GameObject* puff = scenes::arena::Effect("FX_Explosion_Smoke", root, {0.0f, 0.0f, 500.0f}, 10, 1.0f);
  for (game::StealController* p : arena.players) {
    if (!p) continue;
    p->FX_Explosion_Smoke = puff;
    engine::GameObject* engineBox = scenes::Object("tractorEngine", p->transform());
    engineBox->AddComponent<engine::AudioSource>()->playOnAwake = false;
    if (p->st) {
      p->st->clip = engine::AudioClip("tractorEngineLoop", 2.0f);
      p->st->loop = true;
      p->st->playOnAwake = true;
    }
  }
}
