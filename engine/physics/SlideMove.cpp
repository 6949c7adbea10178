#include "engine/physics/SlideMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeContact.h"

namespace engine {

namespace {
constexpr float kSlop = 1e-5f;     // depth left alone, so resting contacts do not jitter
constexpr int kMaxSteps = 100;
constexpr int kIterations = 4;     // pushes per step: enough for a corner of two walls and a floor
}  // namespace

Vector3 SlideMove::Move(PhysicsWorld& world, Transform& mover, const std::vector<Collider*>& own,
                        const Vector3& motion, std::vector<Touch>& touches) {
    touches.clear();
    const Vector3 start = mover.position();
    if (own.empty()) {
        mover.SetPosition(start + motion);
        return motion;
    }
    // Scratch kept between moves (a move calls no script, so none runs inside another).
    static thread_local std::vector<WorldShape> shapes, solidShapes;
    static thread_local std::vector<Collider*> solids;
    shapes.clear();
    solids.clear();
    solidShapes.clear();
    Aabb bounds;
    float thinnest = 1e30f;
    for (Collider* c : own) {
        world.Refresh(*c);  // scripts may have placed the mover since the last sync
        shapes.push_back(world.ShapeOf(*c));
        Aabb b = shapes.back().Bounds();
        bounds = shapes.size() == 1 ? b : Aabb::Union(bounds, b);
        thinnest = std::min(thinnest, shapes.back().Thickness());
    }
    // Pushes out of what the mover sinks into can carry it a little past its motion.
    Aabb swept = Aabb::Union(bounds, {bounds.min + motion, bounds.max + motion})
                     .Grown(kTouch + std::max(0.05f, 0.5f * std::min(thinnest, 1.0f)));
    world.SolidsNear(swept, mover, solids);
    solidShapes.reserve(solids.size());
    for (Collider* s : solids) solidShapes.push_back(world.ShapeOf(*s));

    const float length = glm::length(motion);
    const float maxStep = std::max(0.25f * thinnest, 1e-4f);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / maxStep)), 1, kMaxSteps);
    Vector3 step = motion / static_cast<float>(steps);
    Vector3 offset(0);
    auto note = [&](size_t solid, size_t mine, const Contact& c) {
        for (const Touch& t : touches)
            if (t.collider == solids[solid]) return;
        touches.push_back({solids[solid], own[mine], c.point, c.normal, glm::length(offset)});
    };
    for (int s = 0; s < steps && !solids.empty(); ++s) {
        offset += step;
        for (int it = 0; it < kIterations; ++it) {
            std::optional<Contact> deepest;
            for (size_t i = 0; i < shapes.size(); ++i) {
                const WorldShape moved = shapes[i].Moved(offset);
                for (size_t j = 0; j < solids.size(); ++j) {
                    auto c = ShapeContact(moved, solidShapes[j], kTouch);
                    if (!c) continue;
                    const bool sunk = c->depth > kSlop;
                    if (sunk || glm::dot(step, c->normal) < 0) note(j, i, *c);
                    if (sunk && (!deepest || c->depth > deepest->depth)) deepest = c;
                }
            }
            if (!deepest) break;
            offset += deepest->normal * (deepest->depth - kSlop * 0.5f);
            const float into = glm::dot(step, deepest->normal);
            if (into < 0) step -= deepest->normal * into;
        }
    }
    if (solids.empty()) offset = motion;
    mover.SetPosition(start + offset);
    for (Collider* c : own) world.Refresh(*c);
    return offset;
}

}  // namespace engine
