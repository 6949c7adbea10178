// The browser's WebGL 2 entry points are plain functions: play's table takes them directly.
#include "apps/play/Gl.h"

namespace play {

bool Gl::Load(std::string&) {
#define PLAY_GL_TAKE(name) name = &::gl##name;
    PLAY_GL_FUNCTIONS(PLAY_GL_TAKE)
    PLAY_GL_ARRAY_FUNCTIONS(PLAY_GL_TAKE)
#undef PLAY_GL_TAKE
    return true;
}

}  // namespace play
