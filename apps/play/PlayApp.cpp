/*
 * Runs the game in a window, either for a player or driven by a script. Run sets everything up in
 * order, from script and content through window and sound to the first scene, and gives up with an
 * exit code at the first step it cannot do without. After that RunScript or Loop calls Frame,
 * which carries one frame from input to display. Events go to standard output and messages for the
 * user to standard error, so the event stream can be read by itself.
 */
#include "apps/play/PlayApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "EventWriter.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "apps/play/AudioSync.h"
#include "StartScene.h"
#include "apps/play/DemoScene.h"
#include "apps/play/Frontend.h"
#include "apps/play/PngWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneError.h"
#include "engine/present/AudioLog.h"
#include "engine/present/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace play {

using namespace engine;

namespace {
constexpr double kFixedFrame = 1.0 / 60;  // as the runner's frames, so a script plays the same
constexpr double kLongestFrame = 0.1;     // a stall (a drag of the window) is not played out at once
}  // namespace

PlayApp::PlayApp(PlayOptions options) : options_(std::move(options)) {}
PlayApp::~PlayApp() = default;

// The demo installs its own scenes and reads no content folder. Otherwise a build list that cannot
// be read ends the start with its message in error, while refused recipes are only reported.
bool PlayApp::LoadContent(std::string& error) {
    if (options_.demo) {
        DemoScene::Install(*engine_);
        return true;
    }
    try {
        engine_->buildList = BuildListFile::Read(options_.content);
    } catch (const SceneError& e) {
        error = e.what();
        return false;
    }
    auto source = std::make_unique<JsonSceneSource>(options_.content);
    // Refusals can come whenever a scene loads, so they are collected here and printed when Run
    // ends.
    source->onRefused = [this](const std::string& message) { refusals_.push_back(message); };
    for (const std::string& message : source->recipeRefusals()) std::fprintf(stderr, "%s\n", message.c_str());
    engine_->SetSceneSource(std::move(source));
    return true;
}

