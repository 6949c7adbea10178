#pragma once
// Draws the UI over the world in the event system's order: images (colour, fill amount), texts,
// the looks of buttons and drop-downs (hover, press, disabled, as the event system holds them),
// sliders and toggles as the engine holds their values, an open drop-down's list, and the
// on-screen touch buttons on top of everything.
#include "apps/play/QuadPainter.h"
#include "apps/play/TextPainter.h"
#include "apps/play/TouchButtons.h"
#include "engine/present/UiScene.h"

namespace play {

class UiPainter {
public:
    UiPainter(QuadPainter& quads, TextPainter& text) : quads_(quads), text_(text) {}

    void Paint(const engine::UiScene& ui, const TouchButtons* touch, int width, int height);

    enum class Look { Normal, Hovered, Pressed, Disabled };
    static engine::Color Tint(const engine::Color& c, Look look);

private:
    void Element(const engine::UiElement& e);
    void Control(const engine::UiElement& e, Look look);
    void OpenList(const engine::UiScene& ui);
    void Touch(const TouchButtons& touch);

    QuadPainter& quads_;
    TextPainter& text_;
};

}  // namespace play
