// PopABalloon: balloons (pieces "FireWood_" showing one of their four balloons) appear all over the
// field (x -116 to 0, z -120 to -65); touching one pops it for the toucher's colour. Nothing
// kills here; the clock decides.
#include <string>

#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"
#include "scenes/tank_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(PopABalloon) {
  sa::StealArenaOptions options;
  options.floorCenter = {-58.0f, 0.0f, -92.0f};
  options.floorHalf = {64.0f, 34.0f};
  options.boats = false;
  options.starts = {Vector3{-100.0f, 0.0f, -92.0f}, Vector3{-72.0f, 0.0f, -92.0f}, Vector3{-44.0f, 0.0f, -92.0f},
                    Vector3{-16.0f, 0.0f, -92.0f}};
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;
  // The field the balloons come up on (x -116 to 0, z -120 to -65).
  scenes::Object("balloonField", root, {-58.0f, 0.01f, -92.5f})->AddComponent<engine::MeshRenderer>()->mainTexture =
      "balloonField";

  // The fair round the field: a row of flag posts along its long sides and a balloon seller's cart
  // in each corner, all to look at (nothing to run into; the balloons come up anywhere inside).
  engine::GameObject* fair = scenes::Object("balloonFair", root);
  for (float z : {-123.0f, -62.0f})
    for (int k = 0; k <= 14; ++k) {
      engine::GameObject* post = scenes::Object("flagPost", fair->transform(), {-116.0f + 8.0f * k, 1.5f, z});
      post->transform()->setLocalScale({0.3f, 3.0f, 0.3f});
      post->AddComponent<engine::MeshRenderer>()->mainTexture = "flagPost";
    }
  for (const Vector3& corner : {Vector3{-119.0f, 1.0f, -123.0f}, Vector3{3.0f, 1.0f, -123.0f}, Vector3{-119.0f, 1.0f, -62.0f},
                                Vector3{3.0f, 1.0f, -62.0f}}) {
    engine::GameObject* cart = scenes::Object("balloonCart", fair->transform(), corner);
    cart->AddComponent<engine::MeshRenderer>()->mainTexture = "balloonCart";
    for (int b = 0; b < 3; ++b)
      scenes::Object("cartBalloon", cart->transform(), {-1.0f + 1.0f * b, 3.0f, 0.0f})
          ->AddComponent<engine::MeshRenderer>()
          ->mainTexture = "balloon_" + std::to_string(b + 1);
  }

  // The balloon holder: a trigger with its flag holder and four hidden balloons.
  engine::GameObject* piece = sa::Block("Balloons_Template", root, {0.0f, 1.0f, 500.0f}, {1.5f, 2.0f, 1.5f}, true);
  piece->AddComponent<game::woodenController>();
  for (int i = 1; i <= 4; ++i) {
    engine::GameObject* balloon = scenes::Object("SC_Balloon_0" + std::to_string(i), piece->transform(), {0.0f, 1.5f, 0.0f});
    balloon->AddComponent<engine::MeshRenderer>()->setEnabled(false);
    scenes::Object("balloonString", balloon->transform(), {0.0f, -1.0f, 0.0f});
  }
  piece->SetActive(false);
  if (arena.players[0]) arena.players[0]->FireWood_Prefab = piece;
  engine::GameObject* puff = scenes::arena::Effect("FX_Explosion_Smoke", root, {0.0f, 0.0f, 500.0f}, 10, 1.0f);
  for (game::StealController* p : arena.players)
    if (p) p->FX_Explosion_Smoke = puff;
}
