#include "apps/play/Gl.h"

#include <SDL2/SDL.h>

namespace play {

bool Gl::Load(std::string& error) {
#define PLAY_GL_FETCH(name) name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name));
#define PLAY_GL_REQUIRE(name)                                    \
    PLAY_GL_FETCH(name)                                          \
    if (!name) {                                                 \
        error = "the OpenGL context has no gl" #name;            \
        return false;                                            \
    }
    PLAY_GL_FUNCTIONS(PLAY_GL_REQUIRE)
    PLAY_GL_ARRAY_FUNCTIONS(PLAY_GL_FETCH)
#undef PLAY_GL_REQUIRE
#undef PLAY_GL_FETCH
    return true;
}

GLuint Gl::MakeTexture(int width, int height, const unsigned char* rgba, GLint filter, GLint wrap) const {
    GLuint texture = 0;
    GenTextures(1, &texture);
    BindTexture(GL_TEXTURE_2D, texture);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

}  // namespace play
