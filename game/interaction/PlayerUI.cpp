/*
 * Replaces the whole prompt text with the string it is given, and does nothing while promptText is
 * unwired.
 */
#include "game/interaction/PlayerUI.h"

namespace game {

void PlayerUI::UpdateText(const std::string& promptMessage) {
    if (promptText) promptText->text = promptMessage;
}

REGISTER_COMPONENT(PlayerUI, Behaviour) {
    type.Field("promptText", &PlayerUI::promptText).Method("UpdateText", &PlayerUI::UpdateText);
}

}  // namespace game
