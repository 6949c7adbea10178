/*
 * Flattens the showing UI into one list in draw order and answers pointer questions from it.
 * Gather walks the trees UiRoots keeps, collects elements into layers, sorts the layers and joins
 * them; HitTest, ControlOf and IndexOf then work on the joined list alone. Read takes the same
 * walk but records the inputs as bits, so a field that Visit starts to use must be added to
 * ReadTree too.
 */
#include "engine/present/UiScene.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/present/Canvas.h"
#include "engine/present/CanvasGroup.h"
#include "engine/present/Graphic.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// A float's bits (the browser build's library has no std::bit_cast yet).
uint32_t Bits(float v) {
    uint32_t bits;
    // Copying the bytes is the defined way to read a float's bits; a pointer cast is not.
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The root objects that hold a layout or a canvas somewhere in their tree, in scene order, kept
// while the hierarchy stays as it was: the rest of a level's objects can never show as UI.
const std::vector<Ref<GameObject>>& UiRoots(const Engine& engine) {
    // Engines number their structures from one shared counter that starts at 1, so 0 matches none
    // of them and two engines cannot be mistaken for each other here.
    static uint64_t version = 0;
    static std::vector<Ref<GameObject>> roots;
    if (version == engine.structureVersion()) return roots;
    // The first pass marks the roots, the second lists them: a tree with many layouts still gives
    // its root once, and in scene order.
    std::unordered_set<const GameObject*> holding;
    engine.ForEachObject([&](GameObject& o) {
        if (o.GetComponent<UIRect>() || o.GetComponent<Canvas>()) holding.insert(o.transform->root()->gameObject);
    });
    roots.clear();
    engine.ForEachObject([&](GameObject& o) {
        if (!o.transform->parent() && holding.contains(&o)) roots.emplace_back(&o);
    });
    version = engine.structureVersion();
    return roots;
}

}  // namespace

UiScene UiScene::Gather(const Engine& engine, const Vector2& screen) {
    std::vector<Layer> layers;
    for (const Ref<GameObject>& root : UiRoots(engine))
        if (GameObject* o = root.Get(); o && !o->IsDestroyed()) Visit(*o->transform, {}, screen, layers);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.sortOrder < b.sortOrder; });
    UiScene ui;
    for (Layer& layer : layers) {
        const int offset = static_cast<int>(ui.elements_.size());
        for (UiElement& e : layer.elements) {
            // Parent indices count within a layer until here. With 5 elements already joined,
            // parent 2 becomes 7, while -1 still means none.
            if (e.parent >= 0) e.parent += offset;
            ui.elements_.push_back(std::move(e));
        }
    }
    return ui;
}

// The walk reaches an object only through showing parents, so an object shows unless it is
// inactive or carries a switched-off canvas itself.
void UiScene::Visit(Transform& t, Above above, const Vector2& screen, std::vector<Layer>& layers) {
    GameObject& o = *t.gameObject;
    if (!o.activeInHierarchy()) return;
    UIRect* layout = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Selectable* selectable = nullptr;
    for (const auto& owned : o.components()) {
        Component& c = *owned;
        if (c.IsDestroyed()) continue;
        if (auto* cv = GameObject::As<Canvas>(c)) {
            // Leaving here drops the object and its whole subtree; nothing has been added for it
            // yet.
            if (!cv->enabled) return;
            if (!canvas) canvas = cv;
        }
        if (!layout) layout = GameObject::As<UIRect>(c);
        // A disabled image does not take the place, so a later enabled one on the same object can;
        // text and selectable work alike.
        if (auto* i = image ? nullptr : GameObject::As<Image>(c); i && i->enabled) image = i;
        if (auto* x = text ? nullptr : GameObject::As<Text>(c); x && x->enabled) text = x;
        if (auto* s = selectable ? nullptr : GameObject::As<Selectable>(c); s && s->enabled) selectable = s;
    }
    if (!above.outer) above.outer = canvas;
    // A layer opens at the first layout or canvas on the way down, with order 0 when there is no
    // canvas. A canvas nested deeper opens none, so its `sortOrder` has no effect here.
    if (above.layer < 0 && (layout || canvas)) {
        layers.push_back({canvas ? canvas->sortOrder : 0, {}});
        above.layer = static_cast<int>(layers.size()) - 1;
        above.parent = -1;
    }
    // An object with a canvas but no layout gives no element, and its children keep the parent
    // found further up.
    if (layout) {
        const float s = above.outer ? above.outer->ScaleFactor(screen) : 1;
        // On a 1920-wide screen, entering a canvas that scales by 2 changes the units from 1920 to
        // 960. The rectangle carried down is still in the old units, so ResolveIn climbs the
        // parents again.
        const Vector2 units = screen / s;
        // A canvas below the first layout scales from there on: its parents are placed anew.
        const ScreenRect unit = !above.placed             ? layout->PlaceIn({0, 0, units.x, units.y})
                                : above.units == units    ? layout->PlaceIn(above.rect)
                                                          : layout->ResolveIn(units);
        UiElement e;
        e.object = &o;
        e.rect = {unit.x * s, unit.y * s, unit.width * s, unit.height * s};
        e.scale = s;
        e.image = image;
        e.text = text;
        e.selectable = selectable;
        e.parent = above.parent;
        e.alpha = CanvasGroup::Alpha(o);
        e.catches = CanvasGroup::BlocksRaycasts(o) && ((e.image && e.image->raycastTarget) ||
                                                        (e.text && e.text->raycastTarget) || e.selectable);
        // Layers are carried by index because opening another one may move the vector's contents.
        auto& list = layers[static_cast<size_t>(above.layer)].elements;
        list.push_back(e);
        above.parent = static_cast<int>(list.size()) - 1;
        above.placed = true;
        above.units = units;
        above.rect = unit;
    }
    // Each child gets its own copy of `above`, so one subtree cannot affect its sibling: two
    // laid-out children of a plain root open two layers.
    for (Transform* child : t.children()) Visit(*child, above, screen, layers);
}

