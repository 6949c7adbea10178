/*
 * Freezes and releases the scene for a panel: Pause and Resume mirror each other over the
 * pause-menu permission, sound, page, buttons, time scale and result button. GoneFishing reads
 * GameIsPaused each frame to ignore presses, and subclasses supply the page and the other panel's
 * button pair.
 */
#include "game/fishing/FishingPanel.h"

#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Time.h"
#include "game/fishing/FishPause.h"
#include "game/fishing/GoneFishing.h"
#include "game/host/ADSS.h"

namespace game {

void FishingPanel::Start() {
    // With no button assigned, thisImage keeps whatever the scene data gave it.
    if (thisButton) thisImage = thisButton->gameObject->GetComponent<Image>();
}

void FishingPanel::Pause() {
    ADSS::Ins().ShowCustomAd();
    if (fp) fp->CanPause = false;
    AudioListener::pause = true;
    ShowPage(true);
    EnableButtons(false);
    Time::timeScale = 0;
    GameIsPaused = true;
    Cursor::visible = true;
    if (gf) gf->ShowResultButtons(false);
}

void FishingPanel::Resume() {
    ADSS::Ins().ShowCustomAd();
    if (fp) fp->CanPause = true;
    AudioListener::pause = false;
    ShowPage(false);
    EnableButtons(true);
    Time::timeScale = 1;
    GameIsPaused = false;
    if (gf) gf->ShowResultButtons(true);
}

void FishingPanel::EnableButtons(bool on) {
    // Only the components are switched, so both buttons' objects stay active; an unset reference
    // is skipped.
    for (Behaviour* part : {static_cast<Behaviour*>(thisButton.Get()), static_cast<Behaviour*>(thisImage.Get()),
                            static_cast<Behaviour*>(OtherButton().Get()), static_cast<Behaviour*>(OtherImage().Get())})
        if (part) part->enabled = on;
}

REGISTER_COMPONENT(FishingPanel, Behaviour) {
    type.Field("GameIsPaused", &FishingPanel::GameIsPaused)
        .Field("gf", &FishingPanel::gf)
        .Field("fp", &FishingPanel::fp)
        .Field("thisButton", &FishingPanel::thisButton)
        .Field("thisImage", &FishingPanel::thisImage)
        .Method("Pause", &FishingPanel::Pause)
        .Method("Resume", &FishingPanel::Resume);
}

}  // namespace game
