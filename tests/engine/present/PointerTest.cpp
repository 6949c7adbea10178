#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/present/Button.h"
#include "engine/present/CanvasGroup.h"
#include "engine/present/Cursor.h"
#include "engine/present/Dropdown.h"
#include "engine/present/EventSystem.h"
#include "engine/present/Slider.h"
#include "engine/present/Toggle.h"

namespace ui_test {

using namespace engine;

// Writes down the pointer events its object hears.
struct PointerLog : Behaviour {
    static inline std::vector<std::string> heard;
    void OnPointerEnter() override { heard.push_back("enter " + gameObject->name); }
    void OnPointerExit() override { heard.push_back("exit " + gameObject->name); }
};

REGISTER_COMPONENT(PointerLog, Behaviour) {}

namespace {

constexpr int kMouse = PointerEvent::kMouse;

class PointerTest : public ::testing::Test, public UiFixture {
protected:
    void SetUp() override { PointerLog::heard.clear(); }
    void Move(Vector2 at) { EventSystem::Move(kMouse, at); }
    void Click(Vector2 at) { ClickFrom(at, at); }
    void ClickFrom(Vector2 down, Vector2 up) {
        Move(down);
        EventSystem::Press(kMouse, down);
        Move(up);
        EventSystem::Release(kMouse, up);
    }
    Button* MakeButton(const std::string& name, float x, float y, int* clicks, GameObject* parent = nullptr) {
        GameObject* o = ImageAt(name, x, y, 100, 40, parent)->gameObject;
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([clicks](const Argument&) { ++*clicks; });
        return b;
    }
};

// Entering a child enters its laid-out parents too (outermost first); leaving tells only those
// the pointer really left; a cursor held for looking leaves everything, and one the game shows
// again points once more.
TEST_F(PointerTest, EnterAndExitFollowThePointer) {
    GameObject* button = ImageAt("button", 10, 10, 100, 40)->gameObject;
    button->AddComponent<PointerLog>();
    GameObject* label = Element("label", 50, 0, 50, 40, button);
    label->AddComponent<Text>();
    label->AddComponent<PointerLog>();
    ImageAt("other", 200, 10, 50, 50)->gameObject->AddComponent<PointerLog>();
    canvas->AddComponent<PointerLog>();  // the canvas shows nothing itself, yet it is a parent

    Move({20, 20});
    Move({25, 25});  // no news within the same object
    Move({70, 20});
    Move({20, 20});
    Move({210, 20});
    Cursor::lockState = CursorLockMode::Locked;
    Cursor::visible = false;
    Move({210, 20});
    Cursor::visible = true;
    Move({210, 20});
    EXPECT_EQ(PointerLog::heard,
              (std::vector<std::string>{"enter Canvas", "enter button", "enter label", "exit label", "exit button",
                                        "enter other", "exit other", "exit Canvas", "enter Canvas", "enter other"}));
}

// A pointer resting in one place is over whatever comes under it, however the UI changed: a
// field written, an object shown or hidden, a canvas switched, a group let through. Shown again,
// the panel is entered again: the pointer had left it while it was hidden.
TEST_F(PointerTest, ARestingPointerFollowsTheUiThatChangesUnderIt) {
    GameObject* panel = ImageAt("panel", 0, 0, 100, 100)->gameObject;
    panel->AddComponent<PointerLog>();
    Image* spot = ImageAt("spot", 200, 200, 20, 20);
    spot->gameObject->AddComponent<PointerLog>();
    auto* group = panel->AddComponent<CanvasGroup>();
    struct Case {
        const char* change;
        std::function<void()> act;
        std::vector<std::string> heard;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"the spot moved under it", [&] { spot->gameObject->GetComponent<UIRect>()->position = {40, 40}; }, {"exit panel", "enter spot"}},
        {"the spot no longer catches it", [&] { spot->raycastTarget = false; }, {"exit spot", "enter panel"}},
        {"the panel is hidden (it hears nothing)", [&] { panel->SetActive(false); }, {}},
        {"the panel shows again", [&] { panel->SetActive(true); }, {"enter panel"}},
        {"the panel's group lets it through", [&] { group->blocksRaycasts = false; }, {"exit panel"}},
        {"the group catches again", [&] { group->blocksRaycasts = true; }, {"enter panel"}},
        {"the canvas is switched off", [&] { canvas->GetComponent<Canvas>()->enabled = false; }, {}},
        {"the canvas is on again", [&] { canvas->GetComponent<Canvas>()->enabled = true; }, {"enter panel"}},
        {"the screen grew", [&] { Screen::currentResolution = {800, 600, 60}; canvas->GetComponent<Canvas>()->referenceResolution = {400, 300}; }, {}},
        {"the panel shrank from it", [&] { panel->GetComponent<UIRect>()->size = {20, 20}; }, {"exit panel"}},
    };
    Move({50, 50});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PointerLog::heard.clear();
        c.act();
        Move({50, 50});
        Move({50, 50});
        EXPECT_EQ(PointerLog::heard, c.heard);
    }
}

