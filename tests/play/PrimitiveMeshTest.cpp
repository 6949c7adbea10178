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

// Sizes match what scenes are laid out with (and lie within the bounding radius), normals are
// unit length, and every triangle's winding agrees with its normals and faces away from the
// shape's centre (so back-face culling keeps the outside); coarse meshes alike.
TEST(PrimitiveMesh, SizesNormalsAndOutwardWinding) {
    for (const Shape& s : kShapes)
    for (bool coarse : {false, true}) {
        SCOPED_TRACE(std::string(s.name) + (coarse ? " coarse" : " fine"));
        const PrimitiveMesh* m = PrimitiveMesh::Named(s.name, coarse);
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
