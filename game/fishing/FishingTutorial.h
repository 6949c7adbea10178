#pragma once
// The tutorial panel: its button freezes the mini-game. Its page `tutorialUI` is switched by the
// scene's own button wiring, never by the panel.
#include "game/fishing/FishingPanel.h"

namespace game {

class FishingTutorial : public FishingPanel {
public:
    GameObjectRef tutorialUI;
    ButtonRef stopButton;
    ImageRef stopImage;

protected:
    ButtonRef OtherButton() const override { return stopButton; }
    ImageRef OtherImage() const override { return stopImage; }
};

}  // namespace game
