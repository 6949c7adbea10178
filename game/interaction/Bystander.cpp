/*
 * Runs the steps of a meeting and leaves what gets recorded to subclasses through Record.
 */
#include "game/interaction/Bystander.h"

#include "game/interaction/FadingMessage.h"

namespace game {

void Bystander::Interact() {
    FadingMessage::Show(*this, Guard::Own);
    Record();
    // The object itself stays active, so the message's sequence can still clear the line later.
    if (thisCollider) thisCollider->enabled = false;
    if (everything) everything->Play();
}

REGISTER_COMPONENT(Bystander, StateItem) {
    type.Field("thisCollider", &Bystander::thisCollider).Field("everything", &Bystander::everything);
}

}  // namespace game
