/*
 * Defines the OpenGL function pointers as null and fills them by name through SDL. Load must
 * succeed with a current context before the pointers are used.
 */
#include "platform/window/gl.h"

#include <SDL.h>

namespace engine::gl {

#define ENGINE_GL_DEFINE(type, name) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

bool Load(const char** missing) {
// Returns from Load at the first missing name, so the pointers after it stay as they were.
#define ENGINE_GL_LOAD(type, name)                                      \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));       \
  if (!name) {                                                            \
    if (missing) *missing = "gl" #name;                                   \
    return false;                                                         \
  }
  ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
  return true;
}

}  // namespace engine::gl
