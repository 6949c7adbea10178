#include "engine/present/UiScene.h"

#include <algorithm>

#include "engine/present/Canvas.h"
#include "engine/present/CanvasGroup.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
template <class T>
T* Enabled(const GameObject& o) {
    for (T* c : o.GetComponents<T>())
        if (c->enabled) return c;
    return nullptr;
}
}  // namespace

UiScene UiScene::Gather(const Engine& engine, const Vector2& screen) {
    std::vector<Layer> layers;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.transform->parent()) Visit(*o.transform, -1, screen, layers, -1);
    });
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.sortOrder < b.sortOrder; });
    UiScene ui;
    for (Layer& layer : layers) {
        const int offset = static_cast<int>(ui.elements_.size());
        for (UiElement& e : layer.elements) {
            if (e.parent >= 0) e.parent += offset;
            ui.elements_.push_back(std::move(e));
        }
    }
    return ui;
}

// `layer` is the outermost canvas's layer once the walk has entered one (or a layout without
// one), -1 before.
void UiScene::Visit(Transform& t, int parent, const Vector2& screen, std::vector<Layer>& layers, int layer) {
    GameObject& o = *t.gameObject;
    if (!o.activeInHierarchy() || !Canvas::Shows(o)) return;
    auto* layout = o.GetComponent<UIRect>();
    if (layer < 0 && (layout || o.GetComponent<Canvas>())) {
        const auto* canvas = o.GetComponent<Canvas>();
        layers.push_back({canvas ? canvas->sortOrder : 0, {}});
        layer = static_cast<int>(layers.size()) - 1;
        parent = -1;
    }
    if (layout) {
        UiElement e;
        e.object = &o;
        e.rect = layout->Resolve(screen);
        e.scale = layout->Scale(screen);
        e.image = Enabled<Image>(o);
        e.text = Enabled<Text>(o);
        e.selectable = Enabled<Selectable>(o);
        e.parent = parent;
        e.alpha = CanvasGroup::Alpha(o);
        e.catches = CanvasGroup::BlocksRaycasts(o) && ((e.image && e.image->raycastTarget) ||
                                                        (e.text && e.text->raycastTarget) || e.selectable);
        auto& list = layers[static_cast<size_t>(layer)].elements;
        list.push_back(e);
        parent = static_cast<int>(list.size()) - 1;
    }
    for (Transform* child : t.children()) Visit(*child, parent, screen, layers, layer);
}

int UiScene::HitTest(const Vector2& at) const {
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements_[static_cast<size_t>(i)];
        if (e.catches && e.rect.Contains(at)) return i;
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

}  // namespace engine
