#pragma once
// The on-screen touch buttons "E", "Space" and "Shift", as a phone shows them at the screen's
// edge. They can be held with the mouse or with their keys; the touch layer hears a press when
// the first source takes hold and a release when the last lets go. They are shown, and take
// presses, only while the player walks (see Wanted).
#include <array>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/present/UIRect.h"

namespace play {

class TouchButtons {
public:
    enum Source { Key = 1, Pointer = 2 };
    struct Button {
        const char* name;
        engine::ScreenRect rect;
        int heldBy = 0;  // Source bits
    };

    explicit TouchButtons(engine::InputFeed& feed) : feed_(feed) {}

    // Whether the open scene wants the buttons: a walking player rig (an enabled first-person
    // controller on an active object) or the fishing game, while the game runs; not in menus,
    // cutscenes, title cards, a pause or a load.
    static bool Wanted(engine::Engine& engine);
    // Hiding lets go of what the pointer held, so no press outlives its button.
    void SetShown(bool shown);
    bool shown() const { return shown_; }

    // Lays the buttons out along the right edge of a screen of this size (pixels, y up).
    void Layout(int width, int height);
    // A pointer press on a button holds it; false when the press is not on one.
    bool PointerDown(const engine::Vector2& at);
    void PointerUp();
    // Whether a point lies on a button.
    bool Covers(const engine::Vector2& at) const;
    void Set(const std::string& name, Source source, bool held);
    const std::array<Button, 3>& buttons() const { return buttons_; }

private:
    void Change(Button& b, Source source, bool held);

    engine::InputFeed& feed_;
    bool shown_ = true;
    std::array<Button, 3> buttons_{{{"E", {}}, {"Space", {}}, {"Shift", {}}}};
};

}  // namespace play
