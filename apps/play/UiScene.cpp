/*
 * Flattens the tree of showing objects into one list and answers pointer questions from it by
 * index. Gather starts a depth-first walk at each root, and Visit appends a parent before its
 * children, so a higher index lies on top. HitTest therefore scans from the back, while ControlOf
 * climbs the stored parent indices until -1 ends the chain.
 */
#include "apps/play/UiScene.h"

#include "engine/present/Canvas.h"
#include "engine/runtime/Engine.h"

namespace play {

using namespace engine;

namespace {
template <class T>
T* Enabled(const GameObject& o) {
    // A disabled component does not hide a later enabled one of the same type.
    for (T* c : o.GetComponents<T>())
        if (c->enabled) return c;
    return nullptr;
}
}  // namespace

UiScene UiScene::Gather(const Engine& engine, const Vector2& screen) {
    UiScene ui;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.transform->parent()) ui.Visit(*o.transform, -1, screen);
    });
    return ui;
}

void UiScene::Visit(Transform& t, int parent, const Vector2& screen) {
    GameObject& o = *t.gameObject;
    // Returning here drops the whole subtree, not just this object.
    if (!o.activeInHierarchy() || !Canvas::Shows(o)) return;
    if (auto* layout = o.GetComponent<UIRect>()) {
        UiElement e;
        e.object = &o;
        e.rect = layout->Resolve(screen);
        e.scale = layout->Scale(screen);
        e.image = Enabled<Image>(o);
        e.text = Enabled<Text>(o);
        e.selectable = Enabled<Selectable>(o);
        e.parent = parent;
        elements_.push_back(e);
        // Without a layout `parent` stays as it was, so children link past this object.
        parent = static_cast<int>(elements_.size()) - 1;
    }
    for (Transform* child : t.children()) Visit(*child, parent, screen);
}

int UiScene::HitTest(const Vector2& at) const {
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements_[static_cast<size_t>(i)];
        if (e.Catches() && e.rect.Contains(at)) return i;
    }
    return -1;
}

int UiScene::ControlOf(int element) const {
    for (int i = element; i >= 0; i = elements_[static_cast<size_t>(i)].parent)
        if (elements_[static_cast<size_t>(i)].selectable) return i;
    return -1;
}

int UiScene::IndexOf(const GameObject* object) const {
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].object.Get() == object) return static_cast<int>(i);
    return -1;
}

}  // namespace play
