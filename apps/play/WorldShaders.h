#pragma once
// The world's shader bodies, in the subset GLSL 3.30 core, GLSL ES 3.00 and (with GlProgram's
// prefixes) GLSL 1.20 share. The sun, the fill light, the ambient light and specular shine
// are worked out per vertex (exact on flat faces, where a sun's light does not change); lamps
// are per pixel or, at low quality, per vertex; fog, the shadow map, patterns and emission per
// pixel.
#include <string>

namespace play::shaders {

// The world shader's variants: a set of these bits picks its defines.
enum Feature { kPatterns = 1, kLampsPerPixel = 2, kShadows = 4, kAllFeatures = 8 };
inline std::string WorldDefines(int features) {
    std::string d;
    if (features & kPatterns) d += "#define PATTERNS\n";
    if (features & kLampsPerPixel) d += "#define LAMPS_PER_PIXEL\n";
    if (features & kShadows) d += "#define SHADOWS\n";
    return d;
}
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace play::shaders
