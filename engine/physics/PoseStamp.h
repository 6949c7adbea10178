#pragma once
// What a collider's world shape was last built from: the local pose of each transform up to the
// root. Comparing this is far cheaper than building the shape again, and it catches every way a
// pose can change, writes to the public fields included. The collider's own transform is kept
// inline, in one cache line, since a sync compares every collider at every fixed step.
#include <array>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/BitwiseEqual.h"

namespace engine {

class PoseStamp {
public:
    // The transform's pose and chain are as they were at Take.
    bool Unchanged() const {
        return Same(own_, *own_.transform) && own_.transform->parent() == parent_ && (!parent_ || AncestorsMatch());
    }
    void Take(const Transform& transform);
    // The pose a sync is about to compare, fetched ahead: transforms are scattered in memory.
    void Prefetch() const { __builtin_prefetch(&own_.transform->localPosition); }

private:
    struct Level {
        const Transform* transform = nullptr;
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };
    static constexpr int kAncestors = 3;  // deeper chains are rebuilt at every sync
    struct Ancestors {
        std::array<Level, kAncestors> levels;
        int depth = 0;  // -1: too deep
    };
    // Bitwise, so a pose that holds a NaN still counts as unchanged.
    static bool Same(const Level& l, const Transform& t) {
        static_assert(sizeof(Vector3) * 2 + sizeof(Quaternion) == 40, "pose fields are packed");
        return BitwiseEqual40(&t.localPosition, &l.position);
    }
    bool AncestorsMatch() const;

    Level own_;
    const Transform* parent_ = nullptr;
    std::unique_ptr<Ancestors> ancestors_;  // only for colliders with a parent
};

}  // namespace engine
