// A capsule against a box: where the box distance never falls from the capsule's first end to its
// other end, the contact is the first end's, exactly; elsewhere the nearest point lies along it.
#include <gtest/gtest.h>

#include "engine/physics/ShapeContact.h"

namespace {

using namespace engine;

TEST(ShapeContact, ACapsuleTouchesABoxWhereItsNearestPointLies) {
    const WorldShape box = WorldShape::Box({0, 0, 0}, Quaternion(Vector3(0, 0.3f, 0)), {1, 0.4f, 1.5f});
    const WorldShape axisBox = WorldShape::Box({0, 0, 0}, math::Identity(), {1, 0.4f, 1.5f});
    struct Case {
        const char* name;
        const WorldShape& box;
        Vector3 a, b;
        bool atFirstEnd;
    } cases[] = {
        {"standing on it", box, {0.2f, 0.7f, 0.1f}, {0.2f, 1.9f, 0.1f}, true},
        {"standing on it, sunk a little", axisBox, {0.2f, 0.75f, -0.3f}, {0.2f, 1.95f, -0.3f}, true},
        {"beside it, from its middle height up", axisBox, {-1.3f, -0.001f, -1}, {-1.3f, 1.2f, -1}, true},
        {"beside it, from below its middle", axisBox, {1.25f, -0.3f, 0.5f}, {1.25f, 0.9f, 0.5f}, true},
        {"leaning away from it", axisBox, {0.9f, 0.6f, 0}, {1.6f, 1.6f, 0}, true},
        {"head first onto it", axisBox, {0.2f, 1.9f, 0.1f}, {0.2f, 0.7f, 0.1f}, false},
        {"lying across its edge", axisBox, {0.6f, 0.8f, 0}, {1.6f, 0.6f, 0}, false},
        {"lying across its top", axisBox, {-1.5f, 0.7f, 0.2f}, {1.5f, 0.7f, 0.2f}, false},
        {"leaning towards it from beside", axisBox, {1.4f, 0, 0}, {1.0f, 1.2f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto capsule = ShapeContact(WorldShape::Segment(c.a, c.b, 0.35f), c.box, 0.01f);
        auto firstEnd = ShapeContact(WorldShape::Segment(c.a, c.a, 0.35f), c.box, 0.01f);
        ASSERT_TRUE(capsule.has_value());
        const bool same = firstEnd && capsule->depth == firstEnd->depth && capsule->normal == firstEnd->normal &&
                          capsule->point == firstEnd->point;
        EXPECT_EQ(same, c.atFirstEnd) << "depth " << capsule->depth << (firstEnd ? ", first end's " : "")
                                      << (firstEnd ? firstEnd->depth : 0.0f);
    }
}

// Overlap is told from a sunken end where it can be; it must say what the full contact says,
// for capsules and spheres all round a box and through it, either shape first.
TEST(ShapeContact, OverlapSaysWhatTheContactSays) {
    const WorldShape box = WorldShape::Box({0.5f, 1, -2}, Quaternion(Vector3(0.2f, 0.7f, 0)), {1, 0.4f, 1.5f});
    int overlaps = 0, cases = 0;
    for (float x = -2; x <= 3; x += 0.37f)
        for (float y = -0.5f; y <= 2.5f; y += 0.41f)
            for (float z = -4.5f; z <= 0.5f; z += 0.53f)
                for (const Vector3& along : {Vector3(0, 1.2f, 0), Vector3(0.9f, -0.3f, 0.4f), Vector3(0)}) {
                    const WorldShape s = WorldShape::Segment({x, y, z}, Vector3(x, y, z) + along, 0.3f);
                    auto contact = ShapeContact(s, box);
                    const bool want = contact && contact->depth > 0;
                    ASSERT_EQ(ShapesOverlap(s, box), want) << x << " " << y << " " << z;
                    ASSERT_EQ(ShapesOverlap(box, s), want) << x << " " << y << " " << z;
                    overlaps += want;
                    ++cases;
                }
    EXPECT_GT(overlaps, cases / 20) << "the sweep must meet the box often";
    EXPECT_LT(overlaps, cases / 2);
}

}  // namespace
