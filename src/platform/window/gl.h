// The OpenGL 3.3 core functions the window uses, loaded through SDL once a context exists (no
// link against a GL library, so the program starts on machines without one).
#pragma once

#include <GL/glcorearb.h>

// One list drives three expansions: the declarations below, and the null definitions and the
// loader in gl.cpp. A new function needs one line here, with its pointer type from glcorearb.h and
// its name without the gl prefix, which the loader puts back: Clear is looked up as glClear. Each
// entry is required, because a single missing one makes Load fail, so an optional extension does
// not belong here. The order decides which missing function is reported first. Each line but the
// last must end in a backslash.
#define ENGINE_GL_FUNCTIONS(X)                                                   \
  X(PFNGLGETSTRINGPROC, GetString)                                                  \
  X(PFNGLGETERRORPROC, GetError)                                                    \
  X(PFNGLVIEWPORTPROC, Viewport)                                                    \
  X(PFNGLSCISSORPROC, Scissor)                                                      \
  X(PFNGLENABLEPROC, Enable)                                                        \
  X(PFNGLDISABLEPROC, Disable)                                                      \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                \
  X(PFNGLCLEARPROC, Clear)                                                          \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                  \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                  \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                  \
  X(PFNGLCREATESHADERPROC, CreateShader)                                            \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                            \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                          \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                              \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                    \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                            \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                          \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                            \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                              \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                            \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                  \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                          \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                    \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                  \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                                  \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                  \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                  \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                  \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                      \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                      \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                          \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                              \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                      \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                            \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                              \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                        \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                              \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                          \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                          \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                              \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                \
  X(PFNGLFINISHPROC, Finish)

namespace engine::gl {

// The pointers are extern because several source files can include this header while gl.cpp holds
// the one definition. They live in engine::gl under the short name, so a call reads gl::Clear and
// stays apart from the gl-prefixed names of the system header. The semicolon is part of this
// macro, as the list puts nothing between its entries.
#define ENGINE_GL_DECLARE(type, name) extern type name;
// Gives one declaration per entry, such as extern PFNGLCLEARPROC Clear. These are globals shared
// by the whole program and null until Load has filled them, so a call made earlier goes through a
// null pointer. On some platforms an address holds only for the context it was fetched from, so a
// new context calls for another Load.
ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

// Loads every function of the list from the current context; false (naming the first missing
// one in `missing`) when one cannot be had.
bool Load(const char** missing);

}  // namespace engine::gl
