#pragma once
// A scene that gives way after `delay` seconds of game time, or at once when Escape is
// pressed; ChangeLevel says which scene comes next. A pending timed change goes with the scene.
#include "engine/core/GameObject.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class DelayedLoad : public Behaviour {
public:
    float delay = 0;

    // A plain load of the next scene, at once.
    virtual void ChangeLevel() = 0;

protected:
    void Start() override;
    void Update() override;

private:
    Sequence ChangeAfterDelay();
};

}  // namespace game
