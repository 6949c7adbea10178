#pragma once
// Hold-to-skip: Escape held without a break for 3 s of game time completes a skip, and the
// indicator's fill shows how far the hold has come. Game time, so a paused game cannot fill it.
// A component carries the fields by deriving from HoldToSkip and registers them with
// RegisterHoldToSkip; each frame it calls ShowSkipFill, then HoldEscape.
#include "engine/core/GameObject.h"
#include "engine/present/Image.h"

namespace game {
using namespace engine;

class HoldToSkip {
public:
    static constexpr float holdSeconds = 3;

    GameObjectRef skipUI;
    ImageRef skipImage;
    float escTimer = 0;

protected:
    void HideSkipUI();
    // Called before HoldEscape, so the fill shows the timer as the last frame left it.
    void ShowSkipFill();
    // While `counting`, Escape held grows the timer by the frame's game time and shows the
    // indicator; otherwise the timer starts over and the indicator hides. True once it is full.
    bool HoldEscape(bool counting = true);
};

template <class T>
void RegisterHoldToSkip(TypeBuilder<T>& type) {
    type.Field("skipUI", &T::skipUI).Field("skipImage", &T::skipImage).Field("escTimer", &T::escTimer);
}

}  // namespace game
