#pragma once
// The shapes a Renderer names, in the sizes scenes are laid out with: a unit cube, a sphere of
// diameter 1, a capsule and a cylinder of height 2 and diameter 1 (upright), and a 10 by 10
// plane facing up. Triangles wind so that their front faces outwards.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace play {

struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Null for a name that is not a primitive.
    static const PrimitiveMesh* Named(const std::string& primitive);

    static PrimitiveMesh Cube();
    static PrimitiveMesh Plane();
    static PrimitiveMesh Sphere();
    static PrimitiveMesh Cylinder();
    static PrimitiveMesh Capsule();
};

}  // namespace play
