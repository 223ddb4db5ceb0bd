#include "platform/renderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);
ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace engine
