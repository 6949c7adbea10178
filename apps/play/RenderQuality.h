#pragma once
// What the game's quality level (the options' setting, 0 "Very Low" .. 5 "Ultra") buys in the
// window. The software renderer pays for every shaded pixel, so the low levels light local lamps
// per vertex (the costliest pixel work by far) and drop the shadow map, patterns and screen
// effects.
#include <algorithm>

namespace play {

struct RenderQuality {
    bool pixelLights = true;   // point and spot lights per pixel rather than per vertex
    bool patterns = true;      // generated surface textures
    bool shadows = true;       // the main light's shadow map
    int shadowSize = 1024;
    bool vignette = true;
    bool grain = true;
    int particles = 1024;      // at most this many billboards a frame
    float coarseBelowPixels = 20;  // round shapes smaller than this radius on screen use coarse meshes
    float lampCell = 0;        // with lamps per vertex, planes and boxes a lamp reaches are cut into cells this wide (m)

    static RenderQuality ForLevel(int level) {
        RenderQuality q;
        level = std::clamp(level, 0, 5);
        q.pixelLights = level >= 3;
        q.patterns = level >= 1;
        q.shadows = level >= 3;
        q.shadowSize = level >= 5 ? 1024 : 512;
        q.vignette = level >= 2;
        q.grain = level >= 4;
        q.particles = level >= 4 ? 1024 : level >= 2 ? 384 : 128;
        q.coarseBelowPixels = level >= 4 ? 20.0f : level >= 2 ? 40.0f : 80.0f;
        q.lampCell = q.pixelLights ? 0.0f : 1.5f;
        return q;
    }
};

}  // namespace play
