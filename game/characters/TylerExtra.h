#pragma once
// The third dialogue character: advanced with the keyboard's Return or Space; its choices are to
// go with it (its own exit animation, then the load) or to walk away past the marker.
#include "engine/present/AudioSource.h"
#include "game/characters/DialogueCharacter.h"

namespace game {

class TylerExtra : public DialogueCharacter {
public:
    AnimatorRef bumpsAnim;
    AudioSourceRef snap;

    void GoToGame();
    // Moves past the marker, so the next use starts at the sentence after it.
    void ExitChoice();
    Sequence LoadLevel();

protected:
    void Start() override;
    bool AdvancePressed() const override { return KeyboardAdvance(); }
    bool ShowsCursorAtChoice() const override { return false; }
    void ShowsCursorOnTalk() override;
};

}  // namespace game
