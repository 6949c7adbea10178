#pragma once
// The OpenGL entry points play uses, fetched through SDL once a context exists, so the program
// needs no link-time GL library and works the same on a desktop and through EGL offscreen.
// The prototypes are only declared here, to take each function's type.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // the browser build: WebGL 2 (apps/web fills the table)
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL2/SDL_opengl.h>
#endif

#include <string>

namespace play {

// Everything a 2.1 context offers.
#define PLAY_GL_FUNCTIONS(X)                                                                       \
    X(Clear) X(ClearColor) X(Viewport) X(Enable) X(Disable) X(BlendFunc) X(DepthFunc) X(DepthMask) \
    X(CullFace) X(FrontFace) X(DrawElements) X(DrawArrays) X(ReadPixels) X(PixelStorei)           \
    X(GenTextures) X(DeleteTextures) X(BindTexture) X(TexImage2D) X(TexParameteri) X(GetString)   \
    X(GetError) X(GetIntegerv) X(Finish) X(CreateShader) X(ShaderSource) X(CompileShader)         \
    X(GetShaderiv) X(GetShaderInfoLog) X(DeleteShader) X(CreateProgram) X(AttachShader)           \
    X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(DeleteProgram) X(UseProgram)            \
    X(BindAttribLocation) X(GetUniformLocation) X(Uniform1i) X(Uniform1f) X(Uniform2f)            \
    X(Uniform3fv) X(Uniform4fv) X(UniformMatrix4fv) X(UniformMatrix3fv) X(GenBuffers)             \
    X(DeleteBuffers) X(BindBuffer) X(BufferData) X(EnableVertexAttribArray)                       \
    X(DisableVertexAttribArray) X(VertexAttribPointer) X(ActiveTexture) X(BlendFuncSeparate)

// From 3.0 on (and in ES 3.0); a 2.1 context may leave them null, and play then does without
// what needs them (the shadow map).
#define PLAY_GL_ARRAY_FUNCTIONS(X)                                                               \
    X(GenVertexArrays) X(BindVertexArray) X(DeleteVertexArrays) X(GenFramebuffers)              \
    X(BindFramebuffer) X(FramebufferTexture2D) X(CheckFramebufferStatus) X(DeleteFramebuffers) \
    X(DrawBuffers) X(GenerateMipmap) X(BlitFramebuffer)

struct Gl {
#define PLAY_GL_DECLARE(name) decltype(&::gl##name) name = nullptr;
    PLAY_GL_FUNCTIONS(PLAY_GL_DECLARE)
    PLAY_GL_ARRAY_FUNCTIONS(PLAY_GL_DECLARE)
#undef PLAY_GL_DECLARE

    // Fetches every entry point from the current context; false, naming the first missing one
    // in `error`, if the context lacks something 2.1 guarantees.
    bool Load(std::string& error);

    // A new 2D texture, bound, from RGBA texels: `filter` both ways, `wrap` on both axes.
    GLuint MakeTexture(int width, int height, const unsigned char* rgba, GLint filter, GLint wrap) const;
};

}  // namespace play
