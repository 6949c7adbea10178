/*
 * Builds meshes out of simple shapes and supplies the noise to shape and colour them. Box, Ball
 * and Rod each work out a matrix and hand a shared primitive to Add, which appends the transformed
 * copy to mesh_; Grid writes its corners directly. SmoothNormals and Orient then work over the
 * whole mesh, not just the part added last. The first derives normals from the winding and the
 * second the winding from normals, so their order matters.
 */
#include "apps/play/MeshBuilder.h"

#include <cmath>
#include <utility>

namespace play {

using namespace engine;

namespace {
// Hashes a lattice point with wrapping unsigned arithmetic, so negative coordinates work too. The
// 24 bits kept fit a float exactly, and dividing by 0xffffff includes both 0 and 1.
float Lattice(int x, int z, int seed) {
    auto h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777215.0f;
}
// The slope is 0 at both ends, which hides the lattice lines in Noise; 0.25 gives 0.0625 * 2.5 =
// 0.15625.
float Smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

float Noise(float x, float z, int seed) {
    // floor rather than a cast, which rounds towards zero: -0.25 belongs to cell -1 with fraction
    // 0.75.
    float fx = std::floor(x), fz = std::floor(z);
    int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    float tx = Smooth(x - fx), tz = Smooth(z - fz);
    float a = Lattice(ix, iz, seed), b = Lattice(ix + 1, iz, seed), c = Lattice(ix, iz + 1, seed), d = Lattice(ix + 1, iz + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

// Dividing by the summed weights, 1 + 0.5 + 0.25 + 0.125 = 1.875 for four octaves, keeps the
// result in [0, 1]. octaves must be at least 1, or this is 0 / 0.
float Fractal(float x, float z, int seed, int octaves) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Noise(x, z, seed + i * 31);
        weight += amplitude;
        amplitude *= 0.5f;
        x *= 2.03f;
        z *= 2.03f;
    }
    return sum / weight;
}

void MeshBuilder::Add(const PrimitiveMesh& part, const Matrix4& at, const Vector4& color) {
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    // The inverse transpose keeps normals at right angles to stretched surfaces, so `at` must be
    // invertible: no size of 0 on any axis.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(at)));
    for (const MeshVertex& v : part.vertices)
        mesh_.vertices.push_back({Vector3(at * Vector4(v.position, 1)), math::Normalized(normals * v.normal), color * v.color});
    for (uint32_t i : part.indices) mesh_.indices.push_back(base + i);
}

namespace {
// Applied from right to left: the part is stretched along its own axes, then turned, then moved.
Matrix4 Placed(const Vector3& centre, const Vector3& degrees, const Vector3& size) {
    return glm::translate(Matrix4(1), centre) * glm::mat4_cast(math::Euler(degrees.x, degrees.y, degrees.z)) * glm::scale(Matrix4(1), size);
}
}  // namespace

void MeshBuilder::Box(const Vector3& centre, const Vector3& size, const Vector4& color, const Vector3& degrees) {
    static const PrimitiveMesh cube = PrimitiveMesh::Cube();
    Add(cube, Placed(centre, degrees, size), color);
}

void MeshBuilder::Ball(const Vector3& centre, const Vector3& radii, const Vector4& color, const Vector3& degrees) {
    static const PrimitiveMesh ball = PrimitiveMesh::Sphere(MeshDetail{14, 5});
    Add(ball, Placed(centre, degrees, radii * 2.0f), color);
}

void MeshBuilder::Rod(const Vector3& a, const Vector3& b, float radius, const Vector4& color, bool coarse) {
    static const PrimitiveMesh rough = PrimitiveMesh::Cylinder(MeshDetail{8, 1});
    static const PrimitiveMesh fine = PrimitiveMesh::Cylinder(MeshDetail{20, 1});
    Vector3 along = b - a;
    float length = glm::length(along);
    // Ends this close together give no direction to divide out, so nothing is added.
    if (length < 1e-5f) return;
    Vector3 dir = along / length, axis = glm::cross(Vector3(0, 1, 0), dir);
    // s is the sine of the angle from the y axis and dir.y its cosine. For a vertical rod the axis
    // vanishes, so up means no turn and down a half turn about x.
    float s = glm::length(axis);
    Quaternion turn = s < 1e-6f ? (dir.y > 0 ? Quaternion(1, 0, 0, 0) : Quaternion(0, 1, 0, 0))
                                : glm::angleAxis(std::atan2(s, dir.y), axis / s);
    Matrix4 at = glm::translate(Matrix4(1), (a + b) * 0.5f) * glm::mat4_cast(turn) *
                 glm::scale(Matrix4(1), Vector3(2 * radius, length / 2, 2 * radius));
    Add(coarse ? rough : fine, at, color);
}

void MeshBuilder::Grid(float w, float d, int cells, const std::function<float(float, float)>& height,
                       const std::function<Vector4(float, float, float)>& colour) {
    // Makes (cells + 1) squared corners, with normals straight up until SmoothNormals is called.
    // cells must be at least 1; with w = 10 and cells = 2, x takes -5, 0 and 5.
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    const auto n = static_cast<uint32_t>(cells);
    for (uint32_t j = 0; j <= n; ++j)
        for (uint32_t i = 0; i <= n; ++i) {
            float x = w * (static_cast<float>(i) / static_cast<float>(n) - 0.5f);
            float z = d * (static_cast<float>(j) / static_cast<float>(n) - 0.5f);
            float y = height(x, z);
            mesh_.vertices.push_back({{x, y, z}, {0, 1, 0}, colour(x, y, z)});
        }
    for (uint32_t j = 0; j < n; ++j)
        for (uint32_t i = 0; i < n; ++i) {
            // Corners a and b lie along x, with c and e the next row in z. The order a, c, b and
            // b, c, e makes both triangles face up.
            uint32_t a = base + j * (n + 1) + i, b = a + 1, c = a + n + 1, e = c + 1;
            for (uint32_t k : {a, c, b, b, c, e}) mesh_.indices.push_back(k);
        }
}

void MeshBuilder::SmoothNormals() {
    std::vector<Vector3> sum(mesh_.vertices.size(), Vector3(0));
    for (size_t t = 0; t + 2 < mesh_.indices.size(); t += 3) {
        uint32_t i = mesh_.indices[t], j = mesh_.indices[t + 1], k = mesh_.indices[t + 2];
        // Left unnormalised, the cross product is twice the triangle's area long, so large
        // triangles count for more.
        Vector3 n = glm::cross(mesh_.vertices[j].position - mesh_.vertices[i].position,
                               mesh_.vertices[k].position - mesh_.vertices[i].position);
        sum[i] += n;
        sum[j] += n;
        sum[k] += n;
    }
    // Corners without a triangle of any area keep the normal they had.
    for (size_t v = 0; v < sum.size(); ++v)
        if (glm::length(sum[v]) > 1e-9f) mesh_.vertices[v].normal = glm::normalize(sum[v]);
}

void MeshBuilder::Orient() {
    // The primitives' own faces: (p1 - p0) x (p2 - p0) points outwards.
    for (size_t t = 0; t + 2 < mesh_.indices.size(); t += 3) {
        const MeshVertex &p = mesh_.vertices[mesh_.indices[t]], &q = mesh_.vertices[mesh_.indices[t + 1]],
                         &r = mesh_.vertices[mesh_.indices[t + 2]];
        Vector3 face = glm::cross(q.position - p.position, r.position - p.position);
        // Swapping two corners reverses the face. This also rights parts that Add mirrored, whose
        // normals still point outwards.
        if (glm::dot(face, p.normal + q.normal + r.normal) < 0) std::swap(mesh_.indices[t + 1], mesh_.indices[t + 2]);
    }
}

}  // namespace play
