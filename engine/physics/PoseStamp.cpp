#include "engine/physics/PoseStamp.h"

#include "engine/core/Transform.h"

namespace engine {

bool PoseStamp::Matches(const LocalShape& shape, const Transform& transform) const {
    if (depth_ < 0 || !(shape == shape_)) return false;
    const Transform* t = &transform;
    for (int i = 0; i < depth_; ++i, t = t->parent()) {
        const Level& l = levels_[i];
        if (t != l.transform || t->localPosition != l.position || t->localRotation != l.rotation ||
            t->localScale != l.scale)
            return false;
    }
    return t == nullptr;
}

void PoseStamp::Take(const LocalShape& shape, const Transform& transform) {
    shape_ = shape;
    depth_ = 0;
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (depth_ == kLevels) {
            depth_ = -1;
            return;
        }
        levels_[depth_++] = {t, t->localPosition, t->localRotation, t->localScale};
    }
}

}  // namespace engine
