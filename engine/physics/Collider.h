#pragma once
// Base of every collider. While enabled and active it takes part in casts, overlaps, triggers
// and contacts; its layer and tag are its object's. Registration follows OnEnable / OnDisable.
#include "engine/core/GameObject.h"
#include "engine/core/Watched.h"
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

    // The shape as this collider's fields describe it, in its object's space. Shape fields are
    // Watched, so the physics world rebuilds a shape only when one is written.
    virtual LocalShape Shape() const = 0;
    void OnFieldsWritten() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    int record_ = -1;
};

}  // namespace engine
