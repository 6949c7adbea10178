/*
 * Compares the fast spatial lookup with a plain scan over everything, using random but fixed-seed
 * data so that a failure can be repeated. The first test drives the tree directly through its
 * whole life; the second goes through the physics world, where colliders move between steps and
 * casts must still find the nearest one.
 */
#include <random>
#include <set>

#include "PhysicsFixture.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/ShapeCast.h"

namespace physics_test {

namespace {
Aabb RandomBox(std::mt19937& rng, float world) {
    std::uniform_real_distribution<float> at(0, world), size(0.1f, 3.0f);
    Vector3 min(at(rng), at(rng), at(rng));
    return {min, min + Vector3(size(rng), size(rng), size(rng))};
}
}  // namespace

// Insert, move and remove at random, rebuilding now and then; every query must find what a full
// scan finds.
TEST(AabbTree, QueriesMatchAFullScanThroughInsertsMovesRemovalsAndRebuilds) {
    std::mt19937 rng(7);
    AabbTree tree;
    // The three vectors run in parallel, and a box's index is also the user value given to the
    // tree. Entries are never erased, so an index stays valid after its leaf is removed.
    std::vector<Aabb> boxes;
    std::vector<int> leaves;
    std::vector<bool> live;
    for (int round = 0; round < 2000; ++round) {
        // Happens at rounds 499, 999, 1499 and 1999. The stored leaf numbers are used again
        // afterwards, so a rebuild must keep them valid.
        if (round % 500 == 499) {
            tree.Rebuild();
            ASSERT_TRUE(tree.Valid()) << round;
        }
        int action = static_cast<int>(rng() % 4);
        // Two of four actions insert, so the tree tends to grow; an empty list forces an insert
        // because there is nothing to pick.
        if (action <= 1 || leaves.empty()) {
            boxes.push_back(RandomBox(rng, 100));
            leaves.push_back(tree.Insert(boxes.back(), static_cast<uint32_t>(boxes.size() - 1)));
            live.push_back(true);
        } else {
            size_t i = rng() % leaves.size();
            // A removed leaf must not be updated or removed again, so the round is skipped.
            if (!live[i]) continue;
            if (action == 2) {
                Aabb moved = RandomBox(rng, 100);
                tree.Update(leaves[i], moved, moved.Center() - boxes[i].Center());
                boxes[i] = moved;
            } else {
                tree.Remove(leaves[i]);
                live[i] = false;
            }
        }
    }
    ASSERT_TRUE(tree.Valid());
    size_t count = std::count(live.begin(), live.end(), true);
    // Keeps the height logarithmic: with 500 live leaves the log rounds down to 8 and the limit is
    // 18, while a degenerate chain would be hundreds deep.
    EXPECT_LE(tree.Height(), 2 * static_cast<int>(std::log2(count)) + 2);
    for (int q = 0; q < 200; ++q) {
        Aabb probe = RandomBox(rng, 100);
        std::set<uint32_t> found, expected;
        tree.Query(probe, [&](uint32_t user) {
            found.insert(user);
            return true;
        });
        for (size_t i = 0; i < boxes.size(); ++i)
            if (live[i] && boxes[i].Overlaps(probe)) expected.insert(static_cast<uint32_t>(i));
        // The tree holds fattened boxes: it may offer more, never fewer.
        for (uint32_t e : expected) EXPECT_TRUE(found.count(e)) << "query " << q << " missed " << e;
        // Extra candidates are allowed, but a removed box must never be among them.
        for (uint32_t f : found) EXPECT_TRUE(live[f]);
    }
}

// Many colliders of every kind, moved after they were placed: the world's nearest hit must be
// the nearest hit over all colliders.
TEST_F(PhysicsFixture, CastsMatchAFullScanOverManyMovedColliders) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(-30, 30), angle(0, 360), size(0.2f, 2.5f);
    std::vector<Collider*> all;
    for (int i = 0; i < 600; ++i) {
        GameObject* o = Place("c" + std::to_string(i), {at(rng), at(rng), at(rng)}, math::Euler(angle(rng), angle(rng), 0),
                              Vector3(size(rng), size(rng), size(rng)));
        switch (i % 3) {
            case 0: all.push_back(o->AddComponent<BoxCollider>()); break;
            case 1: all.push_back(o->AddComponent<SphereCollider>()); break;
            default: all.push_back(o->AddComponent<CapsuleCollider>()); break;
        }
    }
    Steps(1);
    // Shifts each collider by up to 3 units per axis after it has been stepped once, so stale
    // bounds would make casts miss. The next step lets the world take in the new positions.
    for (Collider* c : all) c->transform->localPosition += Vector3(at(rng), at(rng), at(rng)) * 0.1f;
    Steps(1);
    std::vector<WorldShape> shapes;
    // Taken after the move, so the scan sees the final transforms.
    for (Collider* c : all) shapes.push_back(WorldShape::Of(c->Shape(), *c->transform));
    for (int q = 0; q < 300; ++q) {
        const Vector3 origin(at(rng), at(rng), at(rng));
        const Vector3 dir = glm::normalize(Vector3(at(rng), at(rng), at(rng)));
        // Odd queries are rays and even ones are spheres of radius 0.3.
        const float radius = q % 2 ? 0.0f : 0.3f;
        float best = 1e30f;
        Collider* nearest = nullptr;
        for (size_t i = 0; i < all.size(); ++i)
            if (auto h = ShapeCast(shapes[i], origin, dir, 40.0f, radius); h && h->distance < best)
                best = h->distance, nearest = all[i];
        // Distances are compared rather than colliders, so two hits at nearly the same distance
        // may resolve either way.
        RaycastHit hit;
        bool found = radius > 0 ? Physics::SphereCast(origin, radius, dir, hit, 40.0f) : Physics::Raycast(origin, dir, hit, 40.0f);
        ASSERT_EQ(found, nearest != nullptr) << "query " << q;
        // Grazing hits are sensitive to the last bit of the direction, which the query renormalises.
        if (found) {
            EXPECT_NEAR(hit.distance, best, 1e-3f) << "query " << q;
        }
    }
}

}  // namespace physics_test
