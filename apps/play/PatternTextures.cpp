/*
 * Draws small grey tiles from noise and simple arithmetic and uploads them as repeating textures.
 * Generate computes one tile on the CPU, choosing the formula by the pattern's name. Init runs it
 * for every index from 1 up and keeps the GL names in textures_, which Texture looks up and the
 * destructor deletes. Init's gl is kept by pointer and must outlive the object.
 */
#include "apps/play/PatternTextures.h"

#include <algorithm>
#include <cmath>

#include "apps/play/MeshBuilder.h"
#include "engine/present/Renderer.h"

namespace play {

namespace {
// Tileable noise: the lattice wraps every `period` cells.
float TiledNoise(float x, float y, int period, int seed) {
    // fmod keeps the sign of its input, so 64 periods are added first: with period 8, -1 becomes
    // 511 and then 7.
    auto wrap = [&](float v) { return std::fmod(v + static_cast<float>(period) * 64, static_cast<float>(period)); };
    float fx = wrap(x), fy = wrap(y);
    float a = Noise(fx, fy, seed);
    // Blend with the copy one period back so the edges meet.
    float bx = Noise(fx - static_cast<float>(period), fy, seed), by = Noise(fx, fy - static_cast<float>(period), seed),
          bxy = Noise(fx - static_cast<float>(period), fy - static_cast<float>(period), seed);
    // At fx = 0 only a = Noise(0, fy) counts; as fx nears the period only bx does, which by then
    // is close to Noise(0, fy) as well.
    float tx = fx / static_cast<float>(period), ty = fy / static_cast<float>(period);
    return (a * (1 - tx) + bx * tx) * (1 - ty) + (by * (1 - tx) + bxy * tx) * ty;
}
}  // namespace

std::vector<unsigned char> PatternTextures::Generate(int pattern) {
    // The index is not checked, so it must be valid. A name without a branch below gives an even
    // grey of 127.
    const std::string& name = engine::Renderer::Textures()[static_cast<size_t>(pattern)];
    std::vector<unsigned char> grey(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            // 16 cells of 8 texels span the 128-texel tile exactly, which the wrap needs to meet
            // at the edges.
            float fine = TiledNoise(static_cast<float>(x) / 8, static_cast<float>(y) / 8, kSize / 8, 3);
            float g = 0.5f;
            if (name == "noise") {
                g = 0.25f + 0.5f * TiledNoise(static_cast<float>(x) / 16, static_cast<float>(y) / 16, kSize / 16, 1) + 0.25f * fine;
            } else if (name == "stripes") {
                // Four whole waves fit the tile, so the stripes continue across the seam.
                g = 0.5f + 0.35f * std::sin(v * 2 * 3.14159265f * 4) + 0.15f * (fine - 0.5f);
            } else if (name == "planks") {
                int row = static_cast<int>(v * 4);
                float within = v * 4 - static_cast<float>(row);
                // Slow along x and quick along y, the noise stretches into grain; the row in the
                // seed gives each plank its own.
                float grain = TiledNoise(static_cast<float>(x) / 32, static_cast<float>(y) * 1.5f, kSize / 32 > 0 ? kSize / 32 : 1, 7 + row);
                g = 0.4f + 0.3f * grain + 0.15f * (0.5f - std::abs(within - 0.5f));
                // Dark gaps two texels wide. The 0.37 staggers the end joints: row 0 has its own
                // at u = 0 and row 1 at u = 0.63.
                if (within < 0.05f || std::fmod(u + 0.37f * static_cast<float>(row), 1.0f) < 0.015f) g = 0.12f;
            } else if (name == "tiles") {
                float gu = std::fmod(u * 4, 1.0f), gv = std::fmod(v * 4, 1.0f);
                bool grout = gu < 0.06f || gv < 0.06f;
                g = grout ? 0.2f : 0.62f + 0.12f * fine;
            }
            grey[static_cast<size_t>(y * kSize + x)] = static_cast<unsigned char>(std::clamp(g, 0.0f, 1.0f) * 255);
        }
    return grey;
}

void PatternTextures::Init(const Gl& gl) {
    gl_ = &gl;
    const auto count = engine::Renderer::Textures().size();
    textures_.assign(count, 0);
    // Index 0 keeps the name 0, which Texture also returns for any index out of range.
    for (size_t i = 1; i < count; ++i) {
        std::vector<unsigned char> grey = Generate(static_cast<int>(i)), rgba(grey.size() * 4);
        for (size_t k = 0; k < grey.size(); ++k) std::fill_n(rgba.begin() + static_cast<long>(4 * k), 4, grey[k]);
        // Nearest texels: the software rasteriser samples them at a fraction of a blend's cost.
        textures_[i] = gl.MakeTexture(kSize, kSize, rgba.data(), GL_NEAREST, GL_REPEAT);
        // Smaller copies for distant surfaces: no shimmer, and far fewer texels read per pixel.
        if (gl.GenerateMipmap) {
            // Both calls act on the bound texture, so they rely on MakeTexture leaving it bound.
            // The mipmap filter is set only here, since a texture without its smaller levels would
            // be incomplete.
            gl.GenerateMipmap(GL_TEXTURE_2D);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        }
    }
}

PatternTextures::~PatternTextures() {
    // Needs the GL context still current. Without Init the list is empty and gl_ is not touched.
    for (GLuint t : textures_)
        if (t) gl_->DeleteTextures(1, &t);
}

GLuint PatternTextures::Texture(int pattern) const {
    return pattern > 0 && pattern < static_cast<int>(textures_.size()) ? textures_[static_cast<size_t>(pattern)] : 0;
}

}  // namespace play
