// Mesh renderers, headless: nothing is drawn; each renderer records whether it is switched on and
// which main texture its material shows, so the game can blink a model, hide a balloon or dress a
// figure, and tests can read what would be on screen.
//
// A renderer shows its mesh while it is enabled and its object is active in the hierarchy
// (`visible()`). `mainTexture` is the name of the texture of the renderer's material ("" none).
#pragma once

#include <string>

#include "platform/engine.h"

namespace engine {

class MeshRenderer final : public Component {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  std::string mainTexture;
  // Enabled and on an object active in the hierarchy.
  bool visible() const { return isActiveAndEnabled(); }
  static void Describe(Describer<MeshRenderer>& d) { d.field("mainTexture", &MeshRenderer::mainTexture); }
};

// The renderer of a skinned (animated) character mesh; the same record as MeshRenderer.
class SkinnedMeshRenderer final : public Component {
  ENGINE_COMPONENT(SkinnedMeshRenderer)
 public:
  std::string mainTexture;
  bool visible() const { return isActiveAndEnabled(); }
  static void Describe(Describer<SkinnedMeshRenderer>& d) {
    d.field("mainTexture", &SkinnedMeshRenderer::mainTexture);
  }
};

}  // namespace engine
