#pragma once
// A volume over one kind of ground: while the player (or, for the surfaces it hears, the chaser)
// stays in it, one surface flag is set; leaving clears it. Overlapping volumes do not count each
// other, so leaving one clears the flag until the next physics step spent in the other.
#include "engine/core/GameObject.h"
#include "game/characters/AICharacterControl.h"
#include "game/player/FirstPersonController.h"

namespace game {
using namespace engine;

class SurfaceTrigger : public Behaviour {
public:
    Ref<FirstPersonController> fpc;

protected:
    using PlayerFlag = bool FirstPersonController::*;
    using EnemyFlag = bool AICharacterControl::*;

    explicit SurfaceTrigger(PlayerFlag player, EnemyFlag enemy = nullptr) : playerFlag(player), enemyFlag(enemy) {}

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    PlayerFlag playerFlag;
    EnemyFlag enemyFlag;

    void Set(Collider& other, bool value);
};

}  // namespace game
