/*
 * Tests Opens in each Update and swaps the locked form for the open one while it holds; using the
 * box only shows its message.
 */
#include "game/interaction/LockedBox.h"

#include "game/flow/Shown.h"
#include "game/interaction/FadingMessage.h"

namespace game {

void LockedBox::Start() {
    // The base Start fetches gm, without which Update returns at once.
    StateItem::Start();
    Hide(openBox);
}

void LockedBox::Update() {
    if (!gm || !Opens(*gm)) return;
    Hide(lockedBox);
    Show(openBox);
}

void LockedBox::Interact() { FadingMessage::Show(*this, Guard::Own); }

REGISTER_COMPONENT(LockedBox, StateItem) {
    type.Field("lockedBox", &LockedBox::lockedBox).Field("openBox", &LockedBox::openBox);
}

}  // namespace game
