#pragma once
// Draws the UI over the world in the event system's order: images (colour, fill amount, sprite), texts,
// the looks of buttons and drop-downs (hover, press, disabled, as the event system holds them),
// sliders and toggles as the engine holds their values, an open drop-down's list, and the
// on-screen touch buttons on top of everything.
#include "apps/play/QuadPainter.h"
#include "apps/play/SpriteTextures.h"
#include "apps/play/TextLines.h"
#include "apps/play/TouchButtons.h"
#include "engine/present/UiScene.h"

namespace play {

class UiPainter {
public:
    UiPainter(QuadPainter& quads, TextLines& text) : quads_(quads), text_(text) {}
    // Paints the sprites; until then an image with a sprite draws flat.
    void Init(const Gl& gl) { sprites_.Init(gl); }

    void Paint(const engine::UiScene& ui, const TouchButtons* touch, int width, int height);

    enum class Look { Normal, Hovered, Pressed, Disabled };
    static engine::Color Tint(const engine::Color& c, Look look);

private:
    void Element(const engine::UiElement& e);
    void Control(const engine::UiElement& e, Look look);
    void OpenList(const engine::UiScene& ui);
    void Touch(const TouchButtons& touch);

    QuadPainter& quads_;
    TextLines& text_;
    SpriteTextures sprites_;
};

}  // namespace play
