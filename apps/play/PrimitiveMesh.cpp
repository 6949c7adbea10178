#include "apps/play/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace play {

using engine::Vector3;

namespace {

// A quad centred on `centre`, spanning `u` and `v` (half extents), cut into nu by nv cells; u x v
// points inwards, so the triangles below face along `normal`.
void AddQuad(PrimitiveMesh& m, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal, int nu = 1, int nv = 1) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) {
            float a = 2 * static_cast<float>(i) / static_cast<float>(nu) - 1, b = 2 * static_cast<float>(j) / static_cast<float>(nv) - 1;
            m.vertices.push_back({centre + u * a + v * b, normal});
        }
    const auto row = static_cast<uint32_t>(nv + 1);
    for (uint32_t i = 0; i < static_cast<uint32_t>(nu); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(nv); ++j) {
            uint32_t a = base + i * row + j, b = a + 1, c = a + row, d = c + 1;
            for (uint32_t k : {a, b, c, b, d, c}) m.indices.push_back(k);
        }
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

PrimitiveMesh PrimitiveMesh::Cube(MeshCells cells) {
    PrimitiveMesh m;
    const Vector3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
    AddQuad(m, y, x, z, {0, 1, 0}, cells.x, cells.z);
    AddQuad(m, -y, z, x, {0, -1, 0}, cells.z, cells.x);
    AddQuad(m, x, z, y, {1, 0, 0}, cells.z, cells.y);
    AddQuad(m, -x, y, z, {-1, 0, 0}, cells.y, cells.z);
    AddQuad(m, z, y, x, {0, 0, 1}, cells.y, cells.x);
    AddQuad(m, -z, x, y, {0, 0, -1}, cells.x, cells.y);
    return m;
}

PrimitiveMesh PrimitiveMesh::Plane(MeshCells cells) {
    PrimitiveMesh m;
    AddQuad(m, Vector3(0), {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0}, cells.x, cells.z);
    return m;
}

const PrimitiveMesh* PrimitiveMesh::Diced(const std::string& primitive, const Vector3& size, float cell) {
    if (primitive != "plane" && primitive != "cube") return nullptr;
    auto count = [&](float extent) { return std::clamp(static_cast<int>(std::ceil(extent / cell)), 1, kMaxCells); };
    const MeshCells cells{count(size.x), primitive == "cube" ? count(size.y) : 1, count(size.z)};
    if (cells.x * cells.y * cells.z == 1) return Named(primitive);
    // Sizes repeat across a scene (kerbs, walls), so each cut is made once and shared.
    static std::map<std::tuple<bool, int, int, int>, PrimitiveMesh> made;
    const auto key = std::make_tuple(primitive == "cube", cells.x, cells.y, cells.z);
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, primitive == "cube" ? Cube(cells) : Plane(cells)).first;
    return &it->second;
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
