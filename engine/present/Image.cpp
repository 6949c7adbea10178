#include "engine/present/Image.h"

#include "engine/core/GameObject.h"

namespace engine {

void Image::SetFillAmount(float value) { fillAmount.SetWithoutNotify(math::Clamp01(value)); }

REGISTER_COMPONENT(Image, Graphic) { type.Field("fillAmount", &Image::fillAmount); }

}  // namespace engine
