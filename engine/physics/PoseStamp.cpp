/*
 * Records the local poses from a transform's parent up to the root, and later compares them with
 * the live chain by walking the parent links again.
 */
#include "engine/physics/PoseStamp.h"

#include "engine/core/Transform.h"

namespace engine {

bool PoseStamp::AncestorsMatch() const {
    if (!ancestors_ || ancestors_->depth < 0) return false;
    const Transform* t = parent_;
    for (int i = 0; i < ancestors_->depth; ++i, t = t->parent()) {
        const Level& l = ancestors_->levels[static_cast<size_t>(i)];
        if (t != l.transform || !Same(l, *t)) return false;
    }
    // A root added above the recorded levels leaves each of them matching, so the walk must also
    // have reached the top.
    return t == nullptr;
}

void PoseStamp::Take(const Transform& transform) {
    own_ = {&transform, transform.localPosition, transform.localRotation, transform.localScale};
    parent_ = transform.parent();
    if (!parent_) {
        ancestors_.reset();
        return;
    }
    if (!ancestors_) ancestors_ = std::make_unique<Ancestors>();
    ancestors_->depth = 0;
    for (const Transform* t = parent_; t; t = t->parent()) {
        // A fourth ancestor sets the depth to -1, which AncestorsMatch refuses, so such a chain
        // never counts as unchanged.
        if (ancestors_->depth == kAncestors) {
            ancestors_->depth = -1;
            return;
        }
        ancestors_->levels[static_cast<size_t>(ancestors_->depth++)] = {t, t->localPosition, t->localRotation,
                                                                        t->localScale};
    }
}

}  // namespace engine