int PlayApp::Run() {
    std::vector<runner::ScriptCommand> script;
    try {
        // Parsed before anything else is made, so a faulty script ends the run without a window
        // opening.
        if (!options_.script.empty()) script = runner::ScriptParser::ParseFile(options_.script);
    } catch (const runner::ScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return kBadInput;
    }
    engine_ = std::make_unique<Engine>();
    if (options_.quality >= 0) QualitySettings::SetQualityLevel(options_.quality);
    // A script plays as in the runner, with its seed; a player gets a new game each time.
    Random::InitState(options_.fixedStep() ? 1u : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string error;
    if (!LoadContent(error)) {
        std::fprintf(stderr, "play: %s\n", error.c_str());
        return kBadInput;
    }
    // Resolved against the build list that LoadContent has just filled, and still ahead of the
    // window, so a wrong name fails early.
    int start = runner::StartScene::Resolve(engine_->buildList, options_.start, error);
    if (start < 0) {
        std::fprintf(stderr, "play: --start %s: %s\n", options_.start.c_str(), error.c_str());
        return kBadInput;
    }

    FrontendConfig config;
    config.window.width = options_.width;
    config.window.height = options_.height;
    // Fixed-step runs stay in a window of the requested size, even without the windowed option.
    config.window.fullScreen = !options_.windowed && !options_.fixedStep();
    config.window.legacyGl = options_.legacyGl;
    config.touchButtons = options_.touchButtons;
    if (!options_.font.empty()) config.fontFile = options_.font;
    bool noWindow = false;
    frontend_ = Frontend::Open(*engine_, config, error, &noWindow);
    // An explicit SDL_VIDEODRIVER=offscreen is a choice; falling back to it means there is no display.
    bool unseen = frontend_ && Window::Invisible() && !std::getenv("SDL_VIDEODRIVER") && !options_.fixedStep();
    // Comes before the test for a null frontend, which would return kBadInput; the separate code
    // lets a caller tell a missing display from a bad option.
    if (unseen || noWindow) {
        std::fprintf(stderr, "play: no display to open a window on (%s)\n", unseen ? "only an offscreen video driver" : error.c_str());
        return kNoDisplay;
    }
    if (!frontend_) {
        std::fprintf(stderr, "play: %s\n", error.c_str());
        return kBadInput;
    }
    std::fprintf(stderr, "play: %s, %dx%d\n", frontend_->window().Describe().c_str(), frontend_->window().width(),
                 frontend_->window().height());

    audio_ = AudioSync::Open(error);
    // Sound is optional: the game goes on without it, and Frame checks audio_ before each use.
    if (!audio_) std::fprintf(stderr, "play: silent, %s\n", error.c_str());

    writer_ = std::make_unique<runner::EventWriter>(std::cout, false);
    // The sinks and the listener are in place before the first scene opens, so its log lines,
    // sounds and loading are written too.
    int logSink = Debug::AddSink([this](const LogLine& line) { writer_->Log(line); });
    int audioSink = AudioLog::AddSink([this](const AudioEvent& e) {
        writer_->Audio({{"kind", AudioEventName(e.kind)}, {"object", e.object}, {"clip", e.clip}});
    });
    engine_->AddSceneLoadedListener([this](Scene& scene) { writer_->Scene(scene); });

    bool started = runner::StartScene::Open(*engine_, start, error);
    refusals_.clear();  // the first scene's refusal is the error below
    if (!started) {
        std::fprintf(stderr, "play: %s\n", error.c_str());
        // Only the code is set, with no return, so the sinks are still removed below.
        code_ = kBadInput;
    } else if (!options_.script.empty()) {
        code_ = RunScript(script);
    } else {
        Loop();
    }
    for (const std::string& message : refusals_) std::fprintf(stderr, "%s\n", message.c_str());
    if (options_.stats)
        std::fprintf(stderr, "play: %s\n", stats_.Summary(frontend_->window().width(), frontend_->window().height()).c_str());
    // The sinks hold this and write through writer_, so they must not stay registered after the
    // app is gone.
    Debug::RemoveSink(logSink);
    AudioLog::RemoveSink(audioSink);
    return code_;
}

// Input is pumped before the tick so that the game sees it in the same frame, and Sync follows the
// tick to pick up its results. A closed window or the last requested frame returns false, but only
// after the frame has been finished.
bool PlayApp::Frame(double seconds) {
    ++frame_;
    stats_.BeginFrame();
    bool open = frontend_->PumpEvents();
    stats_.BeginEngine();
    engine_->Tick(seconds);
    stats_.EndEngine();
    // Without this both histories would grow for as long as the game is played.
    if (options_.script.empty()) {  // written out already, and no script looks back at it
        Debug::ClearHistory();
        AudioLog::ClearHistory();
    }
    frontend_->Sync();
    if (audio_) audio_->Update(*engine_);
    frontend_->Draw();
    // frame_ has already been raised for this frame, so afterFrames counts frames including this
    // one. A screenshot is taken on that frame and no other.
    bool last = frame_ == options_.afterFrames;
    if (last && !options_.screenshot.empty()) {
        std::string error;
        Window& w = frontend_->window();
        // The pixels are read before Show, as the back buffer's contents are undefined after a
        // swap.
        if (!PngWriter::Write(options_.screenshot, w.width(), w.height(), frontend_->ReadPixels(), error)) {
            std::fprintf(stderr, "play: %s\n", error.c_str());
            code_ = kBadInput;
        }
    }
    frontend_->Show();
    // An offscreen swap waits for nothing, so a timed frame is finished before the clock stops.
    if (options_.stats) frontend_->window().gl().Finish();
    stats_.EndFrame();
    return open && !last;
}

int PlayApp::RunScript(const std::vector<runner::ScriptCommand>& script) {
    runner::ScriptRunner player(*engine_, *writer_, std::cerr, kFixedFrame, options_.script);
    // Makes the script's frames go through Frame, so they are drawn and heard as in play. Without
    // realtime they follow one another as fast as they can.
    player.SetFrameStep([this](double seconds) {
        bool open = Frame(seconds);
        if (options_.realtime) pacer_.Wait(seconds);
        return open;
    });
    player.Run(script);
    // An error from Frame, such as a screenshot that could not be written, takes precedence over
    // failed script checks.
    if (code_ != 0) return code_;
    return player.failures() > 0 ? kScriptFailed : 0;
}

void PlayApp::Loop() {
    auto last = std::chrono::steady_clock::now();
    for (bool first = true;; first = false) {
        auto now = std::chrono::steady_clock::now();
        // After a stall of 2 seconds the game moves on by 0.1 and the rest is dropped.
        double real = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count());
        last = now;
        // The first frame has no earlier one to measure from, so it takes the fixed step.
        // quitRequested is read after Frame, so a quit asked for during the tick still shows that
        // frame.
        if (!Frame(options_.fixedStep() || first ? kFixedFrame : real) || Application::quitRequested) return;
        // The period is worked out anew each time, so a frame rate or vSync setting changed by the
        // game takes effect at the next wait. Fixed-step runs do not wait at all.
        if (!options_.fixedStep())
            pacer_.Wait(FramePacer::Period(Application::targetFrameRate, QualitySettings::vSyncCount,
                                           frontend_->display().refreshRate()));
    }
}

}  // namespace play
