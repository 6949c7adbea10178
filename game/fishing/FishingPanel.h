#pragma once
// The stop and tutorial panels of the fishing scene: each freezes the mini-game from its own
// on-screen button and switches off both buttons while it is up, so only one panel holds the
// screen and Escape cannot open the pause menu over it.
#include "engine/core/GameObject.h"
#include "engine/present/Button.h"
#include "engine/present/Image.h"

namespace game {
using namespace engine;

class GoneFishing;
class FishPause;

class FishingPanel : public Behaviour {
public:
    bool GameIsPaused = false;
    Ref<GoneFishing> gf;
    Ref<FishPause> fp;
    ButtonRef thisButton;
    ImageRef thisImage;

    void Pause();
    void Resume();

protected:
    FishingPanel() = default;
    void Start() override;
    // The panel's own page, if it switches one.
    virtual void ShowPage(bool) {}
    virtual ButtonRef OtherButton() const = 0;
    virtual ImageRef OtherImage() const = 0;

private:
    void EnableButtons(bool on);
};

}  // namespace game
