/*
 * Switches the quit page together with the freeze, and registers that page and the tutorial's
 * button and image.
 */
#include "game/fishing/FishingStop.h"

#include "game/flow/Shown.h"

namespace game {

void FishingStop::ShowPage(bool shown) { shown ? Show(quitUI) : Hide(quitUI); }

REGISTER_COMPONENT(FishingStop, FishingPanel) {
    type.Field("quitUI", &FishingStop::quitUI)
        .Field("tutButton", &FishingStop::tutButton)
        .Field("tutImage", &FishingStop::tutImage);
}

}  // namespace game
