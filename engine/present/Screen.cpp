#include "engine/present/Screen.h"

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
[[maybe_unused]] const bool reset = Engine::AddStaticReset(&Screen::Reset);
}

std::string Resolution::ToString() const {
    std::string text = std::to_string(width) + " x " + std::to_string(height);
    // Some displays (a virtual one) report no rate; "@ 0Hz" would read as a fault.
    return refreshRate > 0 ? text + " @ " + std::to_string(refreshRate) + "Hz" : text;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    fullScreen = fullscreen;
    if (width <= 0 || height <= 0) return;
    currentResolution.width = width;
    currentResolution.height = height;
}

void Screen::Reset() {
    resolutions = {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    currentResolution = resolutions.back();
    fullScreen = true;
}

}  // namespace engine
