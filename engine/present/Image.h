#pragma once
// A coloured image; `fillAmount` (0 to 1, kept in range) is how much of it shows, filled from
// the left, as loading bars and hold-to-skip rings use it. `sprite` names a picture the
// front-end generates (see Sprites()), tinted by the colour; empty is a flat rectangle.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/present/Graphic.h"
#include "engine/present/ValueField.h"

namespace engine {

class Image : public Graphic {
public:
    ValueField<float, Image> fillAmount{this, &Image::SetFillAmount, 1.0f};
    std::string sprite;

    // "wound": blood about the edges of what it covers, clear in the middle; "smear": three
    // torn streaks of blood across it, corner to corner.
    static const std::vector<std::string>& Sprites();

private:
    void SetFillAmount(float value);
};

using ImageRef = Ref<Image>;

}  // namespace engine
