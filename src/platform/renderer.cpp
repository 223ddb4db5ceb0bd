#include "platform/renderer.h"

#include "platform/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);
ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer);
ENGINE_REGISTER_COMPONENT(Light);

float Light::SceneIntensity(const World& world) {
  for (Light* l : world.findObjectsOfType<Light>())
    if (l->kind == Kind::Directional && l->isActiveAndEnabled()) return l->intensity;
  return 1.0f;
}

}  // namespace engine
