/*
 * Registers the tutorial panel's page and the stop button and image it switches off.
 */
#include "game/fishing/FishingTutorial.h"

namespace game {

REGISTER_COMPONENT(FishingTutorial, FishingPanel) {
    type.Field("tutorialUI", &FishingTutorial::tutorialUI)
        .Field("stopButton", &FishingTutorial::stopButton)
        .Field("stopImage", &FishingTutorial::stopImage);
}

}  // namespace game
