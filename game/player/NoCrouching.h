#pragma once
// A volume where the player cannot crouch: entering withdraws the crouch permission, leaving
// gives it back. `active` tells the player's controller that the player is inside.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class Crouch;

class NoCrouching : public Behaviour {
public:
    Ref<Crouch> cr;
    bool active = false;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetInside(const Collider& other, bool inside);
};

}  // namespace game
