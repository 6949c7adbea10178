/*
 * Turns the frame's pointer input into hover, press, click, drag and drop-down behaviour.
 * ProcessFrame takes the queued events in order; Move, Press and Release each gather a snapshot of
 * the UI, let Hover update what the pointer is over, then act on the control found. One shared
 * record holds the state of each pointer, the selected object and the one open drop-down list.
 * Objects are held there by Ref and looked up again at use, because the hooks and clicks called
 * along the way may destroy them.
 */
#include "engine/present/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/present/Canvas.h"
#include "engine/present/Cursor.h"
#include "engine/present/Dropdown.h"
#include "engine/present/Screen.h"
#include "engine/present/Slider.h"
#include "engine/present/SliderGeometry.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

struct PointerState {
    Vector2 at{0};
    std::vector<uint32_t> reading;  // the UI as a move last found it; empty once a press or release acted
    std::vector<Ref<GameObject>> hovered;  // deepest first
    Ref<Selectable> pressed;
    Ref<Slider> dragging;
    ScreenRect dragRect;
};

struct Pointers {
    Ref<GameObject> selected;
    std::map<int, PointerState> pointers;
    Ref<Dropdown> open;
    int hoveredOption = -1;
    std::vector<uint32_t> reading;  // scratch for the UI read now
};
Pointers g;

// A new engine starts with no pointers, selection or open list left from the last one.
[[maybe_unused]] const bool reset = Engine::AddStaticReset([] { g = Pointers(); });
[[maybe_unused]] const bool step = Engine::AddInputStep(&EventSystem::ProcessFrame);

void Deliver(GameObject& object, void (Component::*hook)()) {
    if (!Canvas::Shows(object)) return;
    // The components are listed before the first hook runs, because a hook may add or remove
    // components and upset a loop over the live list. The check before each call then skips those
    // that an earlier hook destroyed or disabled.
    std::vector<Component*> listeners;
    for (const auto& c : object.components()) listeners.push_back(c.get());
    for (Component* c : listeners)
        if (!c->IsDestroyed() && c->isActiveAndEnabled()) (c->*hook)();
}

bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
}

// Only the mouse is affected by the lock; touches keep working.
bool MouseLocked(int pointer) { return pointer == PointerEvent::kMouse && Cursor::HeldForLooking(); }

int OptionAt(const UiScene& ui, const Vector2& at) {
    Dropdown* d = g.open.Get();
    if (!d) return -1;
    int i = ui.IndexOf(d->gameObject);
    // A drop-down absent from this snapshot has no rectangle to lay its list out from, so no entry
    // can be hit.
    if (i < 0) return -1;
    const ScreenRect& rect = ui.elements()[static_cast<size_t>(i)].rect;
    int count = static_cast<int>(d->options.size());
    for (int k = 0; k < count; ++k)
        if (EventSystem::OptionRect(rect, k, count).Contains(at)) return k;
    return -1;
}

void SetHovered(PointerState& p, std::vector<Ref<GameObject>> now) {
    auto before = std::move(p.hovered);
    // The new list is in place before any hook runs, so IsHovered already gives the new answer
    // inside a hook. Exits go out deepest first, then enters outermost first; objects in both
    // lists are told nothing.
    p.hovered = std::move(now);
    for (const Ref<GameObject>& r : before)
        if (GameObject* o = r.Get(); o && !Holds(p.hovered, o)) EventSystem::PointerExit(*o);
    for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it)
        if (GameObject* o = it->Get(); o && !Holds(before, o)) EventSystem::PointerEnter(*o);
}

void Drag(PointerState& p) {
    Slider* s = p.dragging.Get();
    if (!s) return;
    // Uses the rectangle kept from the press, and only the horizontal position. With a range of 0
    // to 10, a fraction of 0.25 assigns 2.5.
    s->value = s->minValue + (s->maxValue - s->minValue) * SliderGeometry::FractionAt(p.dragRect, p.at.x);
}

