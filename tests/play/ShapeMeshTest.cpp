// Shapes made in code that the game's places lean on: the cave's rock stays out of the walkway
// and shows its inside to a player in it; a person's parts, put on their joints as the figure
// prefab puts them, stand where the whole figure stands.
#include "apps/play/ShapeMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using play::ShapeMesh;

struct Bounds {
    Vector3 lo{1e9f}, hi{-1e9f};
    void Add(const Vector3& v) { lo = glm::min(lo, v), hi = glm::max(hi, v); }
};

Bounds Of(const play::PrimitiveMesh& m, const Vector3& at = Vector3(0)) {
    Bounds b;
    for (const auto& v : m.vertices) b.Add(v.position + at);
    return b;
}

TEST(ShapeMesh, TheTunnelKeepsOutOfItsWalkwayAndFacesIn) {
    const float length = 33, width = 3.6f, height = 4.2f;
    for (int seed : {1, 23}) {
        const play::Shape* tunnel = ShapeMesh::Get("tunnel", {length, width, height, 0.3f}, seed);
        ASSERT_NE(tunnel, nullptr);
        const auto& m = tunnel->mesh;
        const Bounds b = Of(m);
        EXPECT_NEAR(b.lo.z, 0, 1e-4f);
        EXPECT_NEAR(b.hi.z, length, 1e-4f);
        EXPECT_GE(b.hi.y, height);
        int faces = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vector3 &p = m.vertices[m.indices[i]].position, &q = m.vertices[m.indices[i + 1]].position,
                          &r = m.vertices[m.indices[i + 2]].position;
            const Vector3 n = glm::cross(q - p, r - p), centre = (p + q + r) / 3.0f;
            if (glm::length(n) < 1e-6f) continue;
            ++faces;
            // Inside the tunnel, a player in the middle of it sees the front of every face.
            const Vector3 eye(0, 1.6f, std::clamp(centre.z, 0.5f, length - 0.5f));
            EXPECT_GT(glm::dot(n, eye - centre), 0) << "triangle " << i / 3 << " at " << centre.x << ", " << centre.y << ", " << centre.z;
        }
        EXPECT_GT(faces, 500);
        // Where a player walks and reaches (up to 2 m high), the rock is at the half width or beyond.
        for (const auto& v : m.vertices)
            if (v.position.y >= 0 && v.position.y <= 2 && v.position.z > 0 && v.position.z < length)
                EXPECT_GE(std::abs(v.position.x), width - 0.05f) << v.position.y << " at z " << v.position.z;
    }
}

TEST(ShapeMesh, APersonsPartsOnTheirJointsMakeTheWholeFigure) {
    const std::vector<float> shirt{1.8f, 0.3f, 0.35f, 0.5f};
    auto part = [&](int which) {
        std::vector<float> p = shirt;
        p.push_back(static_cast<float>(which));
        const play::Shape* s = ShapeMesh::Get("human", p, 3);
        EXPECT_NE(s, nullptr);
        return s;
    };
    // The joints of prefabs/human.json: the torso at the hips, the head and arms on the torso.
    const Vector3 hips(0, 0.92f, 0);
    Bounds together;
    for (const auto& [which, at] : std::vector<std::pair<int, Vector3>>{
             {1, hips}, {2, hips + Vector3(0, 0.58f, 0)}, {3, hips + Vector3(-0.27f, 0.5f, 0)}, {3, hips + Vector3(0.27f, 0.5f, 0)},
             {4, Vector3(-0.1f, 0.92f, 0)}, {4, Vector3(0.1f, 0.92f, 0)}}) {
        const Bounds b = Of(part(which)->mesh, at);
        together.Add(b.lo);
        together.Add(b.hi);
    }
    const Bounds whole = Of(part(0)->mesh);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(together.lo[k], whole.lo[k], 0.02f) << "axis " << k;
        EXPECT_NEAR(together.hi[k], whole.hi[k], 0.02f) << "axis " << k;
    }
    EXPECT_NEAR(whole.lo.y, 0, 0.01f) << "the feet on the ground";
    EXPECT_NEAR(whole.hi.y, 1.8f, 0.06f);
    // A limb hangs from its joint: its top is at the joint, the rest below it.
    EXPECT_NEAR(Of(part(3)->mesh).hi.y, 0, 0.01f);
    EXPECT_NEAR(Of(part(4)->mesh).lo.y, -0.92f, 0.01f);
}

}  // namespace
