/*
 * Counts held Escape time in one timer that a release resets to zero, and derives both the fill
 * and the completion result from it.
 */
#include "game/flow/HoldToSkip.h"

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"

namespace game {

void HoldToSkip::HideSkipUI() { Hide(skipUI); }

void HoldToSkip::ShowSkipFill() {
    // A hold of 1.5 s gives 1.5 / 3 = 0.5, half the fill.
    if (skipImage) skipImage->fillAmount = escTimer / holdSeconds;
}

bool HoldToSkip::HoldEscape(bool counting) {
    if (counting && Input::GetKey(KeyCode::Escape)) {
        escTimer += Time::deltaTime;
        Show(skipUI);
    } else {
        escTimer = 0;
        Hide(skipUI);
    }
    return escTimer >= holdSeconds;
}

}  // namespace game
