/*
 * Hands queued events to the components of both objects, a's object first and then b's, choosing
 * the callback by the event's kind.
 */
#include "engine/physics/PhysicsEvents.h"

#include "engine/physics/Body.h"
#include "engine/physics/Broadcast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

namespace {

void SendTrigger(PhysicsEvent::Kind kind, GameObject& to, Collider& other) {
    Broadcast(to, [&](Component& c) {
        switch (kind) {
            case PhysicsEvent::Kind::TriggerEnter: c.OnTriggerEnter(other); break;
            case PhysicsEvent::Kind::TriggerStay: c.OnTriggerStay(other); break;
            default: c.OnTriggerExit(other); break;
        }
    });
}

void SendCollision(GameObject& to, Collider& other, const Vector3& point, const Vector3& normal,
                   const Vector3& relativeVelocity) {
    Collision collision{Ref<Collider>(&other), Ref<Body>(other.attachedBody()), point, normal, relativeVelocity};
    Broadcast(to, [&](Component& c) { c.OnCollisionEnter(collision); });
}

}  // namespace

void PhysicsEvents::Deliver() {
    std::vector<PhysicsEvent> events;
    // Emptying the queue first lets a callback queue new events without growing the vector this
    // loop walks.
    events.swap(queue_);
    for (const PhysicsEvent& e : events) {
        if (!e.a || !e.b) continue;
        if (e.kind == PhysicsEvent::Kind::CollisionEnter) {
            SendCollision(*e.a->gameObject, *e.b, e.point, e.normal, e.velocityB - e.velocityA);
            // The first callback may have destroyed either collider, so both handles are tested
            // again. b gets the mirrored contact: with velocityA (3, 0, 0) and velocityB zero, a
            // is told (-3, 0, 0) and b (3, 0, 0).
            if (e.a && e.b) SendCollision(*e.b->gameObject, *e.a, e.point, -e.normal, e.velocityA - e.velocityB);
        } else {
            SendTrigger(e.kind, *e.a->gameObject, *e.b);
            if (e.a && e.b) SendTrigger(e.kind, *e.b->gameObject, *e.a);
        }
    }
}

}  // namespace engine
