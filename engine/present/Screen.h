#pragma once
// The display as the game sees it. A front-end fills `resolutions` with what the display offers
// and honours the current resolution and full-screen switch; headless runs start from a small
// list of common sizes.
#include <string>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const Resolution&) const = default;
    // As an options list shows it: "1920 x 1080 @ 60Hz", or "1920 x 1080" with no rate known.
    std::string ToString() const;
};

struct Screen {
    static inline std::vector<Resolution> resolutions;
    static inline Resolution currentResolution;
    static inline bool fullScreen = true;

    static int width() { return currentResolution.width; }
    static int height() { return currentResolution.height; }
    // A size of zero or less keeps the current size; the full-screen switch is always taken.
    static void SetResolution(int width, int height, bool fullscreen);
    static void Reset();
};

}  // namespace engine
