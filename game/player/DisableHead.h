#pragma once
// The volume in which a head watches the player: the head look is on while the player stays
// inside and off once the player leaves (the name says the opposite of what it does).
#include "engine/core/GameObject.h"
#include "game/player/HeadLookAt.h"

namespace game {
using namespace engine;

class DisableHead : public Behaviour {
public:
    Ref<HeadLookAt> hla;

protected:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
