#pragma once
// The pictures an Image's `sprite` names (Image::Sprites()), painted in code once at start as
// RGBA textures that the image's colour tints: blood at a wound's edges, streaks of a smear.
#include <string>
#include <vector>

#include "apps/play/Gl.h"

namespace play {

class SpriteTextures {
public:
    static constexpr int kSize = 128;
    // RGBA, top row first, of the sprite at this index of Image::Sprites() (1 and up).
    static std::vector<unsigned char> Generate(int sprite);

    void Init(const Gl& gl);
    ~SpriteTextures();
    // 0 for no sprite or one not known.
    GLuint Texture(const std::string& sprite) const;

private:
    const Gl* gl_ = nullptr;
    std::vector<GLuint> textures_;  // by sprite index; [0] unused
};

}  // namespace play
