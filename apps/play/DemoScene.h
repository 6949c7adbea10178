#pragma once
// A scene built in code for `play --demo`: every primitive in a lit, fogged yard and a UI page
// with each kind of widget, Chinese and Latin text. It shows the front-end working without any
// content files.
#include "engine/runtime/Engine.h"

namespace play {

class DemoScene {
public:
    // Makes the demo the engine's only scene, at build index 0.
    static void Install(engine::Engine& engine);
    static void Build();
};

}  // namespace play
