#pragma once
// The shapes a Renderer names, in the sizes scenes are laid out with: a unit cube, a sphere of
// diameter 1, a capsule and a cylinder of height 2 and diameter 1 (upright), and a 1 by 1
// plane facing up, so a scale is a size in metres for every shape. Triangles wind so that their
// front faces outwards.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace play {

struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector4 color{1, 1, 1, 1};  // multiplies the renderer's colour; alpha: how much of its emission shows
};

// How finely round shapes are cut: around the axis, and from a pole to the equator.
struct MeshDetail {
    int segments = 32;
    int rings = 8;
    static MeshDetail Fine() { return {32, 8}; }
    static MeshDetail Coarse() { return {12, 3}; }
};

// How many cells flat faces are cut into along each axis (a plane uses x and z), so light worked
// out per vertex can vary across a face: a lamp's pool on a road.
struct MeshCells {
    int x = 1, y = 1, z = 1;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Null for a name that is not a primitive. The coarse meshes serve shapes that are small on
    // the screen, where the fine ones would only cost vertex work.
    static const PrimitiveMesh* Named(const std::string& primitive, bool coarse = false);
    // The radius of a sphere about the centre that holds the shape at scale 1.
    static float BoundingRadius(const std::string& primitive);

    static constexpr int kMaxCells = 32;
    // A plane or a cube of the given size (metres) cut into cells about `cell` wide, at most
    // kMaxCells along an axis; null for any other primitive.
    static const PrimitiveMesh* Diced(const std::string& primitive, const engine::Vector3& size, float cell);

    static PrimitiveMesh Cube(MeshCells cells = {});
    static PrimitiveMesh Plane(MeshCells cells = {});
    static PrimitiveMesh Sphere(MeshDetail detail = MeshDetail::Fine());
    static PrimitiveMesh Cylinder(MeshDetail detail = MeshDetail::Fine());
    static PrimitiveMesh Capsule(MeshDetail detail = MeshDetail::Fine());
};

}  // namespace play
