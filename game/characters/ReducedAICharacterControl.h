#pragma once
// The chaser's reduced twin: it walks to whatever `target` the scene or SetTarget gives it and
// runs the sight test every 0.2 s, writing each stage to the log; it never acts on what it sees.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/NavAgent.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class ReducedAICharacterControl : public Behaviour {
public:
    Ref<Transform> target;
    float radius = 0;
    float angle = 0;
    GameObjectRef playerRef;
    int targetMask = 0;
    int obstructionMask = 0;
    bool canSeePlayer = false;

    Ref<NavAgent> agent;
    Ref<BodyMover> character;

    void SetTarget(Transform* newTarget) { target = newTarget; }
    // Scene wiring names the new target by its object's name; a name that finds no active object
    // clears it, and the agent keeps its last destination.
    void SetTarget(const std::string& objectName);
    Sequence FOVRoutine();
    void FieldOfViewCheck();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
