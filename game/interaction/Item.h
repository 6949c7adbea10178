#pragma once
// Everything the player can examine or pick up answers with the same fading message on the
// level's message line; these are the fields that message needs.
#include <string>

#include "engine/present/Animator.h"
#include "engine/present/Text.h"
#include "game/interaction/Interactable.h"

namespace game {

class Item : public Interactable {
public:
    TextRef interactText;     // the level's message line
    std::string text;         // what this item says
    AnimatorRef m_Animator;   // the message line's animation, with the trigger "isFading"
    bool CR_running = false;  // this item's own message is showing

protected:
    Item() = default;
};

}  // namespace game
