#pragma once
// Draws the UI over the world: images (colour, fill amount), texts, the looks of buttons and
// drop-downs (hover, press, disabled), sliders and toggles as the engine holds their values,
// an open drop-down's list, and the on-screen touch buttons on top of everything.
#include "apps/play/PointerRouter.h"
#include "apps/play/QuadPainter.h"
#include "apps/play/TextPainter.h"
#include "apps/play/TouchButtons.h"
#include "apps/play/UiScene.h"

namespace play {

class UiPainter {
public:
    UiPainter(QuadPainter& quads, TextPainter& text) : quads_(quads), text_(text) {}

    void Paint(const UiScene& ui, const PointerRouter& pointer, const TouchButtons* touch, int width, int height);

    enum class Look { Normal, Hovered, Pressed, Disabled };
    static engine::Color Tint(const engine::Color& c, Look look);

private:
    void Element(const UiElement& e, const PointerRouter& pointer);
    void Control(const UiElement& e, Look look);
    void OpenList(const UiScene& ui, const PointerRouter& pointer);
    void Touch(const TouchButtons& touch);

    QuadPainter& quads_;
    TextPainter& text_;
};

}  // namespace play
