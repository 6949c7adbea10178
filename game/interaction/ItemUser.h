#pragma once
// Something that puts a tool or a door to use: it shows what using it leaves behind, fires its
// animation's trigger and plays its sound. It keeps no state, so each "E" does it all again.
#include <string>

#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Sequence.h"
#include "game/interaction/Interactable.h"

namespace game {

class ItemUser : public Interactable {
public:
    AnimatorRef m_Animator;
    std::string animName;  // the trigger fired on m_Animator

protected:
    ItemUser() = default;
    // Any of the three may be unwired in a grey-box level.
    void Use(const GameObjectRef& shown, const AudioSourceRef& sound);
};

}  // namespace game
