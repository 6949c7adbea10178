/*
 * Shows the item's message under the group's guard, with gm as the group state.
 */
#include "game/interaction/Bad_Coconut.h"

#include "game/interaction/FadingMessage.h"

namespace game {

void Bad_Coconut::Interact() { FadingMessage::Show(*this, Guard::ExclusiveWithoutOwn, gm); }

REGISTER_COMPONENT(Bad_Coconut, StateItem) {}

}  // namespace game
