#pragma once
// A canvas on a 400 x 300 screen (the engine's screen too, so the pointer path sees the same) and helpers to lay out elements on it, for the UI tests.
#include <string>
#include <vector>

#include "engine/present/Canvas.h"
#include "engine/present/Image.h"
#include "engine/present/Screen.h"
#include "engine/present/Text.h"
#include "engine/present/UIRect.h"
#include "engine/runtime/Engine.h"

namespace ui_test {

class UiFixture {
public:
    static constexpr float kWidth = 400, kHeight = 300;

    engine::Engine engine;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");

    UiFixture() {
        engine::Screen::currentResolution = {static_cast<int>(kWidth), static_cast<int>(kHeight), 60};
        canvas->AddComponent<engine::Canvas>();
        auto* r = canvas->AddComponent<engine::UIRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->size = {0, 0};
    }

    // An element whose rectangle is (x, y, w, h) in its parent's, measured from the parent's
    // lower left corner.
    engine::GameObject* Element(const std::string& name, float x, float y, float w, float h,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform->SetParent((parent ? parent : canvas)->transform, false);
        auto* r = o->AddComponent<engine::UIRect>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->pivot = {0, 0};
        r->position = {x, y};
        r->size = {w, h};
        return o;
    }
    engine::Image* ImageAt(const std::string& name, float x, float y, float w, float h,
                           engine::GameObject* parent = nullptr) {
        return Element(name, x, y, w, h, parent)->AddComponent<engine::Image>();
    }
};

}  // namespace ui_test
