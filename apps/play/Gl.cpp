/*
 * Fills the table of OpenGL pointers from the current context, stopping at the first required name
 * that is missing and leaving optional ones null.
 */
#include "apps/play/Gl.h"

#include <SDL2/SDL.h>

namespace play {

bool Gl::Load(std::string& error) {
// For Clear this looks up glClear and casts it to the member's type.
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

}  // namespace play
