/*
 * Names the GL functions once, in a macro list, and expands it into a table of function pointers
 * that start at the real functions. Callers go through the one global table, so changing an entry
 * redirects them all.
 */
#pragma once

#include <GLES2/gl2.h>

// clang-format off
#define QF_GL_FUNCTIONS(X) \
    X(ActiveTexture) X(AttachShader) X(BindAttribLocation) X(BindBuffer) \
    X(BindTexture) X(BlendFunc) X(BufferData) X(Clear) \
    X(ClearColor) X(CompileShader) X(CreateProgram) X(CreateShader) \
    X(CullFace) X(DeleteBuffers) X(DeleteProgram) X(DeleteShader) \
    X(DeleteTextures) X(DepthFunc) X(Disable) X(DisableVertexAttribArray) \
    X(DrawElements) X(Enable) X(EnableVertexAttribArray) X(Finish) \
    X(GenBuffers) X(GenTextures) X(GetIntegerv) X(GetProgramInfoLog) \
    X(GetProgramiv) X(GetShaderInfoLog) X(GetShaderiv) X(GetUniformLocation) \
    X(LinkProgram) X(PixelStorei) X(ReadPixels) X(Scissor) \
    X(ShaderSource) X(TexImage2D) X(TexParameteri) X(TexSubImage2D) X(Uniform1f) \
    X(Uniform1i) X(Uniform2f) X(Uniform3f) X(Uniform4f) \
    X(UniformMatrix3fv) X(UniformMatrix4fv) X(UseProgram) X(VertexAttribPointer) \
    X(Viewport)
// clang-format on

namespace qf {

/// The OpenGL ES 2 functions that we use, as a table that GlStub can replace: `gl.Enable(GL_BLEND)`.
struct GlFunctions {
// `Clear` becomes `decltype(&glClear) Clear = &glClear;`, so an entry only accepts a function of
// exactly that signature.
#define QF_GL_ENTRY(name) decltype(&gl##name) name = &gl##name;
    QF_GL_FUNCTIONS(QF_GL_ENTRY)
#undef QF_GL_ENTRY
};

// Filled in before any constructor of a static object runs, and one table for the whole program.
inline constinit GlFunctions gl;

} // namespace qf
