/*
 * Paints the UI as flat quads and text, from back to front. Paint walks the scene's elements in
 * order, then adds the open drop-down list and the touch buttons, so these lie over everything
 * else. For an element, the interaction state picks a Look, Tint turns that into colours, and
 * image, control parts and text are drawn in that order. Nothing about the controls is stored
 * here: values, hover and press are read afresh from the components and EventSystem on each call.
 */
#include "apps/play/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/present/Button.h"
#include "engine/present/Dropdown.h"
#include "engine/present/EventSystem.h"
#include "engine/present/Slider.h"
#include "engine/present/SliderGeometry.h"
#include "engine/present/Toggle.h"

namespace play {

using namespace engine;

namespace {
const Color kPanel{0.92f, 0.92f, 0.92f, 0.92f};
const Color kInk{0.12f, 0.12f, 0.14f, 1};
const Color kLightInk{0.92f, 0.92f, 0.92f, 1};
const Color kTrack{0, 0, 0, 0.35f};
const Color kAccent{0.30f, 0.58f, 0.95f, 1};

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
float Luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
// Multiplies instead of replacing, so a half-clear colour (0.5) in a group at 0.5 ends at 0.25.
Color Faded(const Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Text size for a control with no text object to copy from: a height of 30 gives 16, and 8 is the
// least.
int Size(float height) { return std::max(8, static_cast<int>(height * 0.55f)); }
// A text's size in screen pixels: its size in layout units through its canvas's scaling, never
// below what stays legible on a small phone screen.
constexpr int kLegiblePixels = 13;
// Size 20 at scale 1.5 gives 30 pixels; size 14 at scale 0.5 would give 7 and is raised to 13.
int Pixels(const Text& text, float scale) {
    return std::max(kLegiblePixels, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
}
}  // namespace

Color UiPainter::Tint(const Color& c, Look look) {
    // Light controls darken under the pointer, dark ones lighten, so both visibly react.
    bool light = Luminance(c) > 0.5f;
    switch (look) {
        case Look::Normal: return c;
        // The Lerp target carries the colour's own alpha, so only brightness changes: a grey of
        // 0.2 becomes 0.4 when hovered and 0.56 when pressed.
        case Look::Hovered: return light ? Scaled(c, 0.85f) : Color::Lerp(c, Color{1, 1, 1, c.a}, 0.25f);
        case Look::Pressed: return light ? Scaled(c, 0.68f) : Color::Lerp(c, Color{1, 1, 1, c.a}, 0.45f);
        case Look::Disabled: {
            // Drops the hue and squeezes brightness into 0.2..0.8, so disabled black and white
            // both turn grey yet remain distinct.
            float g = Luminance(c) * 0.6f + 0.2f;
            return {g, g, g, c.a * 0.5f};
        }
    }
    return c;
}

// Drawing happens between Begin and End, and later quads cover earlier ones, so the order of these
// calls is the stacking order.
void UiPainter::Paint(const UiScene& ui, const TouchButtons* touch, int width, int height) {
    quads_.Begin(width, height);
    for (const UiElement& e : ui.elements()) Element(e);
    OpenList(ui);
    if (touch) Touch(*touch);
    quads_.End();
}

void UiPainter::Element(const UiElement& e) {
    Look look = Look::Normal;
    if (e.selectable) {
        // The order sets priority: a disabled control shows no press or hover, and a press wins
        // over the hover that usually comes with it.
        if (!e.selectable->IsInteractable()) look = Look::Disabled;
        else if (EventSystem::IsPressed(e.selectable)) look = Look::Pressed;
        else if (EventSystem::IsHovered(e.object.Get())) look = Look::Hovered;
    }
    if (e.image) {
        ScreenRect r = e.rect;
        const float fill = e.image->fillAmount.get();
        // Fill shortens the image from the right. The texture's right edge is cut by the same
        // fraction below, so at 0.25 a sprite shows its left quarter instead of being squeezed.
        r.width *= fill;
        const Color color = Faded(e.selectable ? Tint(e.image->color, look) : e.image->color, e.alpha);
        // A clear image (a fader or an overlay at rest) costs the software rasteriser a whole
        // screen of blended pixels for nothing.
        const GLuint sprite = sprites_.Texture(e.image->sprite);
        if (color.a > 0 && sprite) quads_.Texture(r, sprite, color, {0, 0}, {fill, 1});
        else if (color.a > 0) quads_.Fill(r, color);
    }
    // Control parts go over the image and under the text, so a label is not hidden by its own
    // control's face.
    if (e.selectable) Control(e, look);
    if (e.text) text_.Draw(quads_, e.text->text, Pixels(*e.text, e.scale), e.text->alignment, e.rect, Faded(e.text->color, e.alpha));
}

void UiPainter::Control(const UiElement& e, Look look) {
    const ScreenRect& r = e.rect;
    if (auto* slider = dynamic_cast<Slider*>(e.selectable)) {
        float span = slider->maxValue - slider->minValue;
        // A slider whose minimum equals its maximum rests at the left instead of dividing by zero.
        float t = span != 0 ? math::Clamp01((slider->value.get() - slider->minValue) / span) : 0;
        float bar = std::max(4.0f, r.height / 3);
        ScreenRect track{r.x, r.y + (r.height - bar) / 2, r.width, bar};
        float knob = SliderGeometry::Knob(r), knobX = SliderGeometry::KnobX(r, t);
        quads_.Fill(track, kTrack);
        // The filled part ends under the middle of the knob, so the handle drawn next hides its
        // edge.
        quads_.Fill({track.x, track.y, knobX + knob / 2 - r.x, bar}, Tint(kAccent, look));
        ScreenRect handle{knobX, r.y + (r.height - knob) / 2, knob, knob};
        quads_.Fill(handle, Tint(Color::White(), look));
        quads_.Frame(handle, kInk, 2);
        return;
    }
    if (auto* toggle = dynamic_cast<Toggle*>(e.selectable)) {
        // The box is 32 layout units scaled to the screen, but no taller than the row.
        float side = std::min(r.height, 32.0f * e.scale);
        ScreenRect box{r.x + 2, r.y + (r.height - side) / 2, side, side};
        quads_.Fill(box, Tint(Color::White(), look));
        quads_.Frame(box, kInk, 2);
        // A quarter of the side is left free on each edge, which centres the half-size mark.
        if (toggle->isOn.get()) quads_.Fill({box.x + side * 0.25f, box.y + side * 0.25f, side * 0.5f, side * 0.5f}, kInk);
        return;
    }
    // A button or drop-down without an image of its own still needs a face the player can see.
    if (!e.image) quads_.Fill(r, Tint(kPanel, look));
    if (auto* dropdown = dynamic_cast<Dropdown*>(e.selectable)) {
        int size = Size(r.height);
        // A square at the right end, as wide as the control is high; the caption below leaves that
        // width free.
        ScreenRect arrow{r.x + r.width - r.height, r.y, r.height, r.height};
        // Dark marks on a light face, light ones on a dark face.
        Color mark = Luminance(e.image ? e.image->color : kPanel) > 0.5f ? kInk : kLightInk;
        text_.Draw(quads_, "▼", size, "MiddleCenter", arrow, mark);
        int v = dropdown->value.get();
        // Drawn here only when the drop-down has no caption text of its own; a value outside the
        // options shows no caption.
        if (!dropdown->captionText && v >= 0 && v < static_cast<int>(dropdown->options.size()))
            text_.Draw(quads_, dropdown->options[static_cast<size_t>(v)], size, "MiddleLeft",
                       {r.x + 10, r.y, r.width - r.height - 10, r.height}, mark);
    }
}

void UiPainter::OpenList(const UiScene& ui) {
    Dropdown* d = EventSystem::openDropdown();
    int at = d ? ui.IndexOf(d->gameObject) : -1;
    // Nothing is drawn when no list is open or its drop-down is not among this scene's elements.
    if (at < 0) return;
    const UiElement& e = ui.elements()[static_cast<size_t>(at)];
    const ScreenRect& r = e.rect;
    int count = static_cast<int>(d->options.size());
    // Entries read in the caption's size, so the list looks like the control it came from.
    const Text* caption = d->captionText.Get();
    int size = caption ? Pixels(*caption, e.scale) : Size(r.height);
    for (int k = 0; k < count; ++k) {
        // The entry rectangles come from EventSystem, which also reports the hovered entry, so
        // this painter keeps no list layout of its own.
        ScreenRect o = EventSystem::OptionRect(r, k, count);
        bool chosen = k == d->value.get(), hovered = k == EventSystem::hoveredOption();
        quads_.Fill(o, hovered ? Color{0.80f, 0.87f, 1, 1} : Color{0.97f, 0.97f, 0.97f, 1});
        quads_.Frame(o, Color{0.6f, 0.6f, 0.6f, 1}, 1);
        // Chosen and hovered are marked separately, by a bar and by the background, so one entry
        // can show both.
        if (chosen) quads_.Fill({o.x + 4, o.y + o.height * 0.3f, 5, o.height * 0.4f}, kAccent);
        text_.Draw(quads_, d->options[static_cast<size_t>(k)], size, "MiddleLeft",
                   {o.x + 14, o.y, o.width - 18, o.height}, kInk);
    }
}

void UiPainter::Touch(const TouchButtons& touch) {
    for (const TouchButtons::Button& b : touch.buttons()) {
        bool held = b.heldBy != 0;
        // Held buttons turn light with dark lettering, whichever source holds them, so a key press
        // shows on screen too.
        quads_.Fill(b.rect, held ? Color{1, 1, 1, 0.55f} : Color{0, 0, 0, 0.3f});
        quads_.Frame(b.rect, Color{1, 1, 1, held ? 0.95f : 0.6f}, 2);
        text_.Draw(quads_, b.name, static_cast<int>(b.rect.height * 0.28f), "MiddleCenter", b.rect,
                   held ? kInk : Color{1, 1, 1, 0.9f});
    }
}

}  // namespace play
