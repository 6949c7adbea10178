/*
 * Turns anchors, pivot and size into a rectangle by placing each layout inside its nearest
 * laid-out ancestor, and scales the result to pixels by the outermost canvas.
 */
#include "engine/present/UIRect.h"

#include "engine/core/GameObject.h"
#include "engine/present/Canvas.h"

namespace engine {

float UIRect::Scale(const Vector2& screen) const {
    const Canvas* outermost = nullptr;
    // The climb goes on past the first canvas, so the last one found is the outermost.
    for (const Transform* t = transform; t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>()) outermost = c;
    return outermost ? outermost->ScaleFactor(screen) : 1;
}

ScreenRect UIRect::Resolve(const Vector2& screen) const {
    float s = Scale(screen);
    ScreenRect r = ResolveIn(screen / s);
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

ScreenRect UIRect::ResolveIn(const Vector2& units) const {
    ScreenRect parent{0, 0, units.x, units.y};
    for (Transform* t = transform->parent(); t; t = t->parent())
        if (auto* r = t->gameObject->GetComponent<UIRect>()) {
            // The ancestor resolves its own parents, so the loop stops at the nearest one.
            parent = r->ResolveIn(units);
            break;
        }
    return PlaceIn(parent);
}

ScreenRect UIRect::PlaceIn(const ScreenRect& parent) const {
    Vector2 origin(parent.x, parent.y), extent(parent.width, parent.height);
    // Anchors 0 and 1 in a parent 200 wide, size -20, pivot 0.5: the span is 200, the width 180,
    // the pivot at 100 and the corner at 10.
    Vector2 lo = origin + anchorMin * extent, hi = origin + anchorMax * extent;
    Vector2 full = hi - lo + size;
    Vector2 pivotAt = lo + (hi - lo) * pivot + position;
    Vector2 corner = pivotAt - full * pivot;
    return {corner.x, corner.y, full.x, full.y};
}

REGISTER_COMPONENT(UIRect, Component) {
    type.Field("anchorMin", &UIRect::anchorMin)
        .Field("anchorMax", &UIRect::anchorMax)
        .Field("position", &UIRect::position)
        .Field("size", &UIRect::size)
        .Field("pivot", &UIRect::pivot);
}

}  // namespace engine
