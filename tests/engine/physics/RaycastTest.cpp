/*
 * Checks physics queries against answers worked out by hand: rays against sphere, capsule and box
 * shapes, the filters that decide which collider a ray reports, sphere overlaps, and the layer
 * names behind the masks. Table-driven tests build their colliders inside the running test and
 * then cast one ray. Tests that move a collider or change its layer after a query let a fixed step
 * or SyncTransforms run before asking again, because queries answer from the physics world's own
 * copy of the shapes.
 */
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

namespace physics_test {

namespace {

struct ShapeCase {
    const char* name;
    // A function rather than a finished object, because the table is filled before any test has
    // its engine; the test calls it once the fixture exists.
    std::function<void()> build;
    Vector3 origin;
    Vector3 direction;
    float distance;
    Vector3 normal;
};

// Keep these above the table, which reads them while it is initialised. For the box turned 30
// degrees, the ray at x 0.2 meets the plane 0.5 from the centre along (cos 30, 0, -sin 30), which
// gives 5 + (0.173 - 0.5) / 0.5 = 4.346.
const float kSin30 = 0.5f, kCos30 = std::sqrt(3.0f) / 2.0f;

// Distances rest on the default sizes: a sphere of radius 0.5 at z 5 is hit at 4.5, and a capsule
// reaches 1 from its centre along its axis, hence 4 end on. The sphere scaled by (1, 2, 1) takes
// the largest factor, so its radius is 1 and the hit comes at 4.
const ShapeCase kShapeCases[] = {
    {"sphere", [] { PhysicsFixture::Place("s", {0, 0, 5})->AddComponent<SphereCollider>(); },
     {0, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"sphere scaled by its object (largest axis)",
     [] { PhysicsFixture::Place("s", {0, 0, 5}, math::Identity(), {1, 2, 1})->AddComponent<SphereCollider>(); },
     {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    {"sphere whose centre offset turns with its object",
     [] {
         // If the offset did not turn, the sphere would sit at x 0 with radius 0.5 and the ray at
         // x 1 would miss it.
         auto* s = PhysicsFixture::Place("s", {0, 0, 5}, math::Euler(0, 90, 0))->AddComponent<SphereCollider>();
         s->center = {0, 0, 1};  // turned to +x
     },
     {1, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"capsule side", [] { PhysicsFixture::Place("c", {0, 0, 5})->AddComponent<CapsuleCollider>(); },
     {0, 0.4f, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"capsule cap from above", [] { PhysicsFixture::Place("c", {0, 0, 5})->AddComponent<CapsuleCollider>(); },
     {0, 5, 5}, {0, -1, 0}, 4.0f, {0, 1, 0}},
    {"capsule along z, hit end on",
     [] { PhysicsFixture::Place("c", {0, 0, 5})->AddComponent<CapsuleCollider>()->direction = 2; },
     {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    {"capsule lying along x by its object's turn",
     [] { PhysicsFixture::Place("c", {0, 0, 5}, math::Euler(0, 0, 90))->AddComponent<CapsuleCollider>(); },
     {-5, 0, 5}, {1, 0, 0}, 4.0f, {-1, 0, 0}},
    {"box", [] { PhysicsFixture::Box("b", {0, 0, 5}, {1, 1, 1}); }, {0, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"box turned 30 degrees: its turned x face",
     [] { PhysicsFixture::Box("b", {0, 0, 5}, {1, 1, 1}, math::Euler(0, 30, 0)); },
     {0.2f, 0, 0}, {0, 0, 1}, 5.0f + (0.2f * kCos30 - 0.5f) / kSin30, {kCos30, 0, -kSin30}},
    {"box scaled by its object",
     [] { PhysicsFixture::Place("b", {0, 0, 10}, math::Identity(), {2, 1, 4})->AddComponent<BoxCollider>(); },
     {0, 0, 0}, {0, 0, 1}, 8.0f, {0, 0, -1}},
    {"box turned then scaled: the long side lies across the ray",
     [] {
         // Scale applies along the box's own axes before the turn, so the side of 4 ends up along
         // world x. The depth met by the ray stays 1, and 10 - 0.5 = 9.5.
         PhysicsFixture::Place("b", {0, 0, 10}, math::Euler(0, 90, 0), {1, 1, 4})->AddComponent<BoxCollider>();
     },
     {0, 0, 0}, {0, 0, 1}, 9.5f, {0, 0, -1}},
    {"box under a turned, scaled parent",
     [] {
         auto* parent = PhysicsFixture::Place("p", {0, 0, 10}, math::Euler(0, 90, 0), Vector3(2));
         auto* child = PhysicsFixture::Place("c", {1, 0, 0});
         // Passing false keeps the local position (1, 0, 0) as it is: the parent's scale makes it
         // 2, its turn takes +x to -z, and 10 - 2 = 8.
         child->transform->SetParent(parent->transform, false);  // world (0, 0, 8), half size 1
         child->AddComponent<BoxCollider>();
     },
     {0, 0, 0}, {0, 0, 1}, 7.0f, {0, 0, -1}},
    {"box centre and size fields", [] {
         // The centre moves to z 6 and the half depth is 1, so the front face is at 5.
         auto* b = PhysicsFixture::Box("b", {0, 0, 5}, {1, 1, 2});
         b->center = {0, 0, 1};
     },
     {0, 0, 0}, {0, 0, 1}, 5.0f, {0, 0, -1}},
};

class RaycastShapes : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

}  // namespace

TEST_P(RaycastShapes, NearestHitHasExactDistancePointAndNormal) {
    const ShapeCase& c = GetParam();
    c.build();
    RaycastHit hit;
    // The direction is deliberately three units long: distances must still come back in world
    // units, not in multiples of it.
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction * 3.0f, hit, 100.0f));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_TRUE(Near(hit.point, c.origin + glm::normalize(c.direction) * c.distance, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.collider->gameObject, hit.gameObject());
}

INSTANTIATE_TEST_SUITE_P(EachShape, RaycastShapes, ::testing::ValuesIn(kShapeCases), CaseName());

namespace {

// A near box at z 3 in front of a far one at z 6; each case changes the near one or the query.
struct FilterCase {
    const char* name;
    int nearLayer;
    bool nearIsTrigger;
    bool nearEnabled;
    bool globalHitsTriggers;
    float maxDistance;
    // Bit n admits layer n, so 1 << 0 passes the far box on layer 0 and skips a near one on layer
    // 8.
    int mask;
    QueryTriggerInteraction triggers;
    float expected;  // < 0: no hit
};

constexpr int kAll = Physics::AllLayers;
constexpr auto kGlobal = QueryTriggerInteraction::UseGlobal;

// The front faces stand at 2.5 and 5.5. A result of 5.5 therefore means the near box was passed
// through, and a limit of 5 with the near box masked out reaches neither.
const FilterCase kFilterCases[] = {
    {"nearest of two", 0, false, true, true, 100, kAll, kGlobal, 2.5f},
    {"miss beyond the length", 0, false, true, true, 2.4f, kAll, kGlobal, -1},
    {"hit just within the length", 0, false, true, true, 2.6f, kAll, kGlobal, 2.5f},
    {"layer outside the mask is passed through", 8, false, true, true, 100, 1 << 0, kGlobal, 5.5f},
    {"nearer collider on a masked layer hides the farther", 8, false, true, true, 100, (1 << 8) | 1, kGlobal, 2.5f},
    {"only the far layer, too short", 8, false, true, true, 5, 1 << 0, kGlobal, -1},
    {"ignore-raycast layer is left out by default", 2, false, true, true, 100, Physics::DefaultRaycastLayers, kGlobal,
     5.5f},
    {"triggers are hit by default", 0, true, true, true, 100, kAll, kGlobal, 2.5f},
    {"triggers ignored on request", 0, true, true, true, 100, kAll, QueryTriggerInteraction::Ignore, 5.5f},
    {"global switch off ignores triggers", 0, true, true, false, 100, kAll, kGlobal, 5.5f},
    {"collide overrides the global switch", 0, true, true, false, 100, kAll, QueryTriggerInteraction::Collide, 2.5f},
    {"disabled collider is passed through", 0, false, false, true, 100, kAll, kGlobal, 5.5f},
};

class RaycastFilters : public PhysicsFixture, public ::testing::WithParamInterface<FilterCase> {};

}  // namespace

TEST_P(RaycastFilters, LengthMaskAndTriggerPolicyChooseTheHit) {
    const FilterCase& c = GetParam();
    BoxCollider* nearBox = Box("near", {0, 0, 3}, {1, 1, 1});
    nearBox->gameObject->layer = c.nearLayer;
    nearBox->isTrigger = c.nearIsTrigger;
    nearBox->enabled = c.nearEnabled;
    BoxCollider* farBox = Box("far", {0, 0, 6}, {1, 1, 1});
    // Consulted only when the query says UseGlobal; Ignore and Collide override it.
    Physics::World().queriesHitTriggers = c.globalHitsTriggers;

    RaycastHit hit;
    bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
    if (c.expected < 0) {
        EXPECT_FALSE(found);
        // A miss must also leave the hit without a collider, not just return false.
        EXPECT_FALSE(hit.collider);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_NEAR(hit.distance, c.expected, 1e-4f);
    // The distance alone tells the boxes apart: below 3 only the near one can be meant.
    EXPECT_EQ(hit.collider.Get(), c.expected < 3 ? static_cast<Collider*>(nearBox) : farBox);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaycastFilters, ::testing::ValuesIn(kFilterCases), CaseName());

TEST_F(PhysicsFixture, RayStartingInsideAColliderPassesOutOfIt) {
    // Spans -1 to 1 on each axis, so the ray starts at its centre and must report neither this box
    // nor its far wall.
    Box("around", {0, 0, 0}, {2, 2, 2});
    BoxCollider* ahead = Box("ahead", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), ahead);
}

TEST_F(PhysicsFixture, WorldShapeFollowsTheTransformHoweverItIsMoved) {
    BoxCollider* box = Box("box", {0, 0, 5}, {1, 1, 1});
    GameObject* parent = Place("parent", {0, 0, 0});
    box->transform->SetParent(parent->transform);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));

    // The moves add up, each starting from the state the last one left. Setting z to 4 gives 3.5;
    // a z scale of 3 makes the half depth 1.5, so 2.5; the parent's shift of 2 gives 4.5; doubling
    // the size makes the half depth 3, so 6 - 3 = 3.
    struct Move {
        const char* how;
        std::function<void()> apply;
        float distance;
    } moves[] = {
        {"public field", [&] { box->transform->localPosition = {0, 0, 8}; }, 7.5f},
        {"setter", [&] { box->transform->SetPosition({0, 0, 4}); }, 3.5f},
        {"scale", [&] { box->transform->localScale = {1, 1, 3}; }, 2.5f},
        {"parent moved", [&] { parent->transform->localPosition = {0, 0, 2}; }, 4.5f},
        {"shape field", [&] { box->size = {1, 1, 2}; }, 3.0f},
    };
    for (const Move& m : moves) {
        m.apply();
        Steps(1);  // the next fixed step brings the broad phase up to date
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << m.how;
        EXPECT_NEAR(hit.distance, m.distance, 1e-4f) << m.how;
    }
    // Lifts the box clear of the ray. No step runs before the next query, so SyncTransforms alone
    // must carry the change over.
    box->transform->localPosition = {0, 50, 0};
    Physics::SyncTransforms();  // between queries of one frame
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsFixture, OverlapSphereFindsExactlyTheShapesItTouches) {
    // Turned by 45 degrees, its corners reach 1.41 along x and z. The point (1.2, 0, 1.2) is
    // inside those bounds but 1.70 from the centre along the face's normal, 0.70 beyond the face
    // and out of reach of a 0.2 sphere. From x 1.5, a radius of 1.2 reaches both the corner at
    // 1.41 and the zone's face at 2.5.
    BoxCollider* turned = Box("turned", {0, 0, 0}, {2, 2, 2}, math::Euler(0, 45, 0));
    BoxCollider* zone = Box("zone", {3, 0, 0}, {1, 1, 1});
    zone->isTrigger = true;
    Box("far", {20, 0, 0}, {1, 1, 1});
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> n;
        for (Collider* c : found) n.push_back(c->name());
        // Sorted so that the comparison does not depend on the order in which colliders are found.
        std::sort(n.begin(), n.end());
        return n;
    };
    // Inside the turned box's bounds, beyond its slanted face.
    EXPECT_TRUE(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.2f).empty());
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f)), (std::vector<std::string>{"turned", "zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              std::vector<std::string>{"turned"});
    turned->gameObject->layer = 9;
    // The layer changed after earlier queries, so it is synchronised before the mask is tried.
    Physics::SyncTransforms();
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f, ~(1 << 9))), std::vector<std::string>{"zone"});
}

TEST(LayerMask, NamesAndMasks) {
    Engine engine;
    EXPECT_EQ(LayerMask::GetMask({"Default", "Ignore Raycast"}), (1 << 0) | (1 << 2));
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
    // An unknown name adds no bit to the mask, rather than shifting by its index of -1.
    EXPECT_EQ(LayerMask::GetMask({"Enemy"}), 0);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Enemy"));
    // Layers are the bits of a 32-bit mask, so 31 is the last valid index.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nowhere"));
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Default"}), (1 << 8) | 1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Enemy");
    // Even a mask with all bits set holds no layer 32; the index needs a range check, as shifting
    // a 32-bit int by 32 is undefined.
    EXPECT_FALSE(LayerMask::Contains(-1, 32));
    // The names are shared statics, and constructing another engine resets them even while the
    // first still exists.
    Engine next;  // a new run starts with the built-in names only
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

}  // namespace physics_test
