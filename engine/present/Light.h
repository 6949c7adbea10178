#pragma once
// A light the front-end shines on the scene: "Directional" (the sun or moon, along the object's
// forward; the first one that casts shadows gets the shadow map), "Point" (a bulb, fading out at
// `range` metres) or "Spot" (a cone `spotAngle` degrees wide along the forward, out to `range`).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Light : public Behaviour {
public:
    std::string type = "Directional";
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    bool shadows = true;

    static const std::vector<std::string>& Types();
    bool directional() const { return type == "Directional"; }
};

using LightRef = Ref<Light>;

}  // namespace engine