void Hover(const UiScene& ui, PointerState& p) {
    if (g.open && ui.IndexOf(g.open->gameObject) < 0) g.open = nullptr;  // its drop-down went away
    const int option = OptionAt(ui, p.at);
    if (g.open) g.hoveredOption = option;
    std::vector<Ref<GameObject>> now;
    // An open list covers what lies beneath it: over an entry the chain stays empty, so objects
    // hovered until now get their exit. Otherwise it runs from the element hit up through its
    // parents.
    for (int i = option < 0 ? ui.HitTest(p.at) : -1; i >= 0; i = ui.elements()[static_cast<size_t>(i)].parent)
        now.push_back(ui.elements()[static_cast<size_t>(i)].object);
    SetHovered(p, std::move(now));
    Drag(p);
}

}  // namespace

GameObject* EventSystem::currentSelectedGameObject() { return g.selected.Get(); }
void EventSystem::SetSelectedGameObject(GameObject* object) { g.selected = object; }
void EventSystem::PointerEnter(GameObject& object) { Deliver(object, &Component::OnPointerEnter); }
void EventSystem::PointerExit(GameObject& object) { Deliver(object, &Component::OnPointerExit); }

Vector2 EventSystem::ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

UiScene EventSystem::Snapshot() { return UiScene::Gather(Engine::Current(), ScreenSize()); }

ScreenRect EventSystem::OptionRect(const ScreenRect& d, int index, int count) {
    float h = d.height;
    // The list opens downward if it fits above the screen's bottom edge, otherwise upward, with
    // entry 0 on top both ways. With height 30 and three entries, a box at y 100 puts them at 70,
    // 40 and 10; a box at y 50 puts them at 140, 110 and 80.
    bool below = d.y - h * static_cast<float>(count) >= 0;
    float y = below ? d.y - h * static_cast<float>(index + 1) : d.y + d.height + h * static_cast<float>(count - 1 - index);
    return {d.x, y, d.width, h};
}

void EventSystem::Move(int pointer, const Vector2& at) {
    // Leaving drops the mouse's whole state, so a press or drag under way ends without a click.
    if (MouseLocked(pointer)) return Leave(pointer);
    PointerState& p = g.pointers[pointer];
    // Resting on the same UI, the pointer is over the same things: no one is told anything.
    UiScene::Read(Engine::Current(), ScreenSize(), g.reading);
    // An open list or a drag needs the full pass, and so does an empty stored reading, which marks
    // a pointer that is new or has just pressed or released.
    if (!g.open && !p.dragging && at == p.at && !p.reading.empty() && g.reading == p.reading) return;
    p.at = at;
    // Stored before Hover calls any hook, so a change that a hook makes to the UI can still show
    // up as a difference at the next Move. Swapping reuses both buffers.
    p.reading.swap(g.reading);
    Hover(Snapshot(), p);
}

void EventSystem::Press(int pointer, const Vector2& at) {
    if (MouseLocked(pointer)) return;
    PointerState& p = g.pointers[pointer];
    p.at = at;
    p.reading.clear();
    const UiScene ui = Snapshot();
    Hover(ui, p);
    if (Dropdown* d = g.open.Get()) {
        int option = OptionAt(ui, at);
        // Closed before the value is assigned, so listeners of the change find no list open.
        // Returning without setting `pressed` also keeps the matching release from clicking the
        // drop-down and opening it again.
        g.open = nullptr;
        g.hoveredOption = -1;
        if (option >= 0) d->value = option;
        return;  // a press beside an open list only closes it
    }
    int control = ui.ControlOf(ui.HitTest(at));
    if (control < 0) return;
    const UiElement& e = ui.elements()[static_cast<size_t>(control)];
    if (!e.selectable->IsInteractable()) return;
    p.pressed = e.selectable;
    if (auto* slider = dynamic_cast<Slider*>(e.selectable)) {
        SetSelectedGameObject(slider->gameObject);
        p.dragging = slider;
        p.dragRect = e.rect;
        // The slider jumps to the pressed point at once, without waiting for a move.
        Drag(p);
    }
}

