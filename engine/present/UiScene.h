#pragma once
// The UI as the player sees it at one moment: every showing object with a layout, in draw
// order, with its rectangle on the screen and what it shows. Outermost canvases come by their
// sort order (a tie keeps scene order); inside one, parents lie under their children and later
// siblings on top. Drawing and the pointer read the same order, so what lies on top is what
// the pointer reaches.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/Image.h"
#include "engine/present/Selectable.h"
#include "engine/present/Text.h"
#include "engine/present/UIRect.h"

namespace engine {

class Canvas;
class Engine;

struct UiElement {
    Ref<GameObject> object;
    ScreenRect rect;
    Image* image = nullptr;            // enabled ones only
    Text* text = nullptr;
    Selectable* selectable = nullptr;  // enabled, usable or not
    int parent = -1;                   // index of the nearest laid-out ancestor under the same canvas
    float scale = 1;                   // screen pixels per layout unit (its canvas's scaling)
    float alpha = 1;                   // its canvas groups' fading
    // The pointer stops here: a graphic with raycastTarget, or a control, and no group above
    // lets the pointer through.
    bool catches = false;
};

class UiScene {
public:
    static UiScene Gather(const Engine& engine, const Vector2& screen);
    // Everything Gather would read, in the order it would read it, into `out`: two equal
    // readings gather the same UI, so a pointer resting on it finds the same things.
    static void Read(const Engine& engine, const Vector2& screen, std::vector<uint32_t>& out);

    const std::vector<UiElement>& elements() const { return elements_; }
    // The topmost element under the point that catches the pointer, or -1.
    int HitTest(const Vector2& at) const;
    // The element itself or its nearest ancestor carrying a selectable, or -1.
    int ControlOf(int element) const;
    int IndexOf(const GameObject* object) const;

private:
    struct Layer {
        int sortOrder = 0;
        std::vector<UiElement> elements;
    };
    // What the walk carries down from an object's ancestors, so no element walks up again.
    struct Above {
        int parent = -1;               // the nearest laid-out ancestor's element in its layer
        int layer = -1;                // the outermost canvas's layer, -1 before one is entered
        const Canvas* outer = nullptr; // the outermost canvas, which scales everything under it
        bool placed = false;           // the nearest laid-out ancestor's rectangle is known:
        Vector2 units{0};              //   in layout units on a screen this many units across
        ScreenRect rect;
    };
    static void Visit(Transform& t, Above above, const Vector2& screen, std::vector<Layer>& layers);
    static void ReadTree(const Transform& t, std::vector<uint32_t>& out);

    std::vector<UiElement> elements_;
};

}  // namespace engine
