#pragma once
// The layout of a UI element, as a front-end needs it to draw: anchors are fractions of the
// parent's rectangle (the screen at the top), `position` moves the pivot from the anchors'
// reference point, and `size` is added to the span between the anchors (with equal anchors it
// is the size). Layout units are pixels unless the outermost canvas above scales them to the
// screen (Canvas::referenceResolution); screen rectangles are pixels, origin at the bottom left, y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

class UIRect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // This element's rectangle on a screen of the given size, through its parents' layouts.
    ScreenRect Resolve(const Vector2& screen) const;
    // Screen pixels per layout unit here: what a text's font size is multiplied by.
    float Scale(const Vector2& screen) const;
    // The rectangle in layout units, on a screen `units` across: Resolve before its scaling.
    ScreenRect ResolveIn(const Vector2& units) const;
    // The rectangle in layout units inside the parent's rectangle (in the same units).
    ScreenRect PlaceIn(const ScreenRect& parent) const;
};

}  // namespace engine
