/*
 * Keeps world poses in step with local fields and parents, doing the matrix work only when a pose
 * is read. MarkMoved spreads staleness down the tree and puts watched transforms on one shared
 * list; Recompute walks up to the nearest valid ancestor and fills the caches back down. TakeMoved
 * empties that list for its caller. Both walks rest on one rule: below a stale transform
 * everything is stale, so above a valid one everything is valid.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
std::vector<Transform*>& MovedList() {
    static std::vector<Transform*> moved;
    return moved;
}
}  // namespace

Transform::~Transform() {
    // The entry is nulled rather than erased, because the other listed transforms hold their index
    // into this list.
    if (movedSlot_ >= 0) MovedList()[static_cast<size_t>(movedSlot_)] = nullptr;
}

// Can be true when the list holds just null entries left by destroyed transforms.
bool Transform::AnyMoved() { return !MovedList().empty(); }

namespace {
uint32_t g_hierarchyEpoch = 0;
}  // namespace

uint32_t Transform::HierarchyEpoch() { return g_hierarchyEpoch; }

void Transform::TakeMoved(std::vector<Transform*>& out) {
    auto& moved = MovedList();
    for (Transform* t : moved) {
        if (!t) continue;
        t->movedSlot_ = -1;
        // Whoever collects the list reads the new pose; computing it here keeps the rule that a
        // stale transform has only stale descendants, which MarkMoved relies on.
        t->World();
        // Appends: what the caller already had in `out` stays there.
        out.push_back(t);
    }
    moved.clear();
}

void Transform::MarkMoved() {
    // A stale transform has only stale descendants, all of them already marked and listed.
    if (!worldValid_) return;
    static thread_local std::vector<Transform*> stack;
    stack.assign(1, this);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->worldValid_ = false;
        // Rises once per turn from valid to stale, so several writes with no read between them
        // count as one.
        ++t->version_;
        if (t->watchers_ > 0 && t->movedSlot_ < 0) {
            t->movedSlot_ = static_cast<int32_t>(MovedList().size());
            MovedList().push_back(t);
        }
        // A child that is already stale is skipped with its whole subtree.
        for (Transform* child : t->children_)
            if (child->worldValid_) stack.push_back(child);
    }
}

void Transform::Recompute() const {
    // The stale part of the chain, nearest first; computed from the top down.
    static thread_local std::vector<const Transform*> chain;
    chain.clear();
    for (const Transform* t = this; t && !t->worldValid_; t = t->parent_) chain.push_back(t);
    // For a stale child under a stale parent the chain is {child, parent}; counting down computes
    // the parent first, whose world pose the child then multiplies.
    for (size_t i = chain.size(); i-- > 0;) {
        const Transform& t = *chain[i];
        const Matrix4 local = glm::translate(Matrix4(1), t.localPosition.value()) * glm::mat4_cast(t.localRotation.value()) *
                              glm::scale(Matrix4(1), t.localScale.value());
        if (const Transform* p = t.parent_) {
            // Scale is multiplied per axis apart from the matrix, so it leaves out any skew that a
            // rotated child gets from an unevenly scaled parent.
            t.world_ = {p->world_.matrix * local, p->world_.rotation * t.localRotation.value(),
                        p->world_.scale * t.localScale.value()};
        } else {
            t.world_ = {local, t.localRotation, t.localScale};
        }
        t.worldValid_ = true;
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    // Without a slash, `slash` is npos and the head is the whole path.
    std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject->name != head) continue;
        if (slash == std::string::npos) return child;
        // Siblings may share a name: if the rest of the path fails under one, the search goes on
        // to the next.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself; SetParent uses that to refuse
    // cycles.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Only a transform with children can be an ancestor of the new parent: a leaf skips the walk.
    if (newParent == parent_ || newParent == this || (newParent && !children_.empty() && newParent->IsChildOf(*this)))
        return;
    // Read while the old parent still applies. The read also makes the cache valid, without which
    // MarkMoved below would return early and leave the version unchanged.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    MarkMoved();
    ++g_hierarchyEpoch;
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // Undoes the parent's scale per axis: world 2 under parent -4 gives 2 / 4 * -1 = -0.5. The
        // floor avoids dividing by zero, and a zero parent axis yields 0 through sign().
        localScale = worldScale / glm::max(glm::abs(ps), Vector3(1e-6f)) * glm::sign(ps);
    }
    Engine::Current().HierarchyChanged(*gameObject);
}

Vector3 Transform::position() const { return Vector3(World().matrix[3]); }

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const { return World().rotation; }

void Transform::SetRotation(const Quaternion& world) {
    // Takes the parent's turn off the front: world yaw 120 under a parent at yaw 90 leaves local
    // yaw 30. Normalizing stops rounding drift from building up.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

Vector3 Transform::lossyScale() const { return World().scale; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

// Reflected so the runner can dump and set a transform like any component; scene files use "transform".
REGISTER_COMPONENT(Transform, Component) {
    // Reflection hands out the bare value inside each wrapper, so a write made that way relies on
    // OnFieldsWritten to mark the pose stale.
    type.Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

}  // namespace engine
