#pragma once
// A light the front-end shines on the scene: its colour and brightness.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Light : public Behaviour {
public:
    Color color = Color::White();
    float intensity = 1;
};

using LightRef = Ref<Light>;

}  // namespace engine
