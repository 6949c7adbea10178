#include "game/fishing/FishPause.h"

#include <string>

#include "game/flow/Shown.h"

namespace game {

const FishPause::Slots FishPause::nullSlots{
    &FishPause::null1,  &FishPause::null2,  &FishPause::null3,  &FishPause::null4,  &FishPause::null5,
    &FishPause::null6,  &FishPause::null7,  &FishPause::null8,  &FishPause::null9,  &FishPause::null10,
    &FishPause::null11, &FishPause::null12, &FishPause::null13, &FishPause::null14, &FishPause::null15,
    &FishPause::null16, &FishPause::null17, &FishPause::null18, &FishPause::null19, &FishPause::null20,
    &FishPause::null21, &FishPause::null22};
const FishPause::Slots FishPause::actualSlots{
    &FishPause::actual1,  &FishPause::actual2,  &FishPause::actual3,  &FishPause::actual4,  &FishPause::actual5,
    &FishPause::actual6,  &FishPause::actual7,  &FishPause::actual8,  &FishPause::actual9,  &FishPause::actual10,
    &FishPause::actual11, &FishPause::actual12, &FishPause::actual13, &FishPause::actual14, &FishPause::actual15,
    &FishPause::actual16, &FishPause::actual17, &FishPause::actual18, &FishPause::actual19, &FishPause::actual20,
    &FishPause::actual21, &FishPause::actual22};

void FishPause::Start() { gm = GameManager::gameManagerInstance; }

// A filled slot is never emptied again in the scene: flags only go from false to true here.
void FishPause::Update() {
    if (!gm) return;
    for (int slot = 1; slot <= FishCatalogue::slotCount; ++slot) {
        if (!FishCatalogue::SlotFilled(*gm, slot)) continue;
        Hide(this->*nullSlots[static_cast<size_t>(slot - 1)]);
        Show(this->*actualSlots[static_cast<size_t>(slot - 1)]);
    }
}

REGISTER_COMPONENT(FishPause, Behaviour) {
    type.Field("GameIsPaused", &FishPause::GameIsPaused).Field("gm", &FishPause::gm);
    for (size_t i = 0; i < FishCatalogue::slotCount; ++i) {
        const std::string k = std::to_string(i + 1);
        type.Field(("null" + k).c_str(), FishPause::nullSlots[i])
            .Field(("actual" + k).c_str(), FishPause::actualSlots[i]);
    }
}

}  // namespace game
