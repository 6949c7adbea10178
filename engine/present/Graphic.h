#pragma once
// What a UI element shows has a colour; text and images share it so an animator track or the
// game can fade either one the same way ("Image.color", "Text.color"). With `raycastTarget` off
// it only shows: the pointer goes through it to whatever lies beneath.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
