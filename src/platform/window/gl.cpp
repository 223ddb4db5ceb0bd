#include "platform/window/gl.h"

#include <SDL.h>

namespace engine::gl {

#define PARTYGAME_GL_DEFINE(type, name) type name = nullptr;
PARTYGAME_GL_FUNCTIONS(PARTYGAME_GL_DEFINE)
#undef PARTYGAME_GL_DEFINE

bool Load(const char** missing) {
#define PARTYGAME_GL_LOAD(type, name)                                      \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));       \
  if (!name) {                                                            \
    if (missing) *missing = "gl" #name;                                   \
    return false;                                                         \
  }
  PARTYGAME_GL_FUNCTIONS(PARTYGAME_GL_LOAD)
#undef PARTYGAME_GL_LOAD
  return true;
}

}  // namespace engine::gl
