#pragma once
// What a collider's world shape was last built from: its shape values and the local pose of each
// transform up to the root. Comparing these is far cheaper than building the shape again, and it
// catches every way a pose can change, writes to the public fields included.
#include <array>

#include "engine/core/Math.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Transform;

class PoseStamp {
public:
    bool Matches(const LocalShape& shape, const Transform& transform) const;
    void Take(const LocalShape& shape, const Transform& transform);

private:
    static constexpr int kLevels = 4;  // deeper chains are rebuilt at every sync
    struct Level {
        const Transform* transform = nullptr;
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };
    LocalShape shape_;
    std::array<Level, kLevels> levels_{};
    int depth_ = -1;  // -1: not taken, or the chain was too deep
};

}  // namespace engine