void EventSystem::Release(int pointer, const Vector2& at) {
    auto it = g.pointers.find(pointer);
    if (it == g.pointers.end() || MouseLocked(pointer)) return;
    PointerState& p = it->second;
    p.at = at;
    p.reading.clear();
    const UiScene ui = Snapshot();
    // While a drag is still on, this also brings the slider to the point of release.
    Hover(ui, p);
    Selectable* pressed = p.pressed.Get();
    // Cleared before the click, so IsPressed no longer counts this pointer while click handlers
    // run.
    p.pressed = nullptr;
    if (p.dragging) {
        // The end of a drag is no click. Otherwise the release must land on the same control that
        // was pressed, so sliding off it first cancels the click.
        p.dragging = nullptr;
    } else if (int control = ui.ControlOf(ui.HitTest(at));
               pressed && control >= 0 && ui.elements()[static_cast<size_t>(control)].selectable == pressed) {
        Ref<Dropdown> dropdown = dynamic_cast<Dropdown*>(pressed);  // the click may destroy it
        pressed->Click();
        // Checked after the click, whose handlers may have destroyed the drop-down, disabled it or
        // emptied its options.
        if (Dropdown* d = dropdown.Get(); d && d->IsInteractable() && !d->options.empty()) g.open = d;
    }
    // Must stay last: Leave erases the map entry that `p` refers to.
    if (pointer != PointerEvent::kMouse) Leave(pointer);  // a lifted finger is over nothing
}

void EventSystem::Scroll(const Vector2& at, float amount) {
    // Works from the given point alone and leaves hover, press and selection as they are.
    const UiScene ui = Snapshot();
    int control = ui.ControlOf(ui.HitTest(at));
    if (control < 0) return;
    Selectable* s = ui.elements()[static_cast<size_t>(control)].selectable;
    s->Scroll(amount);
}

void EventSystem::Leave(int pointer) {
    auto it = g.pointers.find(pointer);
    if (it == g.pointers.end()) return;
    // Exits are delivered while the pointer's entry still exists; only then is it removed.
    SetHovered(it->second, {});
    g.pointers.erase(pointer);
}

bool EventSystem::IsHovered(const GameObject* object) {
    return object && std::any_of(g.pointers.begin(), g.pointers.end(),
                                 [&](const auto& p) { return Holds(p.second.hovered, object); });
}

bool EventSystem::IsPressed(const Selectable* control) {
    return control && std::any_of(g.pointers.begin(), g.pointers.end(),
                                  [&](const auto& p) { return p.second.pressed.Get() == control; });
}

bool EventSystem::IsPointerOverGameObject() {
    auto it = g.pointers.find(PointerEvent::kMouse);
    // Considers the mouse only, but an open list counts wherever the mouse is, since the next
    // press goes to that list.
    return (it != g.pointers.end() && !it->second.hovered.empty()) || g.open;
}

Dropdown* EventSystem::openDropdown() { return g.open.Get(); }
int EventSystem::hoveredOption() { return g.open ? g.hoveredOption : -1; }

void EventSystem::ProcessFrame(Engine& engine) {
    const InputState& input = engine.input;
    for (const PointerEvent& e : input.pointerEvents) {
        switch (e.kind) {
            case PointerEvent::Kind::Move: Move(e.pointer, e.at); break;
            case PointerEvent::Kind::Down: Press(e.pointer, e.at); break;
            case PointerEvent::Kind::Up: Release(e.pointer, e.at); break;
            case PointerEvent::Kind::Scroll: Scroll(e.at, e.scroll); break;
        }
    }
    // The UI may have changed under a resting mouse, so its position is tried again after the
    // events; Move returns early if nothing differs.
    if (input.mousePositionKnown) Move(PointerEvent::kMouse, input.mousePosition);
}

REGISTER_COMPONENT(EventSystem, Behaviour) {}

}  // namespace engine
