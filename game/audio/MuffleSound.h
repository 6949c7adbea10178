#pragma once
// Muffles the level's sound through low-pass filters while the player stands in the volume
// (a closed room, under water), and opens it again when the player leaves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/present/LowPassFilter.h"

namespace game {
using namespace engine;

class MuffleSound : public Behaviour {
public:
    static constexpr float openCutoff = 22000;
    static constexpr float muffledCutoff = 1000;

    bool isInside = false;
    std::vector<LowPassFilterRef> m_Filter;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetCutoff(float hertz);
};

}  // namespace game
