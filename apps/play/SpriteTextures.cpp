/*
 * Paints the blood sprites into RGBA pixel buffers by formula and keeps one texture for each
 * sprite name after the first. Init runs Generate for those indices and uploads the results;
 * Texture then turns a name into its handle. Generate maps pixels to a square of -1..1 and asks
 * Wound or Smear for coverage and darkness, which become alpha and shade of red. The Gl passed to
 * Init is kept by pointer, so it must outlive this object.
 */
#include "apps/play/SpriteTextures.h"

#include <algorithm>
#include <cmath>

#include "apps/play/MeshBuilder.h"
#include "engine/present/Image.h"

namespace play {

namespace {
// Eases from 0 to 1 with flat ends; halfway, t = 0.5 gives 0.25 * 2 = 0.5. The two bounds must
// differ, since their difference divides.
float Step(float from, float to, float x) {
    float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// How much blood covers a point (u, v in -1..1, v up) and how dark it is there.
struct Blood {
    float cover = 0, dark = 0;
};

Blood Wound(float u, float v) {
    // A rounded square's distance from the middle, torn by noise so the edge runs in blots.
    float r = std::pow(std::pow(std::abs(u), 4.0f) + std::pow(std::abs(v), 4.0f), 0.25f);
    float torn = Fractal(u * 3 + 7, v * 3 + 3, 41) - 0.5f;
    // Without the noise, the middle stays clear up to r = 0.5 and blood is full from 0.88, so a
    // picture beneath shows through the centre.
    float cover = Step(0.5f, 0.88f, r + 0.35f * torn);
    return {cover, cover * (0.5f + 0.5f * Fractal(u * 6, v * 6, 43))};
}

Blood Smear(float u, float v) {
    Blood b;
    for (int k = 0; k < 3; ++k) {
        // Three parallel slanted streaks: at u = 0 their centre lines cross v = -0.45, 0 and 0.45.
        float along = v - (0.75f * u - 0.45f + 0.45f * static_cast<float>(k));
        float width = 0.09f * (1 - u * u) * (0.6f + 0.8f * Noise(u * 5, static_cast<float>(k) * 3, 47));
        // Streaks taper towards u = -1 and 1; the test keeps a zero width from giving Step an
        // empty range to divide by.
        float cover = width > 0 ? 1 - Step(0.4f * width, width, std::abs(along)) : 0;
        b.cover = std::max(b.cover, cover);
    }
    b.dark = b.cover * (0.4f + 0.6f * Noise(u * 9, v * 9, 53));
    return b;
}
}  // namespace

std::vector<unsigned char> SpriteTextures::Generate(int sprite) {
    const std::string& name = engine::Image::Sprites()[static_cast<size_t>(sprite)];
    std::vector<unsigned char> rgba(static_cast<size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples pixel centres, so u runs from about -0.992 to 0.992; v is flipped because
            // row 0 is the top.
            float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, v = 1 - (static_cast<float>(y) + 0.5f) / kSize * 2;
            Blood b = name == "wound" ? Wound(u, v) : Smear(u, v);
            // Fresh blood is a deep red; where it lies thick it darkens towards brown-black.
            float red = 0.62f - 0.4f * b.dark;
            unsigned char* t = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
            t[0] = static_cast<unsigned char>(red * 255);
            t[1] = static_cast<unsigned char>(red * 0.08f * 255);
            t[2] = static_cast<unsigned char>(red * 0.06f * 255);
            t[3] = static_cast<unsigned char>(std::clamp(b.cover, 0.0f, 1.0f) * 255);
        }
    return rgba;
}

void SpriteTextures::Init(const Gl& gl) {
    gl_ = &gl;
    const auto count = engine::Image::Sprites().size();
    textures_.assign(count, 0);
    for (size_t i = 1; i < count; ++i) {
        std::vector<unsigned char> rgba = Generate(static_cast<int>(i));
        textures_[i] = gl.MakeTexture(kSize, kSize, rgba.data(), GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}

SpriteTextures::~SpriteTextures() {
    for (GLuint t : textures_)
        if (t) gl_->DeleteTextures(1, &t);
}

GLuint SpriteTextures::Texture(const std::string& sprite) const {
    const auto& names = engine::Image::Sprites();
    auto it = std::find(names.begin(), names.end(), sprite);
    auto i = static_cast<size_t>(it - names.begin());
    // Before Init the table is empty, so a known name also yields 0 here.
    return it != names.end() && i < textures_.size() ? textures_[i] : 0;
}

}  // namespace play