void UiScene::Read(const Engine& engine, const Vector2& screen, std::vector<uint32_t>& out) {
    out.clear();
    const uint64_t version = engine.structureVersion();
    // The version stands for which objects and components there are, so only their field values
    // need recording below. Both halves go in, as the number has 64 bits.
    out.insert(out.end(), {static_cast<uint32_t>(version), static_cast<uint32_t>(version >> 32),
                           Bits(screen.x), Bits(screen.y)});
    for (const Ref<GameObject>& root : UiRoots(engine))
        if (GameObject* o = root.Get(); o && !o->IsDestroyed()) ReadTree(*o->transform, out);
}

// The path Visit takes and every field it reads on the way, in bits, so -0 and 0 differ too.
void UiScene::ReadTree(const Transform& t, std::vector<uint32_t>& out) {
    const GameObject& o = *t.gameObject;
    auto put = [&](float v) { out.push_back(Bits(v)); };
    auto put2 = [&](const Vector2& v) { put(v.x), put(v.y); };
    // The flag is written before the return, so hiding an object changes the reading even though
    // its subtree is then left out.
    out.push_back(o.activeInHierarchy());
    if (!o.activeInHierarchy()) return;
    for (const auto& owned : o.components()) {
        Component& c = *owned;
        if (c.IsDestroyed()) continue;
        if (auto* b = GameObject::As<Behaviour>(c)) out.push_back(b->enabled);
        if (auto* cv = GameObject::As<Canvas>(c)) {
            if (!cv->enabled) return;
            out.push_back(static_cast<uint32_t>(cv->sortOrder));
            put2(cv->referenceResolution);
            put(cv->matchWidthOrHeight);
        } else if (auto* r = GameObject::As<UIRect>(c)) {
            put2(r->anchorMin), put2(r->anchorMax), put2(r->position), put2(r->size), put2(r->pivot);
        } else if (auto* g = GameObject::As<Graphic>(c)) {
            out.push_back(g->raycastTarget);
        } else if (auto* group = GameObject::As<CanvasGroup>(c)) {
            put(group->alpha);
            out.push_back(group->blocksRaycasts);
        }
    }
    for (const Transform* child : t.children()) ReadTree(*child, out);
}

int UiScene::HitTest(const Vector2& at) const {
    // The last element is drawn on top, so the search runs backwards. One that does not catch is
    // passed over, and the pointer reaches what lies under it.
    for (int i = static_cast<int>(elements_.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements_[static_cast<size_t>(i)];
        if (e.catches && e.rect.Contains(at)) return i;
    }
    return -1;
}

int UiScene::ControlOf(int element) const {
    // A start of -1 gives -1, so a HitTest result can be passed straight in. The selectable found
    // may be one that is not usable at the moment.
    for (int i = element; i >= 0; i = elements_[static_cast<size_t>(i)].parent)
        if (elements_[static_cast<size_t>(i)].selectable) return i;
    return -1;
}

int UiScene::IndexOf(const GameObject* object) const {
    // An object that is hidden or has no layout is not in the list and gives -1.
    for (size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].object.Get() == object) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
