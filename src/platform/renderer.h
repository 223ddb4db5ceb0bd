// Mesh renderers and lights. Each renderer records whether it is switched on and which main
// texture its material shows, so the game can blink a model, hide a balloon or dress a figure,
// and tests can read what would be on screen.
//
// A renderer shows its mesh while it is enabled and its object is active in the hierarchy
// (`visible()`). `mainTexture` is the name of the texture of the renderer's material ("" none);
// `color` the colour of its own material (a tint; white leaves the texture as it is).
// Drawing: on an object with a `Visual`, the renderer only decides whether that shape shows (a
// switched-off renderer hides it); on an object without one, the renderer draws a stand-in of its
// mesh (a unit cube tinted by the texture's name, or the object's name without a texture).
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/ui_visual.h"

namespace engine {

class MeshRenderer final : public Component, public Drawable {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  std::string mainTexture;
  Color color = Color::white();
  // Enabled and on an object active in the hierarchy.
  bool visible() const { return isActiveAndEnabled(); }
  bool drawItem(DrawItem& item) const override;
  static void Describe(Describer<MeshRenderer>& d) {
    d.field("mainTexture", &MeshRenderer::mainTexture).field("color", &MeshRenderer::color);
  }
};

// The renderer of a skinned (animated) character mesh; the same record as MeshRenderer.
class SkinnedMeshRenderer final : public Component, public Drawable {
  ENGINE_COMPONENT(SkinnedMeshRenderer)
 public:
  std::string mainTexture;
  bool visible() const { return isActiveAndEnabled(); }
  bool drawItem(DrawItem& item) const override;
  static void Describe(Describer<SkinnedMeshRenderer>& d) {
    d.field("mainTexture", &SkinnedMeshRenderer::mainTexture);
  }
};

// A scene light. The window shades the world's shapes by the intensity of the first active
// directional light (1 when there is none); headless runs only record it.
class Light final : public Component {
  ENGINE_COMPONENT(Light)
 public:
  enum class Kind { Directional, Point, Spot };
  Kind kind = Kind::Directional;
  float intensity = 1.0f;
  Color color = Color::white();
  // The intensity the window draws with: the first active and enabled directional light's, or 1.
  static float SceneIntensity(const World& world);
  static void Describe(Describer<Light>& d) {
    d.field("kind", &Light::kind).field("intensity", &Light::intensity).field("color", &Light::color);
  }
};

}  // namespace engine
