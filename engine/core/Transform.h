#pragma once
// Position, rotation and scale relative to the parent, and the hierarchy itself.
// World values are derived on request from the parent chain, so they never go stale.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition{0};
    Quaternion localRotation = math::Identity();
    Vector3 localScale{1};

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

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    // Turns by Euler angles in degrees about the local axes.
    void Rotate(const Vector3& eulerDegrees) { localRotation = localRotation * math::Euler(eulerDegrees); }
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = math::Up);

private:
    friend class GameObject;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
