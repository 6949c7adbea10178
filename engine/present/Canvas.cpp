/*
 * Answers whether a UI object shows, by walking up its parents, and how large a canvas's layout
 * units are on a given screen.
 */
#include "engine/present/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::Shows(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Transform* t = object.transform; t; t = t->parent())
        for (const auto& c : t->gameObject->components())
            if (auto* canvas = c->IsDestroyed() ? nullptr : GameObject::As<Canvas>(*c); canvas && !canvas->enabled) return false;
    return true;
}

float Canvas::ScaleFactor(const Vector2& screen) const {
    const Vector2& ref = referenceResolution;
    // A missing size on either side means no scaling; it also keeps zero out of the division and
    // the logarithm.
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blended in log space, so a screen twice as wide and half as high comes out even.
    float t = math::Clamp01(matchWidthOrHeight);
    // For a 1000x1000 reference on a 2000x500 screen matched at 0.5, the logs of 2 and 0.5 cancel
    // and the factor is 1; a plain average would give 1.25.
    return std::exp(std::log(screen.x / ref.x) * (1 - t) + std::log(screen.y / ref.y) * t);
}

REGISTER_COMPONENT(Canvas, Behaviour) {
    type.Field("referenceResolution", &Canvas::referenceResolution).Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
}

}  // namespace engine
