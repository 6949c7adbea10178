#pragma once
// A person the player can examine once: the message shows, the person's collider goes off so
// the ray no longer finds them, and their sound plays.
#include "engine/physics/Collider.h"
#include "engine/present/AudioSource.h"
#include "game/interaction/StateItem.h"

namespace game {

class Bystander : public StateItem {
public:
    Ref<Collider> thisCollider;
    AudioSourceRef everything;

protected:
    Bystander() = default;
    void Interact() override;
    // What meeting this person writes into the game state.
    virtual void Record() {}
};

}  // namespace game
