/*
 * Combines the groups that apply to an object. The three queries share one walk from the object up
 * to its root, which passes over destroyed and disabled groups, and differ only in what their
 * visitor does with each group. An object without groups is opaque, interactable and blocks the
 * pointer.
 */
#include "engine/present/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Every enabled group on the object and above it, nearest first, until `visit` says stop.
template <class F>
bool AnyGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = object.transform; t; t = t->parent())
        for (const auto& c : t->gameObject->components())
            if (auto* g = c->IsDestroyed() ? nullptr : GameObject::As<CanvasGroup>(*c); g && g->enabled && visit(*g)) return true;
    return false;
}
}  // namespace

float CanvasGroup::Alpha(const GameObject& object) {
    float a = 1;
    AnyGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        // Returning false keeps the walk going to the root, so each group counts: 0.5 under 0.5
        // gives 0.25.
        return false;
    });
    return a;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    return !AnyGroup(object, [](const CanvasGroup& g) { return !g.interactable; });
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    return !AnyGroup(object, [](const CanvasGroup& g) { return !g.blocksRaycasts; });
}

REGISTER_COMPONENT(CanvasGroup, Behaviour) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
