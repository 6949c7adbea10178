/*
 * Runs the game on a browser canvas. Start sets up the content, the WebGL context, the painters
 * and the first scene; each Frame then fits the canvas, settles input, ticks the engine, updates
 * sound and paints. One frame is drawn and held until Begin, which also opens the sound, and
 * SetHidden holds frames while the page is hidden. Resize keeps the canvas and CSS sizes that tie
 * page positions to canvas pixels for painting, events and RectOf.
 */
#include "apps/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "StartScene.h"
#include "apps/play/AudioSync.h"
#include "apps/play/WorldView.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneError.h"
#include "engine/present/AudioLog.h"
#include "engine/present/Cursor.h"
#include "engine/present/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/store/DataFolder.h"

namespace web {

using namespace engine;

namespace {
constexpr double kLongestFrame = 0.1;  // a stall (a hidden tab's catch-up) is not played out at once
constexpr double kMaxPixelRatio = 2;   // a phone's dense screen at full density costs more than it shows
const char* const kCanvas = "#canvas";
}  // namespace

WebApp::WebApp() : engine_(std::make_unique<Engine>()), touch_(engine_->feed), input_(engine_->feed, touch_) {}

WebApp::~WebApp() {
    // The sink is still -1 when Start failed before adding it.
    if (logSink_ >= 0) Debug::RemoveSink(logSink_);
}

bool WebApp::Start(const WebPaths& paths, std::string& error) {
    DataFolder::Override(paths.data);
    Random::InitState(static_cast<uint32_t>(emscripten_get_now()));
    try {
        engine_->buildList = BuildListFile::Read(paths.content);
    } catch (const SceneError& e) {
        error = e.what();
        return false;
    }
    auto source = std::make_unique<JsonSceneSource>(paths.content);
    source->onRefused = [](const std::string& message) { std::printf("refused: %s\n", message.c_str()); };
    for (const std::string& message : source->recipeRefusals()) std::printf("refused: %s\n", message.c_str());
    engine_->SetSceneSource(std::move(source));

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.antialias = false;
    attributes.depth = true;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // GL calls act on the current context, so this must succeed before the loading and painter
    // setup below.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "this browser gives no WebGL 2 context";
        return false;
    }
    Resize();
    // WebGL 2 reads the renderer's shaders as GLSL ES 3.00.
    const play::GlslDialect glsl = play::GlslDialect::Es300;
    if (!gl_.Load(error) || !world_.Init(gl_, glsl, error) || !quads_.Init(gl_, glsl, error) ||
        !text_.Init(gl_, paths.glyphs, error))
        return false;
    uiPainter_.Init(gl_);

    logSink_ = Debug::AddSink([](const LogLine& line) { std::printf("%s\n", line.text.c_str()); });
    engine_->AddSceneLoadedListener([](Scene& scene) {
        EM_ASM({ if (Module.onScene) Module.onScene(UTF8ToString($0)); }, scene.name.c_str());
    });
    int start = paths.start.empty() ? 0 : runner::StartScene::Resolve(engine_->buildList, paths.start, error);
    if (start < 0 || !runner::StartScene::Open(*engine_, start, error)) return false;
    // The listeners hold a bare pointer to this object, so they are added only after every step
    // that can fail.
    ListenToEvents();
    last_ = emscripten_get_now() / 1000;
    return true;
}

void WebApp::Resize() {
    emscripten_get_element_css_size(kCanvas, &cssWidth_, &cssHeight_);
    // The ratio is held between 1 and 2: at 3, a canvas 390 CSS pixels wide gets 780 pixels, not
    // 1170.
    const double ratio = std::min(kMaxPixelRatio, std::max(1.0, emscripten_get_device_pixel_ratio()));
    // At least one pixel each way, since RectOf and the finger look divide by these sizes.
    const int w = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    // Setting a canvas's size clears it even when the size is the same, so it is done only on a
    // change.
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        emscripten_set_canvas_element_size(kCanvas, w, h);
    }
    // The page's size is the screen: the game's resolution choices have nothing else to change.
    Screen::currentResolution = {width_, height_, 60};
    Screen::resolutions = {Screen::currentResolution};
    Screen::fullScreen = true;
    input_.SetScreen(width_, height_);
}

