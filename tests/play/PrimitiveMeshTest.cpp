#include "apps/play/PrimitiveMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using play::PrimitiveMesh;

struct Shape {
    const char* name;
    Vector3 min, max;
};

const Shape kShapes[] = {
    {"cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
};

float Area(const PrimitiveMesh& m) {
    float area = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    return area;
}

// Sizes match what scenes are laid out with (and lie within the bounding radius), normals are
// unit length, and every triangle's winding agrees with its normals and faces away from the
// shape's centre (so back-face culling keeps the outside); coarse and diced meshes alike.
TEST(PrimitiveMesh, SizesNormalsAndOutwardWinding) {
    // A box 3 x 2 x 5 m in 1 m cells: the diced unit shape it is drawn with.
    const Vector3 box(3, 2, 5);
    for (const Shape& s : kShapes)
    for (const char* cut : {"fine", "coarse", "diced"}) {
        SCOPED_TRACE(std::string(s.name) + " " + cut);
        const std::string how = cut;
        const PrimitiveMesh* m = how == "diced" ? PrimitiveMesh::Diced(s.name, box, 1) : PrimitiveMesh::Named(s.name, how == "coarse");
        if (how == "diced" && (s.name == std::string("cube") || s.name == std::string("plane"))) {
            ASSERT_NE(m, nullptr);
            const bool cube = s.name == std::string("cube");
            EXPECT_EQ(m->indices.size(), 6u * (cube ? 2 * (3 * 2 + 2 * 5 + 3 * 5) : 3 * 5)) << "one cell a metre";
            EXPECT_NEAR(Area(*m), Area(*PrimitiveMesh::Named(s.name)), 1e-4f) << "the faces covered once, no gap, no overlap";
            EXPECT_EQ(m, PrimitiveMesh::Diced(s.name, box, 1)) << "made once";
        } else if (how == "diced") {
            EXPECT_EQ(m, nullptr) << "only flat faces are diced";
            continue;
        }
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->indices.size() % 3, 0u);
        Vector3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m->vertices) {
            lo = glm::min(lo, v.position);
            EXPECT_LE(glm::length(v.position), PrimitiveMesh::BoundingRadius(s.name) + 1e-5f);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], s.min[k], 1e-4f);
            EXPECT_NEAR(hi[k], s.max[k], 1e-4f);
        }
        int faces = 0;
        for (size_t i = 0; i < m->indices.size(); i += 3) {
            const auto& a = m->vertices[m->indices[i]];
            const auto& b = m->vertices[m->indices[i + 1]];
            const auto& c = m->vertices[m->indices[i + 2]];
            Vector3 n = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(n) < 1e-7f) continue;  // the poles and the rims' seams
            ++faces;
            Vector3 centroid = (a.position + b.position + c.position) / 3.0f;
            EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
            if (std::string(s.name) != "plane") {
                EXPECT_GT(glm::dot(n, centroid), 0) << "triangle " << i / 3;
            }
        }
        EXPECT_GE(faces, 2);
    }
    EXPECT_EQ(PrimitiveMesh::Named("teapot"), nullptr);
}

}  // namespace
