/*
 * Turns pointer positions and button presses into UI events and control changes. Hover finds what
 * lies under the pointer and continues a drag, Press remembers a control or starts a slider drag,
 * and Release clicks if the pointer is still on that control. An open drop-down list is tried
 * first in both Hover and Press, ahead of the elements it covers.
 */
#include "apps/play/PointerRouter.h"

#include <algorithm>

#include "apps/play/SliderGeometry.h"
#include "engine/present/EventSystem.h"

namespace play {

using namespace engine;

namespace {
bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
}
}  // namespace

// Entry 0 is the topmost either way. With a height of 30 and three entries, y = 100 leaves room
// (100 - 90 >= 0) and gives 70, 40, 10; y = 50 does not, so they go above at 140, 110, 80.
ScreenRect PointerRouter::OptionRect(const ScreenRect& d, int index, int count) {
    float h = d.height;
    bool below = d.y - h * static_cast<float>(count) >= 0;
    float y = below ? d.y - h * static_cast<float>(index + 1) : d.y + d.height + h * static_cast<float>(count - 1 - index);
    return {d.x, y, d.width, h};
}

int PointerRouter::OptionAt(const UiScene& ui, const Vector2& at) const {
    Dropdown* d = open_.Get();
    if (!d) return -1;
    int i = ui.IndexOf(d->gameObject);
    if (i < 0) return -1;
    const ScreenRect& rect = ui.elements()[static_cast<size_t>(i)].rect;
    int count = static_cast<int>(d->options.size());
    for (int k = 0; k < count; ++k)
        if (OptionRect(rect, k, count).Contains(at)) return k;
    return -1;
}

// Exits go out deepest first, then enters outermost first; objects in both lists get neither.
// hovered_ is replaced beforehand, so IsHovered already answers for the new position while the
// events run.
void PointerRouter::SetHovered(std::vector<Ref<GameObject>> now) {
    auto before = std::move(hovered_);
    hovered_ = std::move(now);
    for (const Ref<GameObject>& r : before)
        if (GameObject* o = r.Get(); o && !Holds(hovered_, o)) EventSystem::PointerExit(*o);
    for (auto it = hovered_.rbegin(); it != hovered_.rend(); ++it)
        if (GameObject* o = it->Get(); o && !Holds(before, o)) EventSystem::PointerEnter(*o);
}

void PointerRouter::Hover(const UiScene& ui, const Vector2& at, bool active) {
    if (open_ && ui.IndexOf(open_->gameObject) < 0) open_ = nullptr;  // its drop-down went away
    hoveredOption_ = active ? OptionAt(ui, at) : -1;
    std::vector<Ref<GameObject>> now;
    int hit = active && hoveredOption_ < 0 ? ui.HitTest(at) : -1;
    for (int i = hit; i >= 0; i = ui.elements()[static_cast<size_t>(i)].parent)
        now.push_back(ui.elements()[static_cast<size_t>(i)].object);
    SetHovered(std::move(now));
    if (active) Drag(at);
}

bool PointerRouter::Press(const UiScene& ui, const Vector2& at) {
    // This path does not set pressed_, so a press on the drop-down itself closes the list without
    // the release opening it again.
    if (Dropdown* d = open_.Get()) {
        int option = OptionAt(ui, at);
        open_ = nullptr;
        if (option >= 0) d->value = option;
        return true;  // a click beside an open list only closes it
    }
    int control = ui.ControlOf(ui.HitTest(at));
    if (control < 0) return false;
    const UiElement& e = ui.elements()[static_cast<size_t>(control)];
    // A disabled control still takes the press, but is not remembered for a click.
    if (!e.selectable->IsInteractable()) return true;
    pressed_ = e.selectable;
    if (auto* slider = dynamic_cast<Slider*>(e.selectable)) {
        slider->Click();  // selects it
        dragging_ = slider;
        // Kept from the press, so the drag needs no element lookup and goes on when the pointer
        // leaves the slider.
        dragRect_ = e.rect;
        Drag(at);
    }
    return true;
}

void PointerRouter::Release(const UiScene& ui, const Vector2& at) {
    Selectable* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (dragging_) {
        dragging_ = nullptr;
        return;
    }
    int control = ui.ControlOf(ui.HitTest(at));
    if (!pressed || control < 0 || ui.elements()[static_cast<size_t>(control)].selectable != pressed) return;
    auto* dropdown = dynamic_cast<Dropdown*>(pressed);
    pressed->Click();
    if (dropdown && dropdown->IsInteractable() && !dropdown->options.empty()) open_ = dropdown;
}

void PointerRouter::Drag(const Vector2& at) {
    Slider* s = dragging_.Get();
    if (!s) return;
    s->value = s->minValue + (s->maxValue - s->minValue) * SliderGeometry::FractionAt(dragRect_, at.x);
}

// Null is refused first because it would match an entry whose Get() gives null.
bool PointerRouter::IsHovered(const GameObject* object) const { return object && Holds(hovered_, object); }

}  // namespace play
