#pragma once
// Text from the glyphs baked at build time: a line is composed from its glyphs at the baked
// size, then scaled to the size asked for (averaged down, so small text stays smooth).
#include <string>

#include "apps/play/TextLines.h"
#include "apps/web/GlyphFile.h"

namespace web {

class AtlasText : public play::TextLines {
public:
    bool Init(const play::Gl& gl, const std::string& glyphFile, std::string& error);
    float Measure(int size, const std::string& line) override;

private:
    float Scale(int size) const { return static_cast<float>(size) / static_cast<float>(file_.size); }
    bool HasSize(int size) override { return file_.size > 0; }
    float LineSkip(int size) override { return static_cast<float>(file_.lineSkip) * Scale(size); }
    float Height(int size) override { return static_cast<float>(file_.height) * Scale(size); }
    void Render(int size, const std::string& text, Line& line) override;

    GlyphFile file_;
};

}  // namespace web
