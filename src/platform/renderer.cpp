#include "platform/renderer.h"

#include "platform/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);
ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer);
ENGINE_REGISTER_COMPONENT(Light);

namespace {
bool MeshStandIn(const Component& renderer, const std::string& mainTexture, DrawItem& item) {
  const GameObject* o = renderer.gameObject();
  if (!o || o->GetComponent<Visual>()) return false;  // the object's own shape stands for the mesh
  item.shape = VisualShape::Mesh;
  item.texture = mainTexture.empty() ? o->name() : mainTexture;
  return true;
}
}  // namespace

bool MeshRenderer::drawItem(DrawItem& item) const {
  if (!MeshStandIn(*this, mainTexture, item)) return false;
  item.color = color;
  return true;
}
// Leaves item.color as the caller set it, since this class carries no tint.
bool SkinnedMeshRenderer::drawItem(DrawItem& item) const { return MeshStandIn(*this, mainTexture, item); }

float Light::SceneIntensity(const World& world) {
  // A matching light of intensity 0 still wins and gives 0, not the fallback.
  for (Light* l : world.findObjectsOfType<Light>())
    if (l->kind == Kind::Directional && l->isActiveAndEnabled()) return l->intensity;
  return 1.0f;
}

}  // namespace engine
