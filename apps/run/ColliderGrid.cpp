#include "ColliderGrid.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeContact.h"

namespace runner {

using namespace engine;

namespace {
constexpr float kCell = 0.25f;
constexpr int kMostCells = 480;     // a side of the grid; a larger area takes coarser cells
constexpr float kStepOver = 0.35f;  // ground this high under the feet is walked over
constexpr float kClearance = 0.05f; // kept between the body and a wall

bool InHierarchyOf(const Transform& t, const Transform& root) {
    for (const Transform* at = &t; at; at = at->parent())
        if (at == &root) return true;
    return false;
}
// Whether a body standing upright at `p`, its axis from `low` to `high`, meets the shape. An
// upright box, the common case, is a rectangle on the ground and a height range.
bool Blocks(const WorldShape& shape, const Vector2& p, float low, float high, float radius) {
    if (shape.isBox && std::fabs(shape.axes[1].y) > 0.9999f) {
        if (high + radius < shape.center.y - shape.half.y || low - radius > shape.center.y + shape.half.y) return false;
        const Vector3 offset(p.x - shape.center.x, 0, p.y - shape.center.z);
        const Vector2 local(glm::dot(offset, shape.axes[0]), glm::dot(offset, shape.axes[2]));
        const Vector2 outside = glm::max(glm::abs(local) - Vector2(shape.half.x, shape.half.z), Vector2(0));
        return glm::length(outside) < radius;
    }
    return ShapesOverlap(WorldShape::Segment(Vector3(p.x, low, p.y), Vector3(p.x, high, p.y), radius), shape);
}

}  // namespace

RouteGrid ColliderGrid::Build(const CharacterController& walker, const Vector2& goal, float margin) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.SyncTransforms();
    const WorldShape& body = world.ShapeOf(walker);
    const float radius = body.radius + kClearance;
    const float feet = std::min(body.a.y, body.b.y) - body.radius;
    const float head = std::max(body.a.y, body.b.y) + body.radius;
    const float low = feet + kStepOver + radius;
    const float high = std::max(low, head - radius);

    const Vector2 at(body.a.x, body.a.z);
    const Vector2 lo = glm::min(at, goal) - Vector2(margin), hi = glm::max(at, goal) + Vector2(margin);
    const float cell = std::max(kCell, std::max(hi.x - lo.x, hi.y - lo.y) / kMostCells);
    const int columns = static_cast<int>(std::ceil((hi.x - lo.x) / cell));
    const int rows = static_cast<int>(std::ceil((hi.y - lo.y) / cell));
    RouteGrid grid(lo.x, lo.y, cell, columns, rows);

    // Everything solid in the slab the body sweeps, over the whole grid.
    const Vector3 slabCentre((lo.x + hi.x) / 2, (low + high) / 2, (lo.y + hi.y) / 2);
    const Vector3 slabHalf((hi.x - lo.x) / 2, (high - low) / 2 + radius, (hi.y - lo.y) / 2);
    const WorldShape slab = WorldShape::Box(slabCentre, math::Identity(), slabHalf);
    for (Collider* collider : world.Overlap(slab, Physics::AllLayers, false)) {
        if (collider == &walker || InHierarchyOf(*collider->transform, *walker.transform)) continue;
        if (const Body* b = collider->attachedBody(); b && !b->isKinematic) continue;
        const WorldShape& shape = world.ShapeOf(*collider);
        const Aabb bounds = shape.Bounds();
        int c0, r0, c1, r1;
        grid.CellOf(Vector2(bounds.min.x - radius, bounds.min.z - radius), c0, r0);
        grid.CellOf(Vector2(bounds.max.x + radius, bounds.max.z + radius), c1, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                if (grid.Blocked(c, r)) continue;
                if (Blocks(shape, grid.Centre(c, r), low, high, radius)) grid.Block(c, r);
            }
    }
    return grid;
}

}  // namespace runner
