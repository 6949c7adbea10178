/*
 * Walks a character toward `target` every frame and, on a separate endless sequence, tests whether
 * the player can be seen. Start looks up the agent, the mover and the player before it launches
 * that sequence. The answer goes to `canSeePlayer` and the log, while the walking depends on
 * `target` alone.
 */
#include "game/characters/ReducedAICharacterControl.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentWalk.h"

namespace game {

void ReducedAICharacterControl::Start() {
    AgentWalk::Find(*gameObject, agent, character);
    playerRef = GameObject::FindWithTag("Player");
    StartSequence(FOVRoutine());
}

void ReducedAICharacterControl::Update() { AgentWalk::Step(target, agent.Get(), character.Get()); }

Sequence ReducedAICharacterControl::FOVRoutine() {
    for (;;) {
        // Without this wait the loop would never give control back to the frame; the first test
        // therefore comes 0.2 s after Start.
        co_await WaitSeconds(0.2f);
        FieldOfViewCheck();
    }
}

// Rays from the body's own position; anything on the obstruction layers blocks, and the last ray,
// against every layer, must reach the player's own collider.
void ReducedAICharacterControl::FieldOfViewCheck() {
    // Cleared first, so that a missing player or a failed stage below leaves the answer false.
    canSeePlayer = false;
    if (playerRef) {
        const Vector3 origin = transform->position();
        const Vector3 toPlayer = playerRef->transform->position() - origin;
        const float distance = glm::length(toPlayer);
        if (distance <= radius) {
            Debug::Log("In range");
            // Avoids dividing by zero when the two positions coincide. The zero direction gives a
            // dot product of 0, which fails the 0.3 test, so a player on that very spot counts as
            // unseen.
            const Vector3 direction = distance < 0.00001f ? Vector3(0) : toPlayer / distance;
            // The dot product is the cosine of the angle off the forward axis, and 0.3 is about
            // 72.5 degrees to either side: a player at 60 degrees (0.5) passes, one at 80 degrees
            // (0.17) does not.
            if (glm::dot(direction, transform->forward()) >= 0.3f) {
                Debug::Log("In view");
                RaycastHit hit;
                if (!Physics::Raycast(origin, direction, hit, radius + 1, obstructionMask)) {
                    Debug::Log("No Obstruction");
                    // The && keeps `hit` from being read when this second ray reaches nothing.
                    canSeePlayer = Physics::Raycast(origin, direction, hit, radius + 1, Physics::AllLayers) &&
                                   hit.gameObject() == playerRef.Get();
                }
            }
        }
    }
    Debug::Log(canSeePlayer ? "I See the Player" : "I can't see the player");
}

void ReducedAICharacterControl::SetTarget(const std::string& objectName) {
    // An empty name skips the search and clears the target, just as an unknown name does.
    GameObject* found = objectName.empty() ? nullptr : GameObject::Find(objectName);
    SetTarget(found ? found->transform : nullptr);
}

REGISTER_COMPONENT(ReducedAICharacterControl, Behaviour) {
    using R = ReducedAICharacterControl;
    // SetTarget has two overloads, so the cast at the end picks the one taking a name.
    type.Field("target", &R::target)
        .Field("radius", &R::radius)
        .Field("angle", &R::angle)
        .Field("playerRef", &R::playerRef)
        .Field("targetMask", &R::targetMask)
        .Field("obstructionMask", &R::obstructionMask)
        .Field("canSeePlayer", &R::canSeePlayer)
        .Field("agent", &R::agent)
        .Field("character", &R::character)
        .Method("SetTarget", static_cast<void (R::*)(const std::string&)>(&R::SetTarget));
}

}  // namespace game
