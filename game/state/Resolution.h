#pragma once
// A screen resolution as the options pick it: width and height in pixels and the refresh rate.

namespace game {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

}  // namespace game
