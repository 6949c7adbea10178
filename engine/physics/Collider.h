#pragma once
// Base of every collider. While enabled and active it takes part in casts, overlaps, triggers
// and contacts; its layer and tag are its object's. Registration follows OnEnable / OnDisable.
#include <cstddef>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Body;
class PhysicsWorld;

class Collider : public Behaviour {
public:
    bool isTrigger = false;

    ~Collider() override;

    // The body that carries this collider: on its own object or the nearest parent with one.
    Body* attachedBody() const;
    int layer() const { return gameObject->layer; }
    // In the physics world now (enabled, active and not destroyed).
    bool registered() const { return world_ != nullptr; }
    // World shape and bounds as the physics world last saw them (see PhysicsWorld::SyncTransforms).
    const WorldShape& worldShape() const;
    Aabb bounds() const { return worldShape().Bounds(); }

    // The shape as this collider's fields describe it, in its object's space.
    virtual LocalShape Shape() const = 0;
    // Those fields as one block of memory (they are declared together), so that a sync can tell
    // a changed shape by comparing bytes, without a virtual call per collider.
    virtual std::span<const std::byte> ShapeFields() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    template <class First, class Last>
    static std::span<const std::byte> FieldBlock(const First& first, const Last& last) {
        auto* begin = reinterpret_cast<const std::byte*>(&first);
        auto* end = reinterpret_cast<const std::byte*>(&last) + sizeof(Last);
        return {begin, static_cast<size_t>(end - begin)};
    }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    int record_ = -1;
};

}  // namespace engine
