/*
 * Polls a cutscene's counter and acts once per new value. The position of that value in
 * `playAudio` selects which lines and fades run, and the helpers skip indexes or references that
 * are absent.
 */
#include "game/audio/MusicOnCutscene.h"

#include "engine/core/GameObject.h"

namespace game {

void MusicOnCutscene::Update() {
    if (!cm) return;
    const int c = cm->counter;
    // The flag is needed because `actedOn_` starts at 0: without it, a counter of 0 would look
    // already handled.
    if (acted_ && c == actedOn_) return;
    acted_ = true;
    actedOn_ = c;
    if (AtStep(0, c)) PlayLine(0);
    if (AtStep(1, c)) Fade(0);
    if (AtStep(2, c)) PlayLine(1);
    if (AtStep(3, c)) {
        Fade(1);
        PlayLine(2);
    }
    if (AtStep(4, c)) {
        Fade(2);
        PlayLine(3);
    }
    if (AtStep(5, c)) Fade(3);
}

// Lists shorter than the cutscene needs leave the missing steps silent.
bool MusicOnCutscene::AtStep(size_t step, int counter) const {
    return step < playAudio.size() && playAudio[step] == counter;
}

void MusicOnCutscene::PlayLine(size_t line) {
    if (line < tylerAudio.size() && tylerAudio[line]) tylerAudio[line]->Play();
}

void MusicOnCutscene::Fade(size_t fade) {
    if (fade < fadeAnimationController.size() && fade < animationControllerName.size() && fadeAnimationController[fade])
        fadeAnimationController[fade]->SetTrigger(animationControllerName[fade]);
}

REGISTER_COMPONENT(MusicOnCutscene, Behaviour) {
    type.Field("cm", &MusicOnCutscene::cm)
        .Field("tylerAudio", &MusicOnCutscene::tylerAudio)
        .Field("fadeAnimationController", &MusicOnCutscene::fadeAnimationController)
        .Field("animationControllerName", &MusicOnCutscene::animationControllerName)
        .Field("playAudio", &MusicOnCutscene::playAudio);
}

}  // namespace game
