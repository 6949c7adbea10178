/*
 * A use does nothing while the item's own message or one of the group shows.
 */
#include "game/interaction/ExclusiveExaminable.h"

#include "game/interaction/FadingMessage.h"

namespace game {

void ExclusiveExaminable::Interact() { FadingMessage::Show(*this, Guard::Exclusive, gm); }

REGISTER_COMPONENT(ExclusiveExaminable, StateItem) {}

}  // namespace game
