#pragma once
// The world's shader bodies, in the subset GLSL 3.30 core, GLSL ES 3.00 and (with GlProgram's
// prefixes) GLSL 1.20 share. The sun, the fill light, the ambient light and specular shine
// are worked out per vertex (exact on flat faces, where a sun's light does not change); lamps
// are per pixel or, at low quality, per vertex; fog, the shadow map, patterns, emission and the
// screen's film (vignette, grain) per pixel.
#include <string>

namespace play::shaders {

// The world shader's variants: vignette, grain, patterns, shadows, waves and lamps per pixel
// (rather than per vertex) as bits, and the count of lamps (0 to 4) above them. The backdrop's
// variants use the film bits.
enum Feature {
    kVignette = 1, kGrain = 2, kPatterns = 4, kShadows = 8, kWaves = 16, kPixelLamps = 32, kLampUnit = 64,
    kVariants = 5 * kLampUnit
};
constexpr int kFilmVariants = kPatterns;  // every backdrop variant lies below the other bits
inline std::string WorldDefines(int features) {
    std::string d;
    if (features & kPatterns) d += "#define PATTERNS\n";
    if (features & kShadows) d += "#define SHADOWS\n";
    if (features & kVignette) d += "#define VIGNETTE\n";
    if (features & kGrain) d += "#define GRAIN\n";
    if (features & kWaves) d += "#define WAVES\n";
    if (int lamps = features / kLampUnit) {
        d += "#define LAMPS " + std::to_string(lamps) + "\n";
        if (features & kPixelLamps) d += "#define LAMPS_PER_PIXEL\n";
    }
    return d;
}
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
// The sky or the plain backdrop, behind everything already drawn.
extern const char* const kBackdropVertex;
extern const char* const kBackdropFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace play::shaders
