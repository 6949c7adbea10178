/*
 * Take is the common path of the tools that are picked up, from message to switching itself off.
 */
#include "game/interaction/Pickup.h"

#include "game/flow/Shown.h"
#include "game/interaction/FadingMessage.h"

namespace game {

void Pickup::Take(bool GameManager::*flag, const GameObjectRef& icon, const GameObjectRef& worldObject,
                  const AudioSourceRef& sound) {
    FadingMessage::Show(*this, Guard::Own);
    // The caller chooses the flag through a member pointer, as Key does with hasKey, so one
    // routine serves different tools.
    if (gm) gm.Get()->*flag = true;
    Show(icon);
    Hide(worldObject);
    if (sound) sound->Play();
    gameObject->SetActive(false);
}

REGISTER_COMPONENT(Pickup, StateItem) {}

}  // namespace game
