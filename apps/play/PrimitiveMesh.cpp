#include "apps/play/PrimitiveMesh.h"

#include <map>
#include <numbers>

namespace play {

using engine::Vector3;

namespace {

// A quad centred on `centre`, spanning `u` and `v` (half extents); u x v points inwards, so the
// triangles below face along `normal`.
void AddQuad(PrimitiveMesh& m, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (Vector3 corner : {-u - v, -u + v, u - v, u + v}) m.vertices.push_back({centre + corner, normal});
    for (uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) m.indices.push_back(base + i);
}

// One point of a profile turned about the Y axis: its radius, height and normal (radial, up).
struct ProfilePoint {
    float radius, y, normalRadial, normalUp;
};

// A surface of revolution from a profile listed top to bottom.
PrimitiveMesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    PrimitiveMesh m;
    for (const ProfilePoint& p : profile)
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(a), s = std::sin(a);
            m.vertices.push_back({{p.radius * c, p.y, p.radius * s}, {p.normalRadial * c, p.normalUp, p.normalRadial * s}});
        }
    const auto ring = static_cast<uint32_t>(segments + 1);
    for (uint32_t i = 0; i + 1 < profile.size(); ++i)
        for (uint32_t j = 0; j + 1 < ring; ++j) {
            uint32_t a = i * ring + j, b = a + 1, c = a + ring, d = c + 1;
            for (uint32_t k : {a, b, c, b, d, c}) m.indices.push_back(k);
        }
    return m;
}

// A half sphere of `radius` about height `centreY`, the top one (up) or the bottom one.
void AddHemisphere(std::vector<ProfilePoint>& profile, float radius, float centreY, bool top, int rings) {
    for (int i = 0; i <= rings; ++i) {
        float t = static_cast<float>(top ? i : rings + i) / static_cast<float>(2 * rings);
        float polar = std::numbers::pi_v<float> * t;  // 0 at the top pole
        float r = std::sin(polar), up = std::cos(polar);
        profile.push_back({radius * r, centreY + radius * up, r, up});
    }
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Cube() {
    PrimitiveMesh m;
    const Vector3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
    AddQuad(m, y, x, z, {0, 1, 0});
    AddQuad(m, -y, z, x, {0, -1, 0});
    AddQuad(m, x, z, y, {1, 0, 0});
    AddQuad(m, -x, y, z, {-1, 0, 0});
    AddQuad(m, z, y, x, {0, 0, 1});
    AddQuad(m, -z, x, y, {0, 0, -1});
    return m;
}

PrimitiveMesh PrimitiveMesh::Plane() {
    PrimitiveMesh m;
    AddQuad(m, Vector3(0), {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
    return m;
}

PrimitiveMesh PrimitiveMesh::Sphere(MeshDetail detail) {
    std::vector<ProfilePoint> profile;
    AddHemisphere(profile, 0.5f, 0, true, detail.rings);
    profile.pop_back();  // the equator is the first ring of the lower half
    AddHemisphere(profile, 0.5f, 0, false, detail.rings);
    return Lathe(profile, detail.segments);
}

PrimitiveMesh PrimitiveMesh::Cylinder(MeshDetail detail) {
    // Each rim appears twice, once with the cap's normal and once with the side's.
    return Lathe({{0, 1, 0, 1}, {0.5f, 1, 0, 1}, {0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}, {0.5f, -1, 0, -1}, {0, -1, 0, -1}},
                 detail.segments);
}

PrimitiveMesh PrimitiveMesh::Capsule(MeshDetail detail) {
    std::vector<ProfilePoint> profile;
    AddHemisphere(profile, 0.5f, 0.5f, true, detail.rings);
    AddHemisphere(profile, 0.5f, -0.5f, false, detail.rings);
    return Lathe(profile, detail.segments);
}

const PrimitiveMesh* PrimitiveMesh::Named(const std::string& primitive, bool coarse) {
    static const std::map<std::string, PrimitiveMesh> fine = {
        {"cube", Cube()}, {"plane", Plane()}, {"sphere", Sphere()}, {"cylinder", Cylinder()}, {"capsule", Capsule()}};
    static const std::map<std::string, PrimitiveMesh> rough = {{"sphere", Sphere(MeshDetail::Coarse())},
                                                               {"cylinder", Cylinder(MeshDetail::Coarse())},
                                                               {"capsule", Capsule(MeshDetail::Coarse())}};
    if (coarse)
        if (auto it = rough.find(primitive); it != rough.end()) return &it->second;
    auto it = fine.find(primitive);
    return it == fine.end() ? nullptr : &it->second;
}

float PrimitiveMesh::BoundingRadius(const std::string& primitive) {
    if (primitive == "cube") return std::sqrt(3.0f) / 2;
    if (primitive == "plane") return std::sqrt(0.5f);
    if (primitive == "sphere") return 0.5f;
    if (primitive == "capsule") return 1;
    return std::sqrt(1.25f);  // the cylinder's rims: half its height of 2 up, its radius of 0.5 out
}

}  // namespace play
