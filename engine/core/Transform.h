#pragma once
// Position, rotation and scale relative to the parent, and the hierarchy itself.
// World values are cached: a write to a local field (or a new parent) marks the transform and its
// descendants stale, and a read recomputes the stale part of the chain top down, without recursion.
// Transforms that someone watches (colliders) are listed as moved for that someone to collect.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Watched.h"

namespace engine {

class Transform : public Component {
public:
    Watched<Vector3> localPosition{this, Vector3(0)};
    Watched<Quaternion> localRotation{this, math::Identity()};
    Watched<Vector3> localScale{this, Vector3(1)};

    ~Transform() override;
    void OnFieldsWritten() override { MarkMoved(); }

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    Transform* root();
    // A direct child by name, or a path of names separated by '/'; inactive children count.
    Transform* Find(const std::string& path) const;
    // Keeps the world pose when `worldPositionStays` (the default), as a level editor does.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation = math::Euler(e); }

    Vector3 forward() const { return rotation() * math::Forward; }
    Vector3 right() const { return rotation() * math::Right; }
    Vector3 up() const { return rotation() * math::Up; }

    const Matrix4& localToWorldMatrix() const { return World().matrix; }
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    // Counts up whenever the world pose may have changed (own fields, an ancestor's, the parent).
    uint32_t version() const { return version_; }
    // Watched transforms go on the moved list when their world pose changes; TakeMoved hands the
    // list over (each transform once, however often it moved).
    void Watch() { ++watchers_; }
    void Unwatch() { --watchers_; }
    static void TakeMoved(std::vector<Transform*>& out);
    static bool AnyMoved();
    // Counts up at every change of any parent: caches of who carries whom compare it.
    static uint32_t HierarchyEpoch();

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    // Turns by Euler angles in degrees about the local axes.
    void Rotate(const Vector3& eulerDegrees) { localRotation = localRotation * math::Euler(eulerDegrees); }
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = math::Up);

private:
    friend class GameObject;
    friend class Engine;
    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };
    const WorldPose& World() const {
        if (!worldValid_) Recompute();
        return world_;
    }
    void Recompute() const;
    // This transform and its descendants: world caches stale, watchers told.
    void MarkMoved();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    mutable bool worldValid_ = false;
    uint16_t watchers_ = 0;
    int32_t movedSlot_ = -1;  // place on the moved list, -1 when not on it
    uint32_t version_ = 0;
};

}  // namespace engine
