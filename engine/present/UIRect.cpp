#include "engine/present/UIRect.h"

#include "engine/core/GameObject.h"

namespace engine {

ScreenRect UIRect::Resolve(const Vector2& screen) const {
    ScreenRect parent{0, 0, screen.x, screen.y};
    for (Transform* t = transform->parent(); t; t = t->parent())
        if (auto* r = t->gameObject->GetComponent<UIRect>()) {
            parent = r->Resolve(screen);
            break;
        }
    Vector2 origin(parent.x, parent.y), extent(parent.width, parent.height);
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
