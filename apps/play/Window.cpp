/*
 * Opens an SDL window with an OpenGL context and owns both until destruction. Open starts SDL's
 * subsystems, then has CreateContext try 3.3 core and, if that fails or the config says so, 2.1.
 * Each try makes its own window and destroys it on failure; the members are set only once a try
 * has succeeded, so the destructor has just the kept pair to release. Size queries and mode
 * changes then go to SDL through the held window.
 */
#include "apps/play/Window.h"

#include <algorithm>

namespace play {

namespace {
void RequestContext(bool core) {
    // SDL keeps attributes between calls, so those of a failed 3.3 try are cleared first. They
    // must be set before the window is created.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, core ? 3 : 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, core ? 3 : 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, core ? SDL_GL_CONTEXT_PROFILE_CORE : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // From here the destructor balances the subsystem start, even when both tries fail.
    std::unique_ptr<Window> w(new Window());
    if (config.legacyGl || !w->CreateContext(true, config, error)) {
        if (!w->CreateContext(false, config, error)) return nullptr;
    }
    return w;
}

bool Window::CreateContext(bool core, const WindowConfig& config, std::string& error) {
    RequestContext(core);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, flags);
    if (!window) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ") + (core ? "3.3" : "2.1") + " context: " + SDL_GetError();
        SDL_DestroyWindow(window);
        return false;
    }
    Gl gl;
    if (!gl.Load(error) || (core && !gl.BindVertexArray)) {
        if (error.empty()) error = "the OpenGL 3.3 context has no vertex arrays";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return false;
    }
    window_ = window;
    context_ = context;
    gl_ = gl;
    core_ = core;
    // A core context draws nothing without a vertex array bound; one serves every draw.
    if (core) {
        gl_.GenVertexArrays(1, &vertexArray_);
        gl_.BindVertexArray(vertexArray_);
    }
    // A 2.1 context that opens after a failed 3.3 try must not leave that try's message behind.
    error.clear();
    return true;
}

Window::~Window() {
    // The vertex array belongs to the context, so it goes first, then the context, then its
    // window.
    if (vertexArray_) gl_.DeleteVertexArrays(1, &vertexArray_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

std::string Window::Describe() const {
    auto text = [&](GLenum what) {
        const GLubyte* s = gl_.GetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER) + (core_ ? "" : " (2.1 path)");
}

bool Window::Invisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy";
}

int Window::width() const {
    // Counted in pixels, which on a high-DPI display can be more than the size the window was
    // given.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

// SDL's desktop full-screen flag contains this bit, so both kinds of full screen count.
bool Window::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::Apply(int width, int height, bool fullScreen) {
    if (!fullScreen) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_DisplayMode wanted{0, width, height, 0, nullptr}, mode, desktop;
    bool exists = SDL_GetClosestDisplayMode(display, &wanted, &mode) != nullptr;
    // `desktop` is read only after its query succeeded. On a 1920x1080 desktop, asking for
    // 1920x1080 finds the desktop's own size and needs no switch; asking for 1280x720, where the
    // display lists it, does switch. With no mode large enough, `exists` is false and the desktop
    // mode is used.
    bool isDesktop = SDL_GetDesktopDisplayMode(display, &desktop) == 0 && exists && mode.w == desktop.w &&
                     mode.h == desktop.h;
    if (exists && !isDesktop) {
        SDL_SetWindowDisplayMode(window_, &mode);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::SetSwapInterval(int interval) { SDL_GL_SetSwapInterval(interval); }

}  // namespace play
