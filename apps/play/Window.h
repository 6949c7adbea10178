#pragma once
// The window and its OpenGL context: 3.3 core where the driver offers it, else 2.1. Under SDL's
// offscreen driver Mesa still gives a real (software, llvmpipe) context through EGL, so the
// same drawing code serves the desktop and the screenshot tests.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "apps/play/Gl.h"

namespace play {

struct WindowConfig {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool legacyGl = false;  // skip 3.3 and ask for 2.1 straight away
    std::string title = "play";
};

class Window {
public:
    // Null, with the reason in `error`, when no window or no context can be had.
    static std::unique_ptr<Window> Open(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    const Gl& gl() const { return gl_; }
    // True for a 3.3 core context; false for the 2.1 fallback.
    bool core() const { return core_; }
    // "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe", for the log line at start.
    std::string Describe() const;

    // SDL fell back to a driver that shows nothing (no X server or compositor to open on).
    static bool Invisible();

    int width() const;
    int height() const;
    bool fullScreen() const;
    // Full screen uses the display mode nearest the size (the desktop's own without a switch
    // when that is the one); a window takes the size as it is.
    void Apply(int width, int height, bool fullScreen);
    void SetSwapInterval(int interval);
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    Window() = default;
    bool CreateContext(bool core, const WindowConfig& config, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Gl gl_;
    bool core_ = false;
    GLuint vertexArray_ = 0;
};

}  // namespace play
