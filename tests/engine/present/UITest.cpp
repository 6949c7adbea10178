/*
 * Drives the UI controls from code, by assigning values, calling methods by name or sending
 * pointer events straight to an object. Bindings point at one probe component whose methods append
 * a line to a shared list, so a test can read the order of the calls and their arguments from it.
 * The fixture sets up an engine, a canvas and that probe, and its controls are created under the
 * canvas. Fill, captions, selection and resolved rectangles are checked directly on the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/present/Button.h"
#include "engine/present/Canvas.h"
#include "engine/present/Dropdown.h"
#include "engine/present/EventSystem.h"
#include "engine/present/Image.h"
#include "engine/present/Slider.h"
#include "engine/present/Toggle.h"
#include "engine/present/UIRect.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

std::vector<std::string> g_heard;

struct UIProbe : Behaviour {
    // Cuts the six decimals of std::to_string, so 0.25 is logged as "volume 0.25"; a value of 10
    // or more would keep just one decimal.
    void Volume(float v) { g_heard.push_back("volume " + std::to_string(v).substr(0, 4)); }
    void Full(bool on) { g_heard.push_back(on ? "full on" : "full off"); }
    void Pick(int i) { g_heard.push_back("pick " + std::to_string(i)); }
    void Say(std::string s) { g_heard.push_back("say " + s); }
    void Go() { g_heard.push_back("go"); }
    void OnPointerEnter() override { g_heard.push_back(name() + " enter"); }
    void OnPointerExit() override { g_heard.push_back(name() + " exit"); }
};

}  // namespace

// Bindings find these methods by the strings given here, so a renamed entry must be changed in the
// Bind calls as well.
REGISTER_COMPONENT(UIProbe, Behaviour) {
    type.Method("Volume", &UIProbe::Volume)
        .Method("Full", &UIProbe::Full)
        .Method("Pick", &UIProbe::Pick)
        .Method("Say", &UIProbe::Say)
        .Method("Go", &UIProbe::Go);
}

namespace {

class UI : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    template <class T>
    T* Control(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->transform->SetParent(canvas->transform);
        return o->AddComponent<T>();
    }
    // With passValue the method receives the event's new value, otherwise the constant in
    // argument.
    Binding Bind(const std::string& method, Argument argument = {}, bool passValue = false) {
        return Binding{probe->gameObject, "UIProbe", method, std::move(argument), passValue};
    }
    static void Click(Component& c) { TypeRegistry::Call(c, "Click", {}); }

    // Has to stay ahead of canvas and probe: members are built in the order of their declaration,
    // and those two create objects that need a running engine.
    Engine engine;
    GameObject* canvas = [] {
        GameObject* o = GameObject::Create("Canvas");
        o->AddComponent<Canvas>();
        return o;
    }();
    UIProbe* probe = GameObject::Create("Options")->AddComponent<UIProbe>();
};

TEST_F(UI, SettingAControlFromCodeRaisesItsChangeBindingsWithTheNewValue) {
    auto* slider = Control<Slider>("Music");
    slider->onValueChanged.bindings.push_back(Bind("Volume", {}, true));
    auto* toggle = Control<Toggle>("Fullscreen");
    toggle->onValueChanged.bindings.push_back(Bind("Full", {}, true));
    auto* dropdown = Control<Dropdown>("Quality");
    dropdown->onValueChanged.bindings.push_back(Bind("Pick", {}, true));
    dropdown->options = {"Low", "Medium", "High"};
    dropdown->captionText = Control<Text>("Caption");

    // The rows run in order and rely on the values left before them. Values out of range are
    // clamped before they are compared with the old one: 3.0 becomes 1 and is reported; 9 becomes
    // 2, the last of three entries, which the dropdown already holds, so nothing is raised; -1
    // becomes 0 and is reported.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> heard;
    } cases[] = {
        {"slider", [&] { slider->value = 0.25f; }, {"volume 0.25"}},
        {"slider again", [&] { slider->value = 0.25f; }, {}},
        {"slider past its end", [&] { slider->value = 3.0f; }, {"volume 1.00"}},
        {"slider quietly", [&] { slider->value.SetWithoutNotify(0.5f); }, {}},
        {"slider by name", [&] { TypeRegistry::Call(*slider, "SetValue", 0.75f); }, {"volume 0.75"}},
        {"toggle", [&] { toggle->isOn = true; }, {"full on"}},
        {"toggle again", [&] { toggle->isOn = true; }, {}},
        {"toggle clicked", [&] { Click(*toggle); }, {"full off"}},
        {"dropdown", [&] { dropdown->value = 2; }, {"pick 2"}},
        {"dropdown again", [&] { dropdown->value = 2; }, {}},
        {"dropdown past its end", [&] { dropdown->value = 9; }, {}},
        {"dropdown below", [&] { dropdown->value = -1; }, {"pick 0"}},
    };
    for (const Case& c : cases) {
        g_heard.clear();
        c.set();
        EXPECT_EQ(g_heard, c.heard) << c.what;
    }
    EXPECT_FLOAT_EQ(slider->value, 0.75f);
    // The value 0.75 on a range now running from 0.5 to 1 sits at 0.25 / 0.5, which is 0.5.
    slider->minValue = 0.5f;
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_EQ(dropdown->captionText->text, "Low");
}

TEST_F(UI, SceneDataAndCopiesSetAControlQuietlyAndACopyRaisesItsOwnEvent) {
    auto* slider = Control<Slider>("Sfx");
    slider->onValueChanged.bindings.push_back(Bind("Volume", {}, true));
    const FieldInfo* field = slider->Type().FindField("value");
    // The raw write below treats the field's memory as a plain float, so a field of another kind
    // has to end the test here.
    ASSERT_EQ(field->type->kind, FieldKind::Float);
    *static_cast<float*>(field->Address(*slider)) = 0.5f;  // as the scene loader writes it
    EXPECT_FLOAT_EQ(slider->value, 0.5f);

    auto* copy = GameObject::Instantiate(*slider->gameObject)->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(copy->value, 0.5f);
    EXPECT_TRUE(g_heard.empty());
    // Widens the range first, as 1.5 would be cut to the default maximum of 1.
    copy->maxValue = 2;
    copy->value = 1.5f;
    EXPECT_FLOAT_EQ(copy->value, 1.5f);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_EQ(g_heard, std::vector<std::string>{"volume 1.50"});
}

TEST_F(UI, ASlidersFillShowsWhereTheValueSitsAfterEveryAssignment) {
    auto* slider = Control<Slider>("Health");
    auto* fill = Control<Image>("HealthFill");
    slider->fillImage = fill;
    slider->maxValue = 100;
    slider->value = 100;
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    slider->value = 25;
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    slider->maxValue = 50;  // the ends move, the value stays: the next assignment catches up
    // Assigns the value the slider already holds. That raises no change event, yet the fill is
    // worked out anew as 25 / 50.
    slider->value = 25;
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    slider->value = -10;
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
}

TEST_F(UI, DropdownShowsTheChosenEntry) {
    auto* dropdown = Control<Dropdown>("Resolution");
    dropdown->captionText = Control<Text>("Caption");
    // Adding entries refreshes the caption by itself, unlike the quiet assignment further down.
    dropdown->AddOptions({"1280 x 720 @ 60Hz", "1920 x 1080 @ 60Hz"});
    EXPECT_EQ(dropdown->captionText->text, "1280 x 720 @ 60Hz");
    dropdown->value.SetWithoutNotify(1);
    EXPECT_EQ(dropdown->captionText->text, "1280 x 720 @ 60Hz");  // shown only once refreshed
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText->text, "1920 x 1080 @ 60Hz");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_EQ(dropdown->captionText->text, "");
}

TEST_F(UI, ClickCallsTheBindingsInOrderWithTheirConstantsAndSelectsTheButton) {
    auto* button = Control<Button>("Continue");
    button->onClick.bindings = {Bind("Say", std::string("first")), Bind("Pick", 4), Bind("Go"), Bind("Say", std::string("last"))};
    Click(*button);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"say first", "pick 4", "go", "say last"}));
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), button->gameObject);
}

TEST_F(UI, AButtonThatCannotBeUsedIgnoresClicks) {
    struct Case {
        const char* what;
        std::function<void(Button&)> block;
    } cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"switched off", [](Button& b) { b.enabled = false; }},
        {"hidden", [](Button& b) { b.gameObject->SetActive(false); }},
        {"canvas off", [&](Button&) { canvas->GetComponent<Canvas>()->enabled = false; }},
    };
    for (const Case& c : cases) {
        // The last row switches the shared canvas off, so each round starts with it on and leaves
        // the row's own change as the one reason for the block.
        canvas->GetComponent<Canvas>()->enabled = true;
        auto* button = Control<Button>(c.what);
        button->onClick.bindings = {Bind("Go")};
        EventSystem::SetSelectedGameObject(nullptr);
        c.block(*button);
        g_heard.clear();
        Click(*button);
        EXPECT_TRUE(g_heard.empty()) << c.what;
        EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << c.what;
    }
}

TEST_F(UI, PointerEnterAndExitReachTheObjectsActiveComponents) {
    GameObject* entry = GameObject::Create("Entry");
    entry->AddComponent<UIProbe>();
    // One object holds an enabled and a disabled probe, and its child a third. A single line per
    // event shows that neither the disabled one nor the child was told.
    entry->AddComponent<UIProbe>()->enabled = false;
    GameObject* child = GameObject::Create("Child");
    child->transform->SetParent(entry->transform);
    child->AddComponent<UIProbe>();

    EventSystem::PointerEnter(*entry);
    EventSystem::PointerExit(*entry);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Entry enter", "Entry exit"}));

    g_heard.clear();
    entry->SetActive(false);
    EventSystem::PointerEnter(*entry);
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(UI, SelectionIsForgottenWhenTheObjectGoesAndWhenANewEngineStarts) {
    auto* button = Control<Button>("Play");
    Click(*button);
    DestroyImmediate(button->gameObject);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

    Click(*Control<Button>("Quit"));
    // The fixture's engine is still alive here, so it is the start of another engine that clears
    // the selection, not the end of the old one.
    Engine next;
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(UI, ImageFillStaysBetweenZeroAndOne) {
    auto* image = Control<Image>("SkipRing");
    for (auto [set, read] : {std::pair{0.4f, 0.4f}, {1.2f, 1.0f}, {-0.5f, 0.0f}}) {
        image->fillAmount = set;
        EXPECT_FLOAT_EQ(image->fillAmount, read) << set;
    }
}

TEST_F(UI, LayoutResolvesThroughTheParentRectangles) {
    auto* panel = canvas->AddComponent<UIRect>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->size = {-200, -100};  // stretched, 100 px in from each side, 50 from top and bottom
    auto* bar = Control<UIRect>("Bar");
    bar->anchorMin = bar->anchorMax = {0.5f, 0};
    bar->pivot = {0.5f, 0};
    bar->position = {0, 10};
    bar->size = {400, 20};
    // The size is added to the span between the anchors: 1920 - 200 is 1720 and 1080 - 100 is 980.
    // Centring splits the difference into 100 at the left and 50 at the bottom.
    ScreenRect p = panel->Resolve({1920, 1080});
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 50);
    EXPECT_FLOAT_EQ(p.width, 1720);
    EXPECT_FLOAT_EQ(p.height, 980);
    // The anchor is the middle of the panel's lower edge, at x 100 + 1720 / 2 = 960 and y 50. The
    // position lifts the bar to 60, and the pivot shifts it left by half of 400, to 760. It covers
    // y 60 to 80, which takes in 70 and leaves out 50.
    ScreenRect b = bar->Resolve({1920, 1080});
    EXPECT_FLOAT_EQ(b.x, 760);
    EXPECT_FLOAT_EQ(b.y, 60);
    EXPECT_FLOAT_EQ(b.width, 400);
    EXPECT_TRUE(b.Contains({960, 70}));
    EXPECT_FALSE(b.Contains({960, 50}));
}

}  // namespace
