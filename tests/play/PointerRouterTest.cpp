#include "apps/play/PointerRouter.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/present/Button.h"
#include "engine/present/EventSystem.h"
#include "engine/present/Toggle.h"

namespace play_test {

using namespace engine;

// Writes down the pointer events its object hears.
struct PointerLog : Behaviour {
    static inline std::vector<std::string> heard;
    void OnPointerEnter() override { heard.push_back("enter " + gameObject->name); }
    void OnPointerExit() override { heard.push_back("exit " + gameObject->name); }
};

REGISTER_COMPONENT(PointerLog, Behaviour) {}

namespace {

using play::PointerRouter;
using play::UiScene;

class PointerRouterTest : public ::testing::Test, public UiFixture {
protected:
    PointerRouter router;
    UiScene ui;

    void SetUp() override { PointerLog::heard.clear(); }
    void Refresh() { ui = UiScene::Gather(engine, {kWidth, kHeight}); }
    void Move(Vector2 at, bool active = true) {
        Refresh();
        router.Hover(ui, at, active);
    }
    void Click(Vector2 at) { ClickFrom(at, at); }
    void ClickFrom(Vector2 down, Vector2 up) {
        Move(down);
        router.Press(ui, down);
        Move(up);
        router.Release(ui, up);
    }
    Button* MakeButton(const std::string& name, float x, float y, int* clicks) {
        GameObject* o = ImageAt(name, x, y, 100, 40)->gameObject;
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([clicks](const Argument&) { ++*clicks; });
        return b;
    }
};

// Entering a child enters its laid-out parents too (outermost first); leaving tells only those
// the pointer really left, and a locked cursor leaves everything.
TEST_F(PointerRouterTest, EnterAndExitFollowThePointer) {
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
    Move({210, 20}, false);
    EXPECT_EQ(PointerLog::heard,
              (std::vector<std::string>{"enter Canvas", "enter button", "enter label", "exit label", "exit button",
                                        "enter other", "exit other", "exit Canvas"}));
}

TEST_F(PointerRouterTest, ButtonsClickOnReleaseOverThemselves) {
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
    Move({20, 20});
    EXPECT_TRUE(router.Press(ui, {20, 20})) << "a disabled button still takes the press from the game";
    EXPECT_FALSE(router.IsPressed(b));
}

// The knob's centre follows the pointer: a 20 high knob travels 180 of the 200 wide slider.
TEST_F(PointerRouterTest, SliderFollowsTheDrag) {
    GameObject* o = Element("slider", 100, 100, 200, 20);
    auto* slider = o->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](const Argument& v) { heard.push_back(std::get<float>(v)); });

    Move({150, 110});
    router.Press(ui, {150, 110});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), o);
    Move({212, 105});
    Move({500, 105});  // past the end stays at the end
    router.Release(ui, {500, 105});
    Move({150, 110});  // released: moving no longer drags
    EXPECT_EQ(heard, (std::vector<float>{2, 6, 10}));  // 40 / 180 of 10, then 102 / 180
    EXPECT_FLOAT_EQ(slider->value.get(), 10);
}

TEST_F(PointerRouterTest, ToggleFlipsOnClick) {
    auto* toggle = Element("toggle", 10, 10, 100, 30)->AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](const Argument& v) { heard.push_back(std::get<bool>(v)); });
    Click({20, 20});
    Click({20, 20});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A click opens the list under the drop-down; a click on an entry chooses it, a click beside
// the list closes it and reaches nothing under it.
TEST_F(PointerRouterTest, DropdownOpensAndChooses) {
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
    ASSERT_EQ(router.openDropdown(), dropdown);
    ScreenRect medium = PointerRouter::OptionRect({100, 200, 150, 30}, 1, 3);
    EXPECT_FLOAT_EQ(medium.y, 140);
    Move({110, 150});
    EXPECT_EQ(router.hoveredOption(), 1);
    router.Press(ui, {110, 150});
    router.Release(ui, {110, 150});
    EXPECT_EQ(router.openDropdown(), nullptr);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(caption->text, "Medium");

    Click({110, 210});
    Click({300, 120});  // beside the list
    EXPECT_EQ(router.openDropdown(), nullptr);
    Click({110, 210});
    Click({110, 115});  // on the last entry, which lies over the button
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, ListOpensUpwardsNearTheBottom) {
    ScreenRect r = PointerRouter::OptionRect({0, 20, 100, 30}, 0, 3);
    EXPECT_FLOAT_EQ(r.y, 20 + 30 + 60) << "entry 0 on top of the list above";
    EXPECT_FLOAT_EQ(PointerRouter::OptionRect({0, 20, 100, 30}, 2, 3).y, 50);
}

}  // namespace
}  // namespace play_test
