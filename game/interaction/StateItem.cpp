/*
 * Start fetches gm, so a subclass with its own Start must call this one.
 */
#include "game/interaction/StateItem.h"

namespace game {

void StateItem::Start() { gm = GameManager::gameManagerInstance; }

REGISTER_COMPONENT(StateItem, Item) { type.Field("gm", &StateItem::gm); }

}  // namespace game
