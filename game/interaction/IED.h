#pragma once
// The explosive device fashioned from the blade and the dynamite at the opened corpse. Setting
// it decides the ending: the cave's exit reads goodEnding when the player walks into it.
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/ItemUser.h"
#include "game/state/GameManager.h"

namespace game {

class IED : public ItemUser {
public:
    Ref<GameManager> gm;
    Ref<InventoryCaveSlots> ics;
    GameObjectRef animObjects;  // shown when used
    AudioSourceRef fashion;

    Sequence AnimateCutting();

protected:
    void Start() override;
    void Interact() override;
};

}  // namespace game
