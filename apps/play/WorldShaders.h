#pragma once
// The world's shader bodies, in the subset GLSL 3.30 core, GLSL ES 3.00 and (with GlProgram's
// prefixes) GLSL 1.20 share. The sun, the fill light, the ambient light and specular shine
// are worked out per vertex (exact on flat faces, where a sun's light does not change); lamps
// are per pixel or, at low quality, per vertex; fog, the shadow map, patterns and emission per
// pixel.
#include <string>

namespace play::shaders {

// The world shader's variants: patterns and shadows as bits, and the count of lamps lit per
// pixel (0 to 4) above them.
enum Feature { kPatterns = 1, kShadows = 2, kLampUnit = 4, kVariants = 5 * kLampUnit };
inline std::string WorldDefines(int features) {
    std::string d;
    if (features & kPatterns) d += "#define PATTERNS\n";
    if (features & kShadows) d += "#define SHADOWS\n";
    if (int lamps = features / kLampUnit) d += "#define LAMPS_PER_PIXEL " + std::to_string(lamps) + "\n";
    return d;
}
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace play::shaders
