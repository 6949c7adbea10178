#pragma once
// Everything between the engine and the window: events in (keyboard, mouse and fingers to the
// input layers, presses on the touch buttons), the engine's display and cursor state out, and
// the picture: the world, then the UI, then the touch buttons. It reads engine state and feeds
// the engine's InputFeed, nothing more: what the pointer reaches in the UI is the engine's
// event system's to decide.
#include <memory>
#include <string>
#include <vector>

#include "apps/play/CursorSync.h"
#include "apps/play/DisplaySync.h"
#include "apps/play/InputMapper.h"
#include "apps/play/QuadPainter.h"
#include "apps/play/TextPainter.h"
#include "apps/play/TouchButtons.h"
#include "apps/play/UiPainter.h"
#include "apps/play/Window.h"
#include "apps/play/WorldPainter.h"
#include "engine/present/UiScene.h"

namespace engine {
class Engine;
}

namespace play {

struct FrontendConfig {
    WindowConfig window;
    std::string fontFile = TextPainter::kDefaultFont;
    bool touchButtons = true;
};

class Frontend {
public:
    // Opens the window and the painters for the current engine; null with the reason if not,
    // and `noWindow` set when it was the window or its OpenGL context that could not be had.
    static std::unique_ptr<Frontend> Open(engine::Engine& engine, const FrontendConfig& config, std::string& error,
                                          bool* noWindow = nullptr);

    // Takes the window's events since the last call into the engine's input; false once the
    // window was closed.
    bool PumpEvents();
    // One whole frame: events, the engine's frame of `seconds`, the display requests, the picture.
    bool Frame(double seconds);
    // After the engine's frame: applies its display and cursor requests.
    void Sync();
    // Draws the current state into the back buffer (not yet shown).
    void Draw();
    void Show() { window_->Swap(); }
    // The back buffer as RGB rows, top first.
    std::vector<uint8_t> ReadPixels() const;

    Window& window() { return *window_; }
    DisplaySync& display() { return display_; }
    const engine::UiScene& ui() const { return ui_; }
    const WorldPainter& world() const { return world_; }
    TouchButtons& touch() { return touch_; }

private:
    Frontend(engine::Engine& engine, std::unique_ptr<Window> window, bool touchButtons);
    void PointerEvent(const SDL_Event& e);
    void FingerEvent(const SDL_Event& e);
    engine::Vector2 ToPixels(int x, int y) const;

    engine::Engine& engine_;
    std::unique_ptr<Window> window_;
    WorldPainter world_;
    QuadPainter quads_;
    TextPainter text_;
    UiPainter uiPainter_{quads_, text_};
    TouchButtons touch_;
    InputMapper input_;
    DisplaySync display_;
    CursorSync cursor_;
    engine::UiScene ui_;
    engine::Vector2 pointerAt_{0};
    bool showTouch_;
};

}  // namespace play
