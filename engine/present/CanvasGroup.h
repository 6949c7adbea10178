#pragma once
// A switch over a whole branch of the UI: `alpha` fades everything under it, `interactable`
// false makes its controls unusable, `blocksRaycasts` false lets the pointer pass through all of
// it. Groups above one another combine (alphas multiply; any one switched off wins).
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static float Alpha(const GameObject& object);
    static bool Interactable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
