// Every shader play draws with compiles and links as GLSL ES 3.00 in an OpenGL ES 3.0 context
// (Mesa's, through SDL's offscreen driver), so a browser or phone build can share the bodies
// with only the version line swapped.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "apps/play/GlProgram.h"
#include "apps/play/QuadPainter.h"
#include "apps/play/WorldPainter.h"
#include "apps/play/WorldShaders.h"

namespace {

using play::GlslDialect;

class GlslEs : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    play::Gl gl;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("es", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_TRUE(context) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(gl.Load(error)) << error;
        const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
        ASSERT_TRUE(version && std::string(version).find("OpenGL ES 3") != std::string::npos) << (version ? version : "no version");
    }
    void TearDown() override {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_GL_ResetAttributes();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(GlslEs, EveryShaderBuildsAsEs300) {
    std::string error;
    for (int features = 0; features < play::shaders::kVariants; ++features) {
        std::string defines = play::shaders::WorldDefines(features);
        play::GlProgram program;
        EXPECT_TRUE(program.Build(gl, GlslDialect::Es300, (defines + play::shaders::kWorldVertex).c_str(),
                                  (defines + play::shaders::kWorldFragment).c_str(), {"aPosition", "aNormal", "aColor"}, error))
            << "world variant " << features << ": " << error;
    }
    // The painters build the rest: the UI's rectangles, the particles and the shadow map.
    play::QuadPainter quads;
    EXPECT_TRUE(quads.Init(gl, GlslDialect::Es300, error)) << error;
    play::WorldPainter world;
    EXPECT_TRUE(world.Init(gl, GlslDialect::Es300, error)) << error;
}

}  // namespace
