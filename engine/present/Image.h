#pragma once
// A coloured image; `fillAmount` (0 to 1, kept in range) is how much of it shows, filled from
// the left, as loading bars and hold-to-skip rings use it.
#include "engine/core/Object.h"
#include "engine/present/Graphic.h"
#include "engine/present/ValueField.h"

namespace engine {

class Image : public Graphic {
public:
    ValueField<float, Image> fillAmount{this, &Image::SetFillAmount, 1.0f};

private:
    void SetFillAmount(float value);
};

using ImageRef = Ref<Image>;

}  // namespace engine
