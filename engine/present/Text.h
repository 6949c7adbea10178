#pragma once
// A text element: the string, its size and where it sits in its rectangle. `alignment` is one of
// UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
// LowerCenter, LowerRight; another value is reported when the element wakes.
#include <string>

#include "engine/core/Object.h"
#include "engine/present/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    std::string alignment = "UpperLeft";

    static bool IsAlignment(const std::string& value);

protected:
    void Awake() override;
};

using TextRef = Ref<Text>;

}  // namespace engine
