#pragma once
// The UI as the player sees it this frame: every showing object with a layout, in draw order
// (each root in scene order, then its children depth first, parents under their children), with
// its rectangle on the screen and what it shows. Built fresh each frame from the engine.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/Image.h"
#include "engine/present/Selectable.h"
#include "engine/present/Text.h"
#include "engine/present/UIRect.h"

namespace engine {
class Engine;
}

namespace play {

struct UiElement {
    engine::Ref<engine::GameObject> object;
    engine::ScreenRect rect;
    engine::Image* image = nullptr;            // enabled ones only
    engine::Text* text = nullptr;
    engine::Selectable* selectable = nullptr;  // enabled, usable or not
    int parent = -1;                           // index of the nearest laid-out ancestor
    float scale = 1;                           // screen pixels per layout unit (its canvas's scaling)

    // The pointer stops here: it shows something or can be used.
    bool Catches() const { return image || text || selectable; }
};

class UiScene {
public:
    static UiScene Gather(const engine::Engine& engine, const engine::Vector2& screen);

    const std::vector<UiElement>& elements() const { return elements_; }
    // The topmost element under the point that catches the pointer, or -1.
    int HitTest(const engine::Vector2& at) const;
    // The element itself or its nearest ancestor carrying a selectable, or -1.
    int ControlOf(int element) const;
    int IndexOf(const engine::GameObject* object) const;

private:
    void Visit(engine::Transform& t, int parent, const engine::Vector2& screen);

    std::vector<UiElement> elements_;
};

}  // namespace play
