#pragma once
// How a chaser walks, shared by the full chaser and its reduced twin: the agent moves the body
// and the body mover turns it and drives the walk animation.
#include "engine/core/GameObject.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/NavAgent.h"

namespace game::AgentWalk {

using namespace engine;

// Once before the first frame: the agent in the object or its children, the mover on the object.
inline void Find(GameObject& self, Ref<NavAgent>& agent, Ref<BodyMover>& character) {
    agent = self.GetComponentInChildren<NavAgent>();
    character = self.GetComponent<BodyMover>();
    if (!agent) return;
    agent->updateRotation = false;
    agent->updatePosition = true;
}

// Every frame: head for `target` if there is one (else the last destination stands) and hand the
// agent's wish to the mover. True when the chaser walks this frame.
inline bool Step(const Ref<Transform>& target, NavAgent* agent, BodyMover* character) {
    if (!agent || !character) return false;
    if (target) agent->SetDestination(target->position());
    if (agent->remainingDistance() > agent->stoppingDistance) {
        character->Move(agent->desiredVelocity(), false, false);
        return true;
    }
    character->Move(Vector3(0), false, false);
    return false;
}

}  // namespace game::AgentWalk
