#pragma once
// An engine and a real front-end window through SDL's offscreen driver (Mesa's software GL),
// with helpers to build a scene in code, run frames, send window events and read pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Picture.h"
#include "StartScene.h"
#include "TempPath.h"
#include "apps/play/Frontend.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/present/Camera.h"
#include "engine/present/Light.h"
#include "engine/present/Renderer.h"
#include "engine/runtime/Engine.h"

namespace play_test {

class FrontendFixture {
public:
    static constexpr int kWidth = 320, kHeight = 240;

    engine::Engine engine;
    std::unique_ptr<play::Frontend> frontend;
    Picture picture;

    // `legacy` limits the driver to OpenGL 2.1, so the window must fall back to the 2.1 path.
    void Open(bool legacy = false, int width = kWidth, int height = kHeight) {
        if (legacy) setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
        play::FrontendConfig config;
        config.window.width = width;
        config.window.height = height;
        config.touchButtons = false;
        std::string error;
        frontend = play::Frontend::Open(engine, config, error);
        unsetenv("MESA_GL_VERSION_OVERRIDE");
        ASSERT_TRUE(frontend) << error;
    }

    // The game's own content in a window, started at `scene` as `play --start` does, with a data
    // folder of its own (named after `run`) so no save of another test is found.
    void OpenGame(const std::string& run, const std::string& scene, int width, int height) {
        auto data = TempPath(run);
        std::filesystem::create_directories(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        engine.buildList = engine::BuildListFile::Read(GAME_CONTENT);
        engine.SetSceneSource(std::make_unique<engine::JsonSceneSource>(GAME_CONTENT));
        Open(false, width, height);
        std::string why;
        const int index = runner::StartScene::Resolve(engine.buildList, scene, why);
        ASSERT_GE(index, 0) << why;
        ASSERT_TRUE(runner::StartScene::Open(engine, index, why)) << why;
    }

    engine::GameObject* MainCamera(engine::Vector3 at, engine::Vector3 lookAt, float fieldOfView = 60) {
        engine::GameObject* o = engine::GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform->localPosition = at;
        o->transform->LookAt(lookAt);
        o->AddComponent<engine::Camera>()->fieldOfView = fieldOfView;
        return o;
    }
    engine::Light* Sun(engine::Vector3 forward, engine::Color color = engine::Color::White()) {
        engine::GameObject* o = engine::GameObject::Create("Sun");
        o->transform->localRotation = engine::math::LookRotation(forward);
        auto* l = o->AddComponent<engine::Light>();
        l->color = color;
        return l;
    }
    engine::Renderer* Shape(const char* primitive, engine::Vector3 at, engine::Vector3 scale, engine::Color color) {
        engine::GameObject* o = engine::GameObject::Create(primitive);
        o->transform->localPosition = at;
        o->transform->localScale = scale;
        auto* r = o->AddComponent<engine::Renderer>();
        r->primitive = primitive;
        r->color = color;
        return r;
    }

    // Runs frames and keeps the last picture.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) frontend->Frame(1.0 / 60);
        picture = {frontend->window().width(), frontend->window().height(), frontend->ReadPixels()};
        frontend->Show();
    }
    Rgb At(int x, int y) const { return picture.At(x, y); }
    int CountUnlike(const Rgb& colour, int x, int y, int w, int h, int tolerance = 40) const {
        return picture.CountUnlike(colour, x, y, w, h, tolerance);
    }

    // Window events as the player makes them; window coordinates run down from the top.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void MouseTo(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = kHeight - 1 - y;
        Push(e);
    }
    static void MouseButton(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = kHeight - 1 - y;
        Push(e);
    }
};

}  // namespace play_test
