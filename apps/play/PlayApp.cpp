#include "apps/play/PlayApp.h"

#include <chrono>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "apps/play/DemoScene.h"
#include "apps/play/FramePacer.h"
#include "apps/play/FrameStats.h"
#include "apps/play/Frontend.h"
#include "apps/play/PngWriter.h"
#include "engine/core/Log.h"
#include "engine/present/AudioLog.h"
#include "engine/present/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace play {

using namespace engine;

namespace {
constexpr double kFixedFrame = 1.0 / 60;
constexpr double kLongestFrame = 0.1;  // a stall (a drag of the window) is not played out at once

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "log";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}
}  // namespace

bool PlayApp::LoadContent(Engine& engine, std::string& error) const {
    if (options_.demo) {
        DemoScene::Install(engine);
        return true;
    }
    error = "play reads content folders once the scene data reader is in; until then use --demo";
    return false;
}

int PlayApp::StartIndex(const Engine& engine, std::string& error) const {
    const std::string& s = options_.start;
    int index = -1;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
    if (ec != std::errc() || ptr != s.data() + s.size()) index = engine.buildList.IndexOf(s);
    if (index < 0 || index >= static_cast<int>(engine.buildList.scenes.size())) {
        error = "--start " + s + ": no such scene in the build list";
        return -1;
    }
    return index;
}

int PlayApp::Run() {
    Engine engine;
    int sink = Debug::AddSink([](const LogLine& l) { std::printf("%s: %s\n", LevelName(l.level), l.text.c_str()); });
    std::string error;
    if (!options_.script.empty()) {
        std::fprintf(stderr, "play: --script needs the runner's input scripts, which are not built yet\n");
        return 1;
    }
    if (!LoadContent(engine, error)) {
        std::fprintf(stderr, "play: %s\n", error.c_str());
        return 1;
    }
    int start = StartIndex(engine, error);
    if (start < 0) {
        std::fprintf(stderr, "play: %s\n", error.c_str());
        return 1;
    }

    FrontendConfig config;
    config.window.width = options_.width;
    config.window.height = options_.height;
    config.window.fullScreen = !options_.windowed && options_.afterFrames < 0;
    config.window.legacyGl = options_.legacyGl;
    config.touchButtons = options_.touchButtons;
    if (!options_.font.empty()) config.fontFile = options_.font;
    auto frontend = Frontend::Open(engine, config, error);
    // An explicit SDL_VIDEODRIVER=offscreen is a choice; falling back to it means no display.
    bool invisible = frontend && Window::Invisible() && !std::getenv("SDL_VIDEODRIVER") && options_.afterFrames < 0;
    if (!frontend || invisible) {
        std::fprintf(stderr, "play: no display to open a window on (%s)\n",
                     frontend ? "only an offscreen video driver" : error.c_str());
        return kNoDisplay;
    }
    std::printf("play: %s, %dx%d\n", frontend->window().Describe().c_str(), frontend->window().width(),
                frontend->window().height());

    if (!engine.LoadFirstScene(start, &error)) {
        std::fprintf(stderr, "play: scene %d refused: %s\n", start, error.c_str());
        return 1;
    }

    FramePacer pacer;
    FrameStats stats;
    auto last = std::chrono::steady_clock::now();
    for (long frame = 1;; ++frame) {
        stats.BeginFrame();
        auto now = std::chrono::steady_clock::now();
        double seconds = options_.fixedStep() || frame == 1 ? kFixedFrame
                                                            : std::min(kLongestFrame, std::chrono::duration<double>(now - last).count());
        last = now;
        bool open = frontend->PumpEvents();
        stats.BeginEngine();
        engine.Tick(seconds);
        stats.EndEngine();
        Debug::ClearHistory();  // printed already; a long session must not hoard it
        AudioLog::ClearHistory();
        frontend->Sync();
        if (!open || Application::quitRequested) break;
        frontend->Draw();
        if (frame == options_.afterFrames) {
            int code = 0;
            if (!options_.screenshot.empty()) {
                Window& w = frontend->window();
                if (!PngWriter::Write(options_.screenshot, w.width(), w.height(), frontend->ReadPixels(), error)) {
                    std::fprintf(stderr, "play: %s\n", error.c_str());
                    code = 1;
                }
            }
            frontend->Show();
            stats.EndFrame();
            if (options_.stats) std::printf("play: %s\n", stats.Summary(frontend->window().width(), frontend->window().height()).c_str());
            Debug::RemoveSink(sink);
            return code;
        }
        frontend->Show();
        stats.EndFrame();
        if (!options_.fixedStep())
            pacer.Wait(FramePacer::Period(Application::targetFrameRate, QualitySettings::vSyncCount,
                                          frontend->display().refreshRate()));
    }
    if (options_.stats) std::printf("play: %s\n", stats.Summary(frontend->window().width(), frontend->window().height()).c_str());
    Debug::RemoveSink(sink);
    return 0;
}

}  // namespace play
