// The browser's entry: the page's data file is in place when main runs; the player's folder is
// read back from IndexedDB first, then the game starts and draws a frame per animation frame.
// The page calls WebTapped on the player's first tap and reads UI places with WebRectOf.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "apps/web/WebApp.h"

namespace {
web::WebApp* app = nullptr;
}  // namespace

extern "C" {

// `start` names the first scene as play's --start does ("" for the first of the build list).
EMSCRIPTEN_KEEPALIVE void WebBoot(const char* start) {
    app = new web::WebApp;
    std::string error;
    web::WebPaths paths;
    paths.start = start;
    if (!app->Start(paths, error)) {
        std::fprintf(stderr, "the game cannot start: %s\n", error.c_str());
        EM_ASM({ if (Module.onFailure) Module.onFailure(UTF8ToString($0)); }, error.c_str());
        return;
    }
    emscripten_set_main_loop_arg([](void* a) { static_cast<web::WebApp*>(a)->Frame(); }, app, 0, false);
}

EMSCRIPTEN_KEEPALIVE void WebTapped() {
    if (app) app->Begin();
}

EMSCRIPTEN_KEEPALIVE long WebFrames() { return app ? app->frames() : 0; }

// "x y width height" in CSS pixels from the canvas's top left, or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* WebRectOf(const char* name) {
    static std::string text;
    float r[4];
    text = app && app->RectOf(name, r) ? std::to_string(r[0]) + " " + std::to_string(r[1]) + " " +
                                             std::to_string(r[2]) + " " + std::to_string(r[3])
                                       : "";
    return text.c_str();
}

}  // extern "C"

int main() {
    // The player's files live in IndexedDB; the page writes them back (see index.html).
    EM_ASM({
        FS.mkdir('/data');
        FS.mount(IDBFS, {}, '/data');
        FS.syncfs(true, function(err) {
            if (err) console.warn('saved files could not be read back: ' + err);
            var start = new URLSearchParams(location.search).get('start') || '';
            Module.ccall('WebBoot', null, ['string'], [start]);
        });
    });
    return 0;
}