void WebApp::Frame() {
    const double now = emscripten_get_now() / 1000;
    // The first frame has no earlier one to measure from and steps 1/60 s; after that a gap of 3 s
    // counts as 0.1 s.
    const double seconds = frames_ == 0 ? 1.0 / 60 : std::min(kLongestFrame, now - last_);
    last_ = now;
    // The clock was already moved on above, so time spent held does not pile up into the next
    // step.
    if (hidden_ || (waiting_ && frames_ > 0)) return;
    Resize();
    EmscriptenPointerlockChangeEvent lock;
    const bool locked = emscripten_get_pointerlock_status(&lock) == EMSCRIPTEN_RESULT_SUCCESS && lock.isActive;
    // After Resize, whose size gives the centre used for a locked pointer, and before the tick
    // that reads the input.
    input_.EndFrame(locked);
    engine_->Tick(seconds);
    Debug::ClearHistory();
    AudioLog::ClearHistory();
    // The lock was read before the tick and the game's wish is read after it, so a game that lets
    // the mouse go in this tick has it released in the same frame.
    if (locked && !Cursor::HeldForLooking()) emscripten_exit_pointerlock();
    if (audio_) audio_->Update(*engine_);
    Draw();
    // Held frames return before this count, so the page is told once, after the first paint.
    if (++frames_ == 1) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
}

void WebApp::Draw() {
    const Vector2 size(static_cast<float>(width_), static_cast<float>(height_));
    world_.Paint(play::WorldView::Gather(*engine_, size), width_, height_);
    // Kept as a member because RectOf answers from the last layout gathered here.
    ui_ = UiScene::Gather(*engine_, size);
    touch_.Layout(width_, height_);
    touch_.SetShown(play::TouchButtons::Wanted(*engine_));
    uiPainter_.Paint(ui_, touch_.shown() ? &touch_ : nullptr, width_, height_);
    text_.EndFrame();
}

void WebApp::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // Keys and fingers let go while the page is hidden may never be reported, so they are released
    // now.
    if (hidden) input_.ReleaseAll();
    // The browser's OpenAL plays through one audio context: holding it holds every sound.
    EM_ASM({
        if (typeof AL === 'undefined' || !AL.currentCtx) return;
        if ($0) AL.currentCtx.audioCtx.suspend(); else AL.currentCtx.audioCtx.resume();
    }, hidden);
    last_ = emscripten_get_now() / 1000;
}

void WebApp::Begin() {
    waiting_ = false;
    last_ = emscripten_get_now() / 1000;
    // Once sound is open a further tap stops here; if opening failed the pointer is still null,
    // the game runs silent and the next tap tries again.
    if (audio_) return;
    std::string error;
    audio_ = play::AudioSync::Open(error);
    if (!audio_) std::printf("silent: %s\n", error.c_str());
}

bool WebApp::RectOf(const std::string& name, float out[4]) const {
    const int i = ui_.IndexOf(GameObject::Find(name));
    if (i < 0) return false;
    const ScreenRect& r = ui_.elements()[static_cast<size_t>(i)].rect;
    const float sx = static_cast<float>(cssWidth_) / static_cast<float>(width_);
    const float sy = static_cast<float>(cssHeight_) / static_cast<float>(height_);
    out[0] = r.x * sx;
    // Rects count up from the lower left, so the top edge is the height less y less the rect's own
    // height: on a canvas 720 high, y 20 and height 60 give 640, or 320 CSS pixels at a ratio of
    // 2.
    out[1] = (static_cast<float>(height_) - r.y - r.height) * sy;
    out[2] = r.width * sx;
    out[3] = r.height * sy;
    return true;
}

}  // namespace web
