#pragma once
// Puts shapes made in code together from parts: primitives placed, stretched and coloured,
// tubes between two points, and height-field grids. Vertex colours carry each part's colour
// (and in alpha how much of the renderer's emission it shows), so a palm with its trunk and
// fronds is one mesh and one draw.
#include <cstdint>
#include <functional>

#include "apps/play/PrimitiveMesh.h"

namespace play {

// Smooth noise in [0, 1] over the plane, the same for the same seed.
float Noise(float x, float z, int seed);
// Several octaves of it, still in [0, 1].
float Fractal(float x, float z, int seed, int octaves = 4);

class MeshBuilder {
public:
    using Vector3 = engine::Vector3;
    using Vector4 = engine::Vector4;

    explicit MeshBuilder(PrimitiveMesh& mesh) : mesh_(mesh) {}

    void Add(const PrimitiveMesh& part, const engine::Matrix4& at, const Vector4& color);
    // A box of `size` about `centre`, turned by Euler degrees.
    void Box(const Vector3& centre, const Vector3& size, const Vector4& color, const Vector3& degrees = Vector3(0));
    // An ellipsoid with the given radii, turned by Euler degrees.
    void Ball(const Vector3& centre, const Vector3& radii, const Vector4& color, const Vector3& degrees = Vector3(0));
    // A round rod from `a` to `b`.
    void Rod(const Vector3& a, const Vector3& b, float radius, const Vector4& color, bool coarse = true);
    // A grid over x in [-w/2, w/2], z in [-d/2, d/2] with `cells` squares a side; `height` and
    // `colour` are asked at every corner.
    void Grid(float w, float d, int cells, const std::function<float(float, float)>& height,
              const std::function<Vector4(float, float, float)>& colour);
    // Normals from the triangles around each corner (after corners were moved).
    void SmoothNormals();
    // Turns every triangle to face the way its corners' normals point.
    void Orient();

private:
    PrimitiveMesh& mesh_;
};

}  // namespace play
