#pragma once
// The mouse on the UI: pointer enter and exit through the event system (the object under the
// pointer and its laid-out parents, as the toolkit sends them), press and click on buttons and
// toggles, dragging sliders, and opening a drop-down's list and choosing an entry from it.
#include <vector>

#include "apps/play/UiScene.h"
#include "engine/present/Dropdown.h"
#include "engine/present/Slider.h"

namespace play {

class PointerRouter {
public:
    // Moves the pointer (pixels, y up) over this frame's UI; `active` false (a locked cursor)
    // takes it off every object.
    void Hover(const UiScene& ui, const engine::Vector2& at, bool active);
    // The primary button. A press returns true when the UI took it.
    bool Press(const UiScene& ui, const engine::Vector2& at);
    void Release(const UiScene& ui, const engine::Vector2& at);

    bool IsHovered(const engine::GameObject* object) const;
    bool IsPressed(const engine::Selectable* control) const { return control && pressed_.Get() == control; }
    engine::Dropdown* openDropdown() const { return open_.Get(); }
    int hoveredOption() const { return hoveredOption_; }
    // Where entry `index` of an open list lies: under the drop-down, or above it near the bottom.
    static engine::ScreenRect OptionRect(const engine::ScreenRect& dropdown, int index, int count);

private:
    void SetHovered(std::vector<engine::Ref<engine::GameObject>> now);
    int OptionAt(const UiScene& ui, const engine::Vector2& at) const;
    void Drag(const engine::Vector2& at);

    std::vector<engine::Ref<engine::GameObject>> hovered_;  // deepest first
    engine::Ref<engine::Selectable> pressed_;
    engine::Ref<engine::Slider> dragging_;
    engine::ScreenRect dragRect_;
    engine::Ref<engine::Dropdown> open_;
    int hoveredOption_ = -1;
};

}  // namespace play
