/*
 * Runs a frame from window events to finished picture. Events are sorted between the touch
 * buttons, the input mapper and the engine's feed, with positions turned into pixels from the
 * lower left. The engine then ticks, its display and cursor requests are applied, and the world
 * and the UI are painted from its new state. The picture stays in the back buffer until Show, so
 * ReadPixels belongs between Draw and Show.
 */
#include "apps/play/Frontend.h"

#include "apps/play/WorldView.h"
#include "engine/runtime/Engine.h"

namespace play {

using namespace engine;

// Members are built in the order the class declares them: the window before the display and cursor
// that use it, the touch buttons before the input mapper. Destruction runs backwards, so the
// painters go before the window.
Frontend::Frontend(Engine& engine, std::unique_ptr<Window> window, bool touchButtons)
    : engine_(engine),
      window_(std::move(window)),
      touch_(engine.feed),
      input_(engine.feed, touch_),
      display_(*window_),
      cursor_(window_->handle()),
      showTouch_(touchButtons) {}

std::unique_ptr<Frontend> Frontend::Open(Engine& engine, const FrontendConfig& config, std::string& error,
                                         bool* noWindow) {
    auto window = Window::Open(config.window, error);
    // Set on success too, so a caller can tell a missing window from a painter that failed.
    if (noWindow) *noWindow = !window;
    if (!window) return nullptr;
    std::unique_ptr<Frontend> f(new Frontend(engine, std::move(window), config.touchButtons));
    const Gl& gl = f->window_->gl();
    GlslDialect glsl = f->window_->core() ? GlslDialect::Core330 : GlslDialect::Legacy120;
    if (!f->world_.Init(gl, glsl, error) || !f->quads_.Init(gl, glsl, error) ||
        !f->text_.Init(gl, config.fontFile, error))
        return nullptr;
    f->uiPainter_.Init(gl);
    f->display_.Start();
    f->cursor_.Apply();
    return f;
}

// Scales from SDL's window units to drawable pixels, which differ on high-density displays. With
// 1600x1200 pixels over an 800x600 window, (10, 20) becomes (21, 1159).
Vector2 Frontend::ToPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_->handle(), &ww, &wh);
    float sx = static_cast<float>(window_->width()) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(window_->height()) / static_cast<float>(std::max(wh, 1));
    // The centre of the pixel the pointer is on, counted from the lower left.
    return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(window_->height()) - (static_cast<float>(y) + 0.5f) * sy};
}

void Frontend::PointerEvent(const SDL_Event& e) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;  // a finger, taken from its own events
    if (e.button.button != SDL_BUTTON_LEFT || cursor_.locked()) {
        input_.Handle(e);
        return;
    }
    pointerAt_ = ToPixels(e.button.x, e.button.y);
    engine_.feed.PointerPosition(pointerAt_.x, pointerAt_.y);  // the press lands where the pointer is
    bool toGame = true;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // The touch buttons lie over everything, and a press on them is a touch, not a click.
        toGame = !touch_.PointerDown(pointerAt_);
    } else {
        touch_.PointerUp();
    }
    input_.Handle(e, toGame);
}

void Frontend::FingerEvent(const SDL_Event& e) {
    const auto w = static_cast<float>(window_->width()), h = static_cast<float>(window_->height());
    // SDL gives finger positions as 0 to 1 from the top left: y 0.25 in a height of 720 becomes
    // 540.
    const Vector2 at(e.tfinger.x * w, (1 - e.tfinger.y) * h);
    // SDL's finger id has 64 bits; the low 31 make an int that is never negative.
    const int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
    if (e.type == SDL_FINGERDOWN && showTouch_ && touch_.PointerDown(at)) return;
    if (e.type == SDL_FINGERUP) touch_.PointerUp();
    engine_.feed.Finger(id, at.x, at.y, e.type != SDL_FINGERUP);
    input_.Handle(e);  // a finger dragged on the right half also looks
}

bool Frontend::PumpEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) display_.Resized();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Releases that happen while another window has the focus may not arrive here,
                    // so held keys would stick.
                    input_.ReleaseAll();
                    touch_.PointerUp();
                }
                break;
            case SDL_MOUSEMOTION:
                pointerAt_ = ToPixels(e.motion.x, e.motion.y);
                input_.Handle(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: PointerEvent(e); break;
            case SDL_MOUSEWHEEL:
                if (!cursor_.locked()) {
                    // A flipped wheel reports the opposite sign, which is undone here.
                    const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                    engine_.feed.Scroll(static_cast<float>(e.wheel.y * flip));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: FingerEvent(e); break;
            default: input_.Handle(e); break;
        }
    }
    Vector2 centre(static_cast<float>(window_->width()) / 2, static_cast<float>(window_->height()) / 2);
    // A locked cursor has no useful position, so the pointer is reported at the centre.
    input_.EndFrame(cursor_.locked() ? centre : pointerAt_);
    return open;
}

void Frontend::Sync() {
    display_.Apply();
    cursor_.Apply();
}

bool Frontend::Frame(double seconds) {
    bool open = PumpEvents();
    // The tick sits between events and Sync so that the engine sees this frame's input and its
    // requests take effect before the drawing. A closed window still finishes its frame.
    engine_.Tick(seconds);
    Sync();
    Draw();
    return open;
}

void Frontend::Draw() {
    int w = window_->width(), h = window_->height();
    world_.Paint(WorldView::Gather(engine_, {static_cast<float>(w), static_cast<float>(h)}), w, h);
    ui_ = UiScene::Gather(engine_, {static_cast<float>(w), static_cast<float>(h)});
    // The layout and visibility are settled before painting, which asks whether the buttons are
    // shown.
    touch_.Layout(w, h);
    touch_.SetShown(showTouch_ && TouchButtons::Wanted(engine_));
    input_.SetScreen(w, h);
    uiPainter_.Paint(ui_, touch_.shown() ? &touch_ : nullptr, w, h);
    text_.EndFrame();
}

std::vector<uint8_t> Frontend::ReadPixels() const {
    int w = window_->width(), h = window_->height();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * static_cast<size_t>(h) * 3), rows(bottomUp.size());
    const Gl& gl = window_->gl();
    // The default alignment of 4 would pad a row 5 pixels wide from 15 bytes to 16 and overrun the
    // buffer.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(w) * 3;
    // OpenGL returns the bottom row first; at height 3, output row 0 comes from row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>(row * (h - 1 - y)), row, rows.begin() + static_cast<long>(row * y));
    return rows;
}

}  // namespace play
