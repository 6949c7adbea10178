/*
 * Clamps the fill amount and lists the sprite names that scene data may choose.
 */
#include "engine/present/Image.h"

#include "engine/core/GameObject.h"

namespace engine {

// Clamps before storing: 1.3 is kept as 1, -0.2 as 0.
void Image::SetFillAmount(float value) { fillAmount.SetWithoutNotify(math::Clamp01(value)); }

const std::vector<std::string>& Image::Sprites() {
    static const std::vector<std::string> names = {"", "wound", "smear"};
    return names;
}

REGISTER_COMPONENT(Image, Graphic) {
    type.Field("fillAmount", &Image::fillAmount).Choice("sprite", &Image::sprite, Image::Sprites());
}

}  // namespace engine
