#pragma once
// Trigger and contact events found during a fixed step, delivered once the step's physics is done
// to the components of both objects. Events hold weak handles: a collider destroyed by an earlier
// callback of the same step takes its remaining events with it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;

struct PhysicsEvent {
    enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind;
    Ref<Collider> a;  // triggers: the trigger; contacts: the body's or controller's collider
    Ref<Collider> b;  // the other collider
    Vector3 point{0};
    Vector3 normal{0};  // contacts: from b towards a
    Vector3 velocityA{0}, velocityB{0};
};

class PhysicsEvents {
public:
    void Queue(const PhysicsEvent& event) { queue_.push_back(event); }
    // Events queued by the callbacks themselves wait for the next delivery.
    void Deliver();
    size_t pending() const { return queue_.size(); }

private:
    std::vector<PhysicsEvent> queue_;
};

}  // namespace engine
