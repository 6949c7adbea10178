#include "engine/present/UiScene.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/present/Button.h"

namespace {

using namespace engine;


class UiSceneTest : public ::testing::Test, public ui_test::UiFixture {
protected:
    UiScene Gather() { return UiScene::Gather(engine, {kWidth, kHeight}); }
    std::vector<std::string> Names(const UiScene& ui) {
        std::vector<std::string> names;
        for (const auto& e : ui.elements()) names.push_back(e.object->name);
        return names;
    }
};

// Parents come before their children and siblings keep their order, so later ones lie on top;
// rectangles go through the parents' layouts.
TEST_F(UiSceneTest, DrawOrderAndRectangles) {
    GameObject* panel = ImageAt("panel", 10, 20, 200, 100)->gameObject;
    ImageAt("first", 5, 5, 50, 50, panel);
    GameObject* second = ImageAt("second", 30, 30, 50, 50, panel)->gameObject;
    ImageAt("inner", 1, 2, 10, 10, second);
    ImageAt("after", 0, 0, 10, 10);

    UiScene ui = Gather();
    EXPECT_EQ(Names(ui), (std::vector<std::string>{"Canvas", "panel", "first", "second", "inner", "after"}));
    const ScreenRect& inner = ui.elements()[4].rect;
    EXPECT_FLOAT_EQ(inner.x, 10 + 30 + 1);
    EXPECT_FLOAT_EQ(inner.y, 20 + 30 + 2);
    EXPECT_EQ(ui.elements()[4].parent, 3);

    EXPECT_EQ(ui.HitTest({60, 60}), 3) << "the later sibling lies on top";
    EXPECT_EQ(ui.HitTest({42, 53}), 4);
    EXPECT_EQ(ui.HitTest({300, 250}), -1) << "the canvas itself shows nothing and stops nothing";
}

// Outermost canvases come by sort order, a tie keeping scene order; what sorts last lies on
// top for the pointer too, and a graphic with raycastTarget off lets it through.
TEST_F(UiSceneTest, CanvasesDrawAndCatchBySortOrder) {
    ImageAt("base", 0, 0, 100, 100);
    auto makeCanvas = [&](const std::string& name, int order) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Canvas>()->sortOrder = order;
        auto* r = o->AddComponent<UIRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->size = {0, 0};
        return o;
    };
    GameObject* top = makeCanvas("top", 5);
    GameObject* under = makeCanvas("under", -1);
    GameObject* tie = makeCanvas("tie", 0);
    ImageAt("on top", 0, 0, 100, 100, top);
    ImageAt("underneath", 0, 0, 100, 100, under);
    ImageAt("tied", 0, 0, 100, 100, tie);

    UiScene ui = Gather();
    EXPECT_EQ(Names(ui), (std::vector<std::string>{"under", "underneath", "Canvas", "base", "tie", "tied", "top", "on top"}));
    EXPECT_EQ(ui.elements()[static_cast<size_t>(ui.HitTest({50, 50}))].object->name, "on top");
    GameObject::Find("on top")->GetComponent<Image>()->raycastTarget = false;
    ui = Gather();
    EXPECT_EQ(ui.elements()[static_cast<size_t>(ui.HitTest({50, 50}))].object->name, "tied");
    EXPECT_EQ(ui.elements()[7].parent, 6) << "parents are kept within a canvas's layer";
}

TEST_F(UiSceneTest, HiddenThingsAreLeftOut) {
    ImageAt("shown", 0, 0, 10, 10);
    ImageAt("inactive", 0, 0, 10, 10)->gameObject->SetActive(false);
    ImageAt("switched off", 0, 0, 10, 10)->enabled = false;
    GameObject* sub = Element("sub canvas", 0, 0, 100, 100);
    auto* subCanvas = sub->AddComponent<Canvas>();
    ImageAt("on the sub canvas", 0, 0, 10, 10, sub);

    UiScene ui = Gather();
    EXPECT_EQ(Names(ui), (std::vector<std::string>{"Canvas", "shown", "switched off", "sub canvas", "on the sub canvas"}));
    EXPECT_EQ(ui.elements()[2].image, nullptr) << "a switched-off image is laid out but not drawn";
    subCanvas->enabled = false;
    EXPECT_EQ(Names(Gather()), (std::vector<std::string>{"Canvas", "shown", "switched off"}));
    canvas->GetComponent<Canvas>()->enabled = false;
    EXPECT_TRUE(Gather().elements().empty());
}

