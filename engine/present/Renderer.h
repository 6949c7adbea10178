#pragma once
// What a front-end draws for an object, at the object's transform: a primitive shape (cube,
// sphere, capsule, cylinder, plane) or, when `mesh` names one, a shape made in code from
// `params` and `seed` (the front-end builds each set once and shares it). `color` tints it,
// `emission` glows without light (eyes, signs), `texture` lays a generated pattern over it.
// Scene data may only name the kinds listed below; a primitive added from code with another
// name is reported when the renderer wakes. Switching `enabled` off hides the shape.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string primitive = "cube";
    std::string mesh;  // empty: the primitive
    std::vector<float> params;
    int seed = 0;
    Color color = Color::White();
    Color emission{0, 0, 0, 1};
    std::string texture;  // empty: plain
    float textureScale = 1;  // pattern repeats per metre
    float roughness = 1;  // 1 is chalk (no shine), 0 shines like wet rock or water

    static const std::vector<std::string>& Primitives();
    static const std::vector<std::string>& Meshes();
    static const std::vector<std::string>& Textures();
    static bool IsPrimitive(const std::string& name);

protected:
    void Awake() override;
};

using RendererRef = Ref<Renderer>;

}  // namespace engine
