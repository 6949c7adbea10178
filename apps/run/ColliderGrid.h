#pragma once
// A RouteGrid of the open scene for one walker: a cell is blocked where the walker's capsule,
// standing there on the ground it stands on now, would meet a solid collider. Loose bodies (which
// a walker pushes aside) and the walker's own colliders do not block.
#include "RouteGrid.h"

namespace engine {
class CharacterController;
}

namespace runner {

class ColliderGrid {
public:
    // The grid covers the walker, the goal and `margin` metres round them.
    static RouteGrid Build(const engine::CharacterController& walker, const engine::Vector2& goal, float margin = 15.0f);
};

}  // namespace runner
