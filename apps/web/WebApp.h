#pragma once
// The browser page's game: the engine with the game's content (packed into the page's data
// file), play's painters on a WebGL 2 canvas, the page's events through WebInput, sound through
// the browser's OpenAL once the player has tapped (browsers start sound only after a gesture),
// and the player's files under /data, which the page keeps in IndexedDB.
#include <memory>
#include <string>

#include "apps/play/Gl.h"
#include "apps/play/QuadPainter.h"
#include "apps/play/TouchButtons.h"
#include "apps/play/UiPainter.h"
#include "apps/play/WorldPainter.h"
#include "apps/web/AtlasText.h"
#include "apps/web/WebInput.h"
#include "engine/present/UiScene.h"

namespace engine {
class Engine;
}
namespace play {
class AudioSync;
}

namespace web {

struct WebPaths {
    std::string content = "/content";
    std::string glyphs = "/glyphs.bin";
    std::string data = "/data";
    std::string start;  // a scene's name or index, as play's --start
};

class WebApp {
public:
    WebApp();
    ~WebApp();
    // Loads the content, makes the canvas's context and opens the first scene; false with the reason.
    bool Start(const WebPaths& paths, std::string& error);
    void Frame();
    // The page was hidden (true) or shown again: the game and its sound hold while hidden.
    void SetHidden(bool hidden);
    // The player's first tap: sound starts and the game, shown so far in its first frame, runs.
    void Begin();
    // Where a UI object lies on the canvas, in CSS pixels from the top left; false if not shown.
    bool RectOf(const std::string& name, float out[4]) const;

    WebInput& input() { return input_; }
    long frames() const { return frames_; }
    bool touchButtonsShown() const { return touch_.shown(); }

private:
    void Resize();
    void Draw();
    void ListenToEvents();

    std::unique_ptr<engine::Engine> engine_;
    play::Gl gl_;
    play::WorldPainter world_;
    play::QuadPainter quads_;
    AtlasText text_;
    play::UiPainter uiPainter_{quads_, text_};
    play::TouchButtons touch_;
    WebInput input_;
    engine::UiScene ui_;
    std::unique_ptr<play::AudioSync> audio_;
    int width_ = 0, height_ = 0;
    double cssWidth_ = 1, cssHeight_ = 1;
    double last_ = 0;
    long frames_ = 0;
    bool hidden_ = false;
    bool waiting_ = true;
    int logSink_ = -1;
};

}  // namespace web
