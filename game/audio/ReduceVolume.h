#pragma once
// Fades the song held by the object named `songObjectName` to silence once the player walks in,
// then stops it and hides this volume. The fade counts real time, so a pause does not hold it.
#include <string>

#include "engine/core/Component.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class ReduceVolume : public Behaviour {
public:
    std::string songObjectName;
    float secondsToFadeOut = 0;

    Sequence FadeVolume();

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
