#pragma once
// The characters whose choices are to order food (leave for `sceneId` behind the level's fader),
// to hear more, or to walk away and come back to the same choice.
#include "game/characters/DialogueCharacter.h"
#include "game/state/GameManager.h"

namespace game {

class OrderingCharacter : public DialogueCharacter {
public:
    Ref<GameManager> gm;
    AnimatorRef fadeOutController;
    float secondsToFadeOut = 0;

    void OrderFood();
    void TalkToMe();
    // `index` stays on the marker, so the next use reopens the choices at once.
    void ExitChoice();
    Sequence LoadLevel();

protected:
    OrderingCharacter() = default;
    void Start() override;
};

}  // namespace game
