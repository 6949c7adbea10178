/*
 * Uses the guard that drops the running flag, so an earlier message never blocks a new one.
 */
#include "game/interaction/Examinable.h"

#include "game/interaction/FadingMessage.h"

namespace game {

void Examinable::Interact() { FadingMessage::Show(*this, Guard::Always); }

REGISTER_COMPONENT(Examinable, Item) {}

}  // namespace game
