#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/WorldShape.h"

namespace physics_test {

namespace {

const float kSin30 = 0.5f, kCos30 = std::sqrt(3.0f) / 2.0f;

// A sphere of radius 0.5 cast straight down from (x, 10, 0).
struct DownCase {
    const char* name;
    std::function<void()> build;
    float x;
    float distance;
    Vector3 point;
    Vector3 normal;
};

const DownCase kDownCases[] = {
    {"flat floor", [] { PhysicsFixture::Floor(0); }, 0, 9.5f, {0, 0, 0}, {0, 1, 0}},
    {"slope turned 30 degrees: its face normal",
     // A 1-thick slab through the origin: its top plane lies 0.5 along the turned up axis.
     [] { PhysicsFixture::Box("slope", {0, 0, 0}, {20, 1, 20}, math::Euler(0, 0, 30)); },
     0, 10.0f - 1.0f / kCos30, Vector3(0, 1.0f / kCos30, 0) - Vector3(-kSin30, kCos30, 0) * 0.5f, {-kSin30, kCos30, 0}},
    {"edge of a box: the rounded corner of the sweep",
     // 0.3 beyond the edge, the sphere meets the edge line at a 3-4-5 slant.
     [] { PhysicsFixture::Box("block", {0, 0, 0}, {1, 1, 1}); }, 0.8f, 10.0f - 0.9f, {0.5f, 0.5f, 0}, {0.6f, 0.8f, 0}},
    {"sphere below", [] { PhysicsFixture::Place("ball", {0, 0, 0})->AddComponent<SphereCollider>(); }, 0, 9.0f,
     {0, 0.5f, 0}, {0, 1, 0}},
    {"capsule lying below",
     [] { PhysicsFixture::Place("log", {0, 0, 0})->AddComponent<CapsuleCollider>()->direction = 0; }, 0.3f, 9.0f,
     {0.3f, 0.5f, 0}, {0, 1, 0}},
};

class SphereCastDown : public PhysicsFixture, public ::testing::WithParamInterface<DownCase> {};

}  // namespace

TEST_P(SphereCastDown, GivesTheSurfaceNormalAndContactPoint) {
    const DownCase& c = GetParam();
    c.build();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({c.x, 10, 0}, 0.5f, {0, -1, 0}, hit, 20.0f));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_TRUE(Near(hit.point, c.point, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SphereCastDown, ::testing::ValuesIn(kDownCases), CaseName());

// The ground probe of a first-person controller: it starts inside the player's own capsule.
TEST_F(PhysicsFixture, SphereCastIgnoresWhatItStartsInAndStopsAtItsLength) {
    Floor(0);
    Place("player", {0, 1, 0})->AddComponent<CharacterController>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.5f, {0, -1, 0}, hit, 1.0f, Physics::AllLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject->name, "Floor");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    EXPECT_FALSE(Physics::SphereCast({5, 3, 0}, 0.5f, {0, -1, 0}, hit, 2.4f));
}

}  // namespace physics_test

namespace physics_test {

// Spheres swept at a turned box from every side: the entry distance agrees with one found by
// marching the sphere's centre until it first comes within its radius of the box. Most of these
// meet an edge or a corner first, where a face's slab alone would answer too far or not at all.
TEST(SphereCastBox, EntersWhereAMarchedSphereFirstTouches) {
    const Vector3 half(1.5f, 0.4f, 0.8f);
    const Quaternion turn = math::Euler(20, 35, 10);
    const WorldShape box = WorldShape::Box({1, 2, 3}, turn, half);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(-1, 1);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 origin = Vector3(1, 2, 3) + glm::normalize(Vector3(unit(rng), unit(rng), unit(rng))) * 4.0f;
        const Vector3 aim = Vector3(1, 2, 3) + Vector3(unit(rng), unit(rng), unit(rng)) * 2.2f;
        const Vector3 dir = glm::normalize(aim - origin);
        const float radius = 0.05f + 0.6f * (unit(rng) + 1) / 2;
        // The first step that touches, and the nearest the sphere comes on its way.
        float marched = -1, closest = 1e30f;
        for (float t = 0; t < 8; t += 1e-3f) {
            const Vector3 local = glm::inverse(turn) * (origin + dir * t - Vector3(1, 2, 3));
            const float d = geometry::BoxDistance(local, half);
            closest = std::min(closest, d);
            if (marched < 0 && d <= radius) marched = t;
        }
        if (std::fabs(closest - radius) < 1e-3f) continue;  // a graze: either answer stands
        const auto hit = ShapeCast(box, origin, dir, 8.0f, radius);
        ASSERT_EQ(hit.has_value(), marched >= 0) << "cast " << i;
        if (!hit) continue;
        ++hits;
        EXPECT_NEAR(hit->distance, marched, 2e-3f) << "cast " << i;
    }
    EXPECT_GT(hits, 100);
}

}  // namespace physics_test
