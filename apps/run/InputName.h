#pragma once
// The input names a script uses, and what each feeds the engine:
//   key:Escape key:Return key:Space key:LeftControl (any engine key name) key:any
//   mouse:0 mouse:1 mouse:2        touch:E touch:Space touch:Shift           (buttons)
//   touch:Horizontal touch:Vertical touch:Mouse X touch:Mouse Y             (touch axes)
//   axis:Mouse X axis:Mouse Y axis:Horizontal axis:Vertical                 (virtual axes)
#include <string>

#include "engine/input/Input.h"

namespace runner {

struct InputName {
    enum class Device { Key, Mouse, TouchButton, TouchAxis, VirtualAxis };
    Device device = Device::Key;
    engine::KeyCode key = engine::KeyCode::None;
    int button = 0;
    std::string name;

    // A button name (`axis` false) or an axis name; false with why when it is neither.
    static bool Parse(const std::string& text, bool axis, InputName& out, std::string& why);

    void Press(engine::InputFeed& feed, bool pressed) const;
    void Move(engine::InputFeed& feed, float value) const;
};

}  // namespace runner
