#pragma once
// The fishing scene's pause menu. Here: its collection page, whose slots fill in as fish are
// caught (refreshed every frame, also while paused), and the pause flag the mini-game reads.
#include <array>

#include "engine/core/GameObject.h"
#include "game/fishing/FishCatalogue.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class FishPause : public Behaviour {
public:
    bool GameIsPaused = false;
    Ref<GameManager> gm;
    // Slot k (1 to 22) is nullK and actualK: the empty look, and the caught fish.
    GameObjectRef null1, null2, null3, null4, null5, null6, null7, null8, null9, null10, null11, null12, null13, null14,
        null15, null16, null17, null18, null19, null20, null21, null22;
    GameObjectRef actual1, actual2, actual3, actual4, actual5, actual6, actual7, actual8, actual9, actual10, actual11,
        actual12, actual13, actual14, actual15, actual16, actual17, actual18, actual19, actual20, actual21, actual22;

    using Slots = std::array<GameObjectRef FishPause::*, FishCatalogue::slotCount>;
    static const Slots nullSlots;
    static const Slots actualSlots;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
