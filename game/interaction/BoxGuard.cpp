#include "game/interaction/BoxGuard.h"

#include "game/flow/Shown.h"
#include "game/interaction/FadingMessage.h"

namespace game {

// The guard's game state is wired by the scene; a level file cannot reach the one instance that
// came from the first scene, so an unwired guard looks it up like every other item.
void BoxGuard::Start() {
    if (!gm) StateItem::Start();
}

void BoxGuard::Update() {
    if (!gm || gm->cocoNum != 3) return;
    Hide(thisGuard);
    Destroy(this);
}

void BoxGuard::Interact() { FadingMessage::Show(*this, Guard::Own); }

REGISTER_COMPONENT(BoxGuard, StateItem) { type.Field("thisGuard", &BoxGuard::thisGuard); }

}  // namespace game