TEST_F(UiSceneTest, AClickFindsTheControlAboveWhatWasHit) {
    GameObject* button = ImageAt("button", 10, 10, 100, 40)->gameObject;
    button->AddComponent<Button>();
    Element("label", 0, 0, 100, 40, button)->AddComponent<Text>()->text = "Go";
    UiScene ui = Gather();
    int hit = ui.HitTest({20, 20});
    EXPECT_EQ(ui.elements()[static_cast<size_t>(hit)].object->name, "label");
    EXPECT_EQ(ui.elements()[static_cast<size_t>(ui.ControlOf(hit))].object.Get(), button);
    EXPECT_EQ(ui.ControlOf(ui.IndexOf(canvas)), -1);
}

// A canvas laid out for 800 x 600 on the 400 x 300 screen: everything at half size, whether it
// matches the width, the height or between; a wider screen matched to the height keeps the
// height's scale.
TEST_F(UiSceneTest, CanvasScalesWithTheScreen) {
    auto* c = canvas->GetComponent<Canvas>();
    c->referenceResolution = {800, 600};
    GameObject* panel = ImageAt("panel", 100, 50, 200, 100)->gameObject;
    ImageAt("inner", 10, 10, 20, 20, panel);
    for (float match : {0.0f, 0.5f, 1.0f}) {
        c->matchWidthOrHeight = match;
        UiScene ui = Gather();
        const ScreenRect& inner = ui.elements()[2].rect;
        EXPECT_FLOAT_EQ(inner.x, 55) << match;
        EXPECT_FLOAT_EQ(inner.y, 30) << match;
        EXPECT_FLOAT_EQ(inner.width, 10) << match;
        EXPECT_FLOAT_EQ(ui.elements()[2].scale, 0.5f) << match;
    }
    c->referenceResolution = {400, 600};
    c->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(Gather().elements()[2].scale, 0.5f);
    c->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(Gather().elements()[2].scale, std::sqrt(0.5f), 1e-5f);
    c->referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(Gather().elements()[2].rect.x, 110) << "plain pixels";
}

// The walk carries each parent's rectangle down; every element must still lie where its own
// layout resolves it, also under a scaled canvas that starts below a plain layout.
TEST_F(UiSceneTest, RectanglesMatchEachLayoutResolvedOnItsOwn) {
    auto* c = canvas->GetComponent<Canvas>();
    c->referenceResolution = {800, 600};
    GameObject* panel = ImageAt("panel", 100, 50, 200, 100)->gameObject;
    GameObject* inner = ImageAt("inner", 10, 10, 20, 20, panel)->gameObject;
    inner->GetComponent<UIRect>()->anchorMax = {0.5f, 1};
    ImageAt("deep", 3, 4, 5, 6, inner);
    GameObject* plain = GameObject::Create("plain");
    auto* r = plain->AddComponent<UIRect>();
    r->anchorMin = {0.1f, 0.2f};
    r->anchorMax = {0.9f, 0.7f};
    GameObject* scaled = Element("scaled", 20, 30, 100, 80, plain);
    scaled->AddComponent<Canvas>()->referenceResolution = {200, 150};
    ImageAt("under scaled", 7, 8, 9, 10, scaled);

    UiScene ui = Gather();
    ASSERT_EQ(ui.elements().size(), 7u);
    for (const UiElement& e : ui.elements()) {
        const ScreenRect want = e.object->GetComponent<UIRect>()->Resolve({kWidth, kHeight});
        EXPECT_EQ(e.rect.x, want.x) << e.object->name;
        EXPECT_EQ(e.rect.y, want.y) << e.object->name;
        EXPECT_EQ(e.rect.width, want.width) << e.object->name;
        EXPECT_EQ(e.rect.height, want.height) << e.object->name;
        EXPECT_EQ(e.scale, e.object->GetComponent<UIRect>()->Scale({kWidth, kHeight})) << e.object->name;
    }
}

// What the pointer can reach is remembered between frames; a layout added to an object of the
// world, or an element moved under one, must show at once.
TEST_F(UiSceneTest, UiThatJoinsAWorldObjectShowsAtOnce) {
    GameObject* world = GameObject::Create("world");
    GameObject* child = GameObject::Create("child");
    child->transform->SetParent(world->transform, false);
    EXPECT_EQ(Names(Gather()), (std::vector<std::string>{"Canvas"}));
    auto* r = child->AddComponent<UIRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    child->AddComponent<Image>();
    EXPECT_EQ(Names(Gather()), (std::vector<std::string>{"Canvas", "child"}));
    GameObject* moved = ImageAt("moved", 0, 0, 10, 10)->gameObject;
    EXPECT_EQ(Names(Gather()), (std::vector<std::string>{"Canvas", "moved", "child"}));
    GameObject* other = GameObject::Create("other world");
    moved->transform->SetParent(other->transform, false);
    EXPECT_EQ(Names(Gather()), (std::vector<std::string>{"Canvas", "child", "moved"}));
    DestroyImmediate(world);
    EXPECT_EQ(Names(Gather()), (std::vector<std::string>{"Canvas", "moved"}));
}

}  // namespace
