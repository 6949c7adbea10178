#pragma once
// The UI's event system: the one pointer path of every front-end. A pointer (the mouse, or a
// finger by its id) is moved, pressed and released at screen points (pixels, y up); the event
// system finds what lies under the point in the UI as drawn (UiScene) and decides which control
// hears it:
//   hover    pointer enter and exit for the element under the pointer and its laid-out parents
//   press    the control under the pointer (the element hit or its nearest ancestor control);
//            a control that cannot be used now takes the press and does nothing
//   release  a click when it comes over the control that took the press
//   drag     a pressed slider follows the pointer until release
//   scroll   the control under the mouse (a slider steps)
// A clicked drop-down opens its list; the next press chooses an entry or closes it.
// The engine feeds it the frame's pointer input; the runner and tests may call it between frames.
// The mouse takes no part while the game holds the cursor for looking. One per run, so its calls are static; the
// component lets a scene carry it as the toolkit expects.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/present/UiScene.h"

namespace engine {

class Dropdown;
class Engine;

class EventSystem : public Behaviour {
public:
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
    // The pointer came onto or left `object`: each of its active, enabled components hears
    // OnPointerEnter or OnPointerExit (the object only, not its parents). Nothing happens for an
    // object that does not show.
    static void PointerEnter(GameObject& object);
    static void PointerExit(GameObject& object);

    // The UI as the pointer finds it now, on the screen's current size.
    static UiScene Snapshot();
    static Vector2 ScreenSize();

    static void Move(int pointer, const Vector2& at);
    static void Press(int pointer, const Vector2& at);
    static void Release(int pointer, const Vector2& at);
    static void Scroll(const Vector2& at, float amount);
    // The pointer leaves everything it was over (a lifted finger, a locked cursor).
    static void Leave(int pointer);

    // Whether the mouse rests on UI that catches it, so a click there is not meant for the world.
    static bool IsPointerOverGameObject();
    // What the picture shows of the pointer.
    static bool IsHovered(const GameObject* object);
    static bool IsPressed(const Selectable* control);
    static Dropdown* openDropdown();
    static int hoveredOption();
    // Where entry `index` of an open list lies: under the drop-down, or above it near the bottom.
    static ScreenRect OptionRect(const ScreenRect& dropdown, int index, int count);

    // The engine's input step: the frame's pointer events in order, then the mouse's hover
    // again where it rests, since a click or the last frame may have changed the UI under it.
    static void ProcessFrame(Engine& engine);
};

}  // namespace engine
