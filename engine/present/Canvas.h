#pragma once
// The root of a UI: switching it off hides everything under it and takes it out of clicks and
// pointer events, without touching the objects' own active switches.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Canvas : public Behaviour {
public:
    // A canvas laid out for a reference screen grows and shrinks with the real one, as a phone
    // UI does: layout units are that screen's pixels, matched to the width (0), the height (1)
    // or between. With no reference size, layout units are plain pixels.
    Vector2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0;
    // Outermost canvases draw and catch the pointer in this order, lowest first (a tie keeps
    // scene order); a canvas inside another goes with the outer one.
    int sortOrder = 0;

    // Screen pixels per layout unit of this canvas on a screen of this size.
    float ScaleFactor(const Vector2& screen) const;
    // Whether a UI object shows: active, and no canvas on it or above it is switched off.
    static bool Shows(const GameObject& object);
};

}  // namespace engine
