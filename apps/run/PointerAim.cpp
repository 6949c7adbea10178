/*
 * Finds the point at which a UI object can be hit and plays mouse moves, clicks and taps at given
 * points. Centre works from a snapshot of the layout and sends no input, so its result can be
 * handed to the other calls. The mouse calls tell both the event system and the engine's input
 * feed, while a tap goes to the event system alone. Their own checks throw std::runtime_error
 * before any event is sent.
 */
#include "PointerAim.h"

#include <cmath>
#include <stdexcept>

#include "ObjectFinder.h"
#include "engine/present/Cursor.h"
#include "engine/present/EventSystem.h"
#include "engine/runtime/Engine.h"

namespace runner {

using namespace engine;

namespace {

// The pointer number of a tap; press and release must carry the same one to belong together.
constexpr int kFinger = 0;

std::string Point(const Vector2& p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

std::string Where(const ScreenRect& r) {
    return "at " + Point({r.x, r.y}) + " size " + std::to_string(std::lround(r.width)) + "x" +
           std::to_string(std::lround(r.height));
}

// Whether `element` is `ancestor` or lies under it in the layout.
bool Within(const UiScene& ui, int element, int ancestor) {
    // Starts with the element itself and climbs until a parent index below zero marks a root.
    for (int i = element; i >= 0; i = ui.elements()[static_cast<size_t>(i)].parent)
        if (i == ancestor) return true;
    return false;
}

}  // namespace

Vector2 PointerAim::Centre(const GameObject& object) {
    // One snapshot serves the index, the rectangle and the hit test, since an index means
    // something only within the layout it came from.
    const UiScene ui = EventSystem::Snapshot();
    const std::string name = ObjectFinder::PathOf(object);
    const int index = ui.IndexOf(&object);
    if (index < 0) throw std::runtime_error(name + " is not on the screen: hidden, or no UI layout");
    const ScreenRect& rect = ui.elements()[static_cast<size_t>(index)].rect;
    const Vector2 centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const Vector2 screen = EventSystem::ScreenSize();
    // The far edges are exclusive: on a screen 1280 wide, x = 1279.5 is on it and x = 1280 is off.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y)
        throw std::runtime_error(name + " lies off the " + std::to_string(std::lround(screen.x)) + "x" +
                                 std::to_string(std::lround(screen.y)) + " screen, " + Where(rect));
    const int hit = ui.HitTest(centre);
    const int control = ui.ControlOf(index);
    // For an object that belongs to a control, a hit on another part of that control counts too,
    // such as an icon beside the label asked for. Without a control, the hit must lie in the
    // object's own subtree.
    const bool reached = hit >= 0 && (control >= 0 ? ui.ControlOf(hit) == control : Within(ui, hit, index));
    if (reached) return centre;
    // Must come before the lookup below, which needs a valid index.
    if (hit < 0) throw std::runtime_error("nothing at " + Point(centre) + " catches the pointer: " + name + " lets it through");
    const UiElement& cover = ui.elements()[static_cast<size_t>(hit)];
    throw std::runtime_error(name + " is covered at " + Point(centre) + " by " + ObjectFinder::PathOf(*cover.object) +
                             " (" + Where(cover.rect) + ")");
}

void PointerAim::MoveMouse(Engine& engine, const Vector2& at) {
    // Checked first, so a refused move leaves both the feed and the event system untouched.
    if (Cursor::HeldForLooking())
        throw std::runtime_error("the cursor is locked for looking, so the mouse reaches no UI: free it first (key:Escape) or tap");
    engine.feed.PointerPosition(at.x, at.y);
    EventSystem::Move(PointerEvent::kMouse, at);
}

void PointerAim::Click(Engine& engine, const Vector2& at) {
    // Throws while the cursor is locked, and then no button goes down.
    MoveMouse(engine, at);
    EventSystem::Press(PointerEvent::kMouse, at);
    EventSystem::Release(PointerEvent::kMouse, at);
    // The game sees the button go down and up in the next frame, as after a click in the window.
    engine.feed.MouseButton(0, true, false);
    engine.feed.MouseButton(0, false, false);
}

void PointerAim::Tap(const Vector2& at) {
    const UiScene ui = EventSystem::Snapshot();
    const int hit = ui.HitTest(at);
    // Stricter than Centre: a plain element on top is not enough, it must belong to a control.
    if (ui.ControlOf(hit) < 0) {
        const std::string top = hit < 0 ? "nothing catches the pointer"
                                        : "the top is " + ObjectFinder::PathOf(*ui.elements()[static_cast<size_t>(hit)].object);
        throw std::runtime_error("no control at " + Point(at) + ": " + top);
    }
    EventSystem::Press(kFinger, at);
    EventSystem::Release(kFinger, at);
}

}  // namespace runner
