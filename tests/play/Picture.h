#pragma once
// A picture as play draws it (RGB rows, top first) with the checks the screenshot tests make:
// a pixel counted from the lower left, as the UI lays things out, and how much of a region
// differs from a colour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <ostream>
#include <vector>

#include "engine/core/Math.h"

namespace play_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    static Rgb Of(const engine::Color& c) {
        auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b)};
    }
    int DistanceTo(const Rgb& o) const { return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)}); }
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    Rgb At(int x, int y) const {
        size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // The commonest colour of the rectangle: the background of a text drawn on it.
    Rgb Commonest(int x, int y, int w, int h) const {
        std::map<std::tuple<int, int, int>, int> counts;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                Rgb c = At(i, j);
                counts[{c.r, c.g, c.b}]++;
            }
        auto best = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
        if (best == counts.end()) return {};
        auto [r, g, b] = best->first;
        return {r, g, b};
    }
    // How many pixels of the rectangle (lower left corner, size) are farther than `tolerance`
    // from `colour`.
    int CountUnlike(const Rgb& colour, int x, int y, int w, int h, int tolerance = 40) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += At(i, j).DistanceTo(colour) > tolerance;
        return n;
    }
};

}  // namespace play_test