TEST_F(PointerTest, ButtonsClickOnReleaseOverThemselves) {
    int clicks = 0, others = 0;
    Button* b = MakeButton("button", 10, 10, &clicks);
    MakeButton("other", 10, 100, &others);

    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), b->gameObject);
    ClickFrom({20, 20}, {20, 110});  // dragged off before letting go
    ClickFrom({20, 110}, {20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 0);
    b->interactable = false;
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    EventSystem::Press(kMouse, {20, 20});
    EXPECT_FALSE(EventSystem::IsPressed(b));
}

// What lies on top takes the pointer, unless it is a graphic with raycastTarget off or sits in a
// group that lets the pointer through; a group that forbids use stops the controls under it;
// a canvas with a higher sort order lies over a later one of lower order.
TEST_F(PointerTest, WhatLiesOnTopTakesThePress) {
    struct Case {
        const char* name;
        void (*arrange)(GameObject& cover, Canvas& front);
        bool reaches;
    };
    const Case cases[] = {
        {"a later image covers", [](GameObject&, Canvas&) {}, false},
        {"raycastTarget off", [](GameObject& c, Canvas&) { c.GetComponent<Image>()->raycastTarget = false; }, true},
        {"a text catches too", [](GameObject& c, Canvas&) {
             c.GetComponent<Image>()->enabled = false;
             c.AddComponent<Text>();
         }, false},
        {"a group lets the pointer through", [](GameObject& c, Canvas&) { c.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"the cover's canvas sorts below", [](GameObject&, Canvas& front) { front.sortOrder = -1; }, true},
        {"the cover's canvas switched off", [](GameObject&, Canvas& front) { front.enabled = false; }, true},
    };
    int clicks = 0;
    MakeButton("button", 10, 10, &clicks);
    for (const Case& c : cases) {
        GameObject* front = GameObject::Create("front canvas");
        auto* frontCanvas = front->AddComponent<Canvas>();
        auto* r = front->AddComponent<UIRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->size = {0, 0};
        GameObject* cover = ImageAt("cover", 0, 0, 400, 300, front)->gameObject;
        c.arrange(*cover, *frontCanvas);
        clicks = 0;
        Click({20, 20});
        EXPECT_EQ(clicks, c.reaches ? 1 : 0) << c.name;
        engine.DestroyNow(*front);
    }
}

TEST_F(PointerTest, AGroupThatForbidsUseStopsItsControls) {
    int clicks = 0;
    GameObject* panel = Element("panel", 0, 0, 200, 200);
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeButton("button", 10, 10, &clicks, panel);
    group->interactable = false;
    Click({20, 20});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
}

// The knob's centre follows the pointer: a 20 high knob travels 180 of the 200 wide slider.
TEST_F(PointerTest, SliderFollowsTheDragAndTheWheel) {
    GameObject* o = Element("slider", 100, 100, 200, 20);
    auto* slider = o->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](const Argument& v) { heard.push_back(std::get<float>(v)); });

    Move({150, 110});
    EventSystem::Press(kMouse, {150, 110});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), o);
    Move({212, 105});
    Move({500, 105});  // past the end stays at the end
    EventSystem::Release(kMouse, {500, 105});
    Move({150, 110});  // released: moving no longer drags
    EventSystem::Scroll({150, 110}, -2);
    EventSystem::Scroll({10, 10}, -2);  // beside it
    EXPECT_EQ(heard, (std::vector<float>{2, 6, 10, 8}));  // 40 / 180 of 10, then 102 / 180
    EXPECT_FLOAT_EQ(slider->value.get(), 8);
}

