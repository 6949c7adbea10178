#pragma once
// The chaser's hit, called by an event of its attack animation: one wound for the player, and
// the pause menu held off for the half second the stab takes.
#include "engine/runtime/Sequence.h"
#include "game/characters/AICharacterControl.h"
#include "game/characters/AttackChar.h"
#include "game/menus/PauseGame.h"

namespace game {

class DealDamage : public Behaviour {
public:
    Ref<PauseGame> pg;
    Ref<AttackChar> ac;
    Ref<AICharacterControl> ai;

    void DealDamageToPlayer();
    Sequence DealingThatDamage();
};

}  // namespace game
