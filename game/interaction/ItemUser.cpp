/*
 * Use takes its three steps independently, so an unwired animator or sound skips only its own step
 * and the rest still happens.
 */
#include "game/interaction/ItemUser.h"

#include "game/flow/Shown.h"

namespace game {

void ItemUser::Use(const GameObjectRef& shown, const AudioSourceRef& sound) {
    Show(shown);
    if (m_Animator) m_Animator->SetTrigger(animName);
    if (sound) sound->Play();
}

REGISTER_COMPONENT(ItemUser, Interactable) {
    type.Field("m_Animator", &ItemUser::m_Animator).Field("animName", &ItemUser::animName);
}

}  // namespace game