TEST_F(PointerTest, ToggleFlipsOnClickAndAFingerTapsLikeTheMouse) {
    auto* toggle = Element("toggle", 10, 10, 100, 30)->AddComponent<Toggle>();
    toggle->gameObject->AddComponent<PointerLog>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](const Argument& v) { heard.push_back(std::get<bool>(v)); });
    Click({20, 20});
    EventSystem::Press(3, {20, 20});
    EventSystem::Release(3, {20, 20});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(PointerLog::heard, (std::vector<std::string>{"enter toggle", "enter toggle", "exit toggle"}))
        << "the finger hovers only while it is down";
}

// The frame's input goes the same way: a position and a press fed to the engine click a button
// at the start of the next frame.
TEST_F(PointerTest, TheFramesInputTakesTheSamePath) {
    int clicks = 0;
    MakeButton("button", 10, 10, &clicks);
    engine.feed.PointerPosition(20, 20);
    engine.feed.MouseButton(0, true);
    engine.feed.MouseButton(0, false);
    engine.feed.Finger(1, 30, 30, true);
    engine.Tick(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    engine.feed.Finger(1, 30, 30, false);
    engine.Tick(1.0 / 60);
    EXPECT_EQ(clicks, 2);
}

// A click opens the list under the drop-down; a click on an entry chooses it, a click beside
// the list closes it and reaches nothing under it.
TEST_F(PointerTest, DropdownOpensAndChooses) {
    GameObject* o = ImageAt("dropdown", 100, 200, 150, 30)->gameObject;
    auto* dropdown = o->AddComponent<Dropdown>();
    dropdown->options = {"Low", "Medium", "High"};
    auto* caption = Element("caption", 0, 0, 150, 30, o)->AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](const Argument& v) { heard.push_back(std::get<int>(v)); });
    int clicks = 0;
    MakeButton("under the list", 100, 110, &clicks);

    Click({110, 210});
    ASSERT_EQ(EventSystem::openDropdown(), dropdown);
    ScreenRect medium = EventSystem::OptionRect({100, 200, 150, 30}, 1, 3);
    EXPECT_FLOAT_EQ(medium.y, 140);
    Move({110, 150});
    EXPECT_EQ(EventSystem::hoveredOption(), 1);
    EventSystem::Press(kMouse, {110, 150});
    EventSystem::Release(kMouse, {110, 150});
    EXPECT_EQ(EventSystem::openDropdown(), nullptr);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(caption->text, "Medium");

    Click({110, 210});
    Click({300, 120});  // beside the list
    EXPECT_EQ(EventSystem::openDropdown(), nullptr);
    Click({110, 210});
    Click({110, 115});  // on the last entry, which lies over the button
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ListOpensUpwardsNearTheBottom) {
    ScreenRect r = EventSystem::OptionRect({0, 20, 100, 30}, 0, 3);
    EXPECT_FLOAT_EQ(r.y, 20 + 30 + 60) << "entry 0 on top of the list above";
    EXPECT_FLOAT_EQ(EventSystem::OptionRect({0, 20, 100, 30}, 2, 3).y, 50);
}

}  // namespace
}  // namespace ui_test
