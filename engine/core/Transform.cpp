#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Engine.h"

namespace engine {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject->name != head) continue;
        if (slash == std::string::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        localScale = worldScale / glm::max(glm::abs(ps), Vector3(1e-6f)) * glm::sign(ps);
    }
    Engine::Current().HierarchyChanged(*gameObject);
}

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = glm::translate(Matrix4(1), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4(1), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

// Reflected so the runner can dump and set a transform like any component; scene files use "transform".
REGISTER_COMPONENT(Transform, Component) {
    type.Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

}  // namespace engine
