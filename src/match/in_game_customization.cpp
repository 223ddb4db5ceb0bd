/*
 * Gives a rescue figure a random uniform texture and leaves the other two entry points empty.
 * rescueFormChanger checks the figure, then its mesh, then the texture list, and returns at the
 * first one missing, so the draw at the end has a mesh and at least one texture to work with.
 */
#include "match/in_game_customization.h"

#include <algorithm>

#include "platform/renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomization);

void inGameCustomization::checkForms(engine::GameObject*, engine::GameObject*, engine::GameObject*,
                                     engine::GameObject*) {}

void inGameCustomization::checknewCust_UI() {}

void inGameCustomization::rescueFormChanger(engine::GameObject* rescue) {
  constexpr std::size_t kUniforms = 40;
  if (!rescue) {
    engine::log().error("rescue uniform: no figure to dress");
    return;
  }
  engine::Transform* body = rescue->transform()->Find("SC_Character_WeightLifter");
  auto* mesh = body ? body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!mesh) {
    engine::log().error("rescue uniform: " + rescue->describe() +
                        " has no skinned mesh on a child \"SC_Character_WeightLifter\"");
    return;
  }
  if (Blue_formalar.empty()) {
    engine::log().error("rescue uniform: no uniforms of player 1 (Blue_formalar) to dress " + rescue->describe());
    return;
  }
  if (Blue_formalar.size() < kUniforms)
    engine::log().error("rescue uniform: only " + std::to_string(Blue_formalar.size()) +
                        " uniforms of player 1 (Blue_formalar), not 40; drawing among those");
  // Caps the draw at 40: a list of 55 textures gives 40 and a list of 12 gives 12. The empty check
  // above keeps it from being 0.
  const int count = static_cast<int>(std::min(Blue_formalar.size(), kUniforms));
  mesh->mainTexture = Blue_formalar[static_cast<std::size_t>(random().range(0, count))];
}

}  // namespace game
