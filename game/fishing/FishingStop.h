#pragma once
// The stop panel: its button freezes the mini-game behind the quit page `quitUI`.
#include "game/fishing/FishingPanel.h"

namespace game {

class FishingStop : public FishingPanel {
public:
    GameObjectRef quitUI;
    ButtonRef tutButton;
    ImageRef tutImage;

protected:
    void ShowPage(bool shown) override;
    ButtonRef OtherButton() const override { return tutButton; }
    ImageRef OtherImage() const override { return tutImage; }
};

}  // namespace game
