/*
 * Adds a second marker that ends the talk and raises `gotConvo`, and lowers that flag again once,
 * with `oneTime` remembering that it did.
 */
#include "game/characters/Tyler.h"

#include "engine/input/Input.h"

namespace game {

bool Tyler::AdvancePressed() const { return TouchInput::GetButtonDown("Space"); }

void Tyler::RecordProgress() {
    if (gm && gm->gotConvo && !oneTime) {
        gm->gotConvo = false;
        oneTime = true;
    }
}

bool Tyler::IsMarker(const std::string& sentence) {
    if (sentence == conversationMarker) {
        if (gm) gm->gotConvo = true;
        return true;
    }
    // The base class judges every sentence but the conversation marker.
    return DialogueCharacter::IsMarker(sentence);
}

REGISTER_COMPONENT(Tyler, OrderingCharacter) { type.Field("oneTime", &Tyler::oneTime); }

}  // namespace game
