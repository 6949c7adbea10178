#pragma once
// What a front-end draws for an object: a primitive shape in a colour, at the object's transform.
// `primitive` is one of cube, sphere, capsule, cylinder, plane; another value is reported when
// the renderer wakes. Switching `enabled` off hides the shape but leaves the object in place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string primitive = "cube";
    Color color = Color::White();

    static bool IsPrimitive(const std::string& name);

protected:
    void Awake() override;
};

using RendererRef = Ref<Renderer>;

}  // namespace engine
