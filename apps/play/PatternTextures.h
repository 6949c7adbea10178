#pragma once
// The surface patterns a Renderer's `texture` names (noise, stripes, planks, tiles), generated
// once at start as small grey tiles that repeat; the world shader darkens and lightens a
// surface's colour by them.
#include <string>
#include <vector>

#include "apps/play/Gl.h"

namespace play {

class PatternTextures {
public:
    static constexpr int kSize = 128;
    // The grey levels of a pattern by its index in Renderer::Textures() (1 and up), rows first.
    static std::vector<unsigned char> Generate(int pattern);

    void Init(const Gl& gl);
    ~PatternTextures();
    GLuint Texture(int pattern) const;

private:
    const Gl* gl_ = nullptr;
    std::vector<GLuint> textures_;  // by pattern index; [0] unused
};

}  // namespace play
