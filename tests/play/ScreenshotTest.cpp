// Pictures drawn through the offscreen driver, checked at a few pixels and regions whose colour
// follows from the scene: the sky or fog, lit and unlit faces, text, images and controls.
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "engine/present/Button.h"
#include "engine/present/Canvas.h"
#include "engine/present/Image.h"
#include "engine/present/RenderSettings.h"
#include "engine/present/Text.h"
#include "engine/present/UIRect.h"

namespace play_test {
namespace {

using namespace engine;
using play::WorldView;

constexpr Color kRed{0.5f, 0.2f, 0.2f, 1};

// Both drawing paths must give the same picture: the 3.3 core one and the 2.1 fallback.
class Screenshot : public ::testing::TestWithParam<bool>, public FrontendFixture {
protected:
    void SetUp() override {
        Open(GetParam());
        ASSERT_EQ(frontend->window().core(), !GetParam()) << frontend->window().Describe();
    }
    // A 2 x 2 x 2 cube straight ahead, its near face 4 from the camera.
    Renderer* CubeAhead() {
        MainCamera({0, 0, -5}, {0, 0, 0});
        return Shape("cube", {0, 0, 0}, Vector3(2), kRed);
    }
    static Rgb Lit(const Color& c, float light) {
        return Rgb::Of({c.r * light, c.g * light, c.b * light, 1});
    }
    Canvas* MakeCanvas() {
        GameObject* o = GameObject::Create("Canvas");
        auto* canvas = o->AddComponent<Canvas>();
        auto* r = o->AddComponent<UIRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->size = {0, 0};
        return canvas;
    }
    GameObject* UiElement(const char* name, float x, float y, float w, float h) {
        GameObject* o = GameObject::Create(name);
        o->transform->SetParent(GameObject::Find("Canvas")->transform, false);
        auto* r = o->AddComponent<UIRect>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->position = {x, y};
        r->size = {w, h};
        return o;
    }
};

INSTANTIATE_TEST_SUITE_P(GlPaths, Screenshot, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gl21" : "Gl33Core"; });

TEST_P(Screenshot, SkyAndLitCube) {
    CubeAhead();
    Light* sun = Sun({0, 0, 1});  // shining the way the camera looks: full on the near face
    Frames();
    EXPECT_LE(At(5, 5).DistanceTo(Rgb::Of(WorldView::Sky())), 2) << At(5, 5);
    EXPECT_LE(At(160, 120).DistanceTo(Lit(kRed, WorldView::kLitAmbient + 1)), 3) << At(160, 120);

    sun->transform->SetRotation(math::LookRotation({0, 0, -1}));  // from behind the cube
    Frames();
    EXPECT_LE(At(160, 120).DistanceTo(Lit(kRed, WorldView::kLitAmbient)), 3) << At(160, 120);

    sun->color = {0, 0, 1, 1};
    sun->transform->SetRotation(math::LookRotation({0, 0, 1}));
    Frames();
    Rgb blueLit = At(160, 120);
    EXPECT_LE(blueLit.DistanceTo(Rgb::Of({kRed.r * 0.35f, kRed.g * 0.35f, kRed.b * 1.35f, 1})), 3)
        << "the light's colour tints the face: " << blueLit;
}

TEST_P(Screenshot, FogTakesTheSkyAndFadesTheCube) {
    CubeAhead();
    Sun({0, 0, 1});
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.3f, 0.6f, 0.3f, 1};
    RenderSettings::fogDensity = 0.2f;
    Frames();
    EXPECT_LE(At(5, 5).DistanceTo(Rgb::Of(RenderSettings::fogColor)), 2) << At(5, 5);
    float f = std::exp(-0.2f * 4);  // the near face is 4 away at the centre
    Color lit{kRed.r * 1.35f, kRed.g * 1.35f, kRed.b * 1.35f, 1};
    Color seen = Color::Lerp(RenderSettings::fogColor, lit, f);
    EXPECT_LE(At(160, 120).DistanceTo(Rgb::Of(seen)), 3) << At(160, 120);
}

TEST_P(Screenshot, HiddenThingsAreNotDrawn) {
    CubeAhead();
    Color magenta{1, 0, 1, 1};
    Shape("cube", {0, 0, -3}, Vector3(0.5f), magenta)->gameObject->SetActive(false);
    Shape("sphere", {0, 0, -3}, Vector3(0.5f), magenta)->enabled = false;
    Frames();
    EXPECT_LE(At(160, 120).DistanceTo(Lit(kRed, 1)), 3) << "no light: plain colours";
    EXPECT_EQ(CountUnlike(Rgb::Of(magenta), 0, 0, kWidth, kHeight, 60), kWidth * kHeight);
}

TEST_P(Screenshot, FieldOfViewWidensThePicture) {
    GameObject* camera = MainCamera({0, 0, -10}, {0, 0, 0}, 30);
    Shape("sphere", {4.5f, 0, 0}, Vector3(1), kRed);
    Frames();
    EXPECT_EQ(CountUnlike(Rgb::Of(WorldView::Sky()), 0, 0, kWidth, kHeight), 0) << "out of a narrow view";
    camera->GetComponent<Camera>()->fieldOfView = 60;
    Frames();
    // Half the width at 10 away is tan(30°) * 10 * 4 / 3 = 7.7, so 4.5 right lands at 160 + 4.5 / 7.7 * 160.
    EXPECT_LE(At(253, 120).DistanceTo(Lit(kRed, 1)), 3) << At(253, 120);
    EXPECT_LE(At(67, 120).DistanceTo(Rgb::Of(WorldView::Sky())), 2) << "right is right, not mirrored";
}

// Chinese text shows as glyphs inside its rectangle and nowhere else; two different strings of
// the same length give different pictures, so these are real glyphs rather than boxes.
TEST_P(Screenshot, ChineseTextWhereItsElementIs) {
    MakeCanvas();
    auto* text = UiElement("Text", 20, 120, 280, 60)->AddComponent<Text>();
    text->text = "你好，世界";
    text->fontSize = 40;
    text->alignment = "MiddleCenter";
    text->color = {0.1f, 0.1f, 0.1f, 1};
    Rgb sky = Rgb::Of(WorldView::Sky());
    Frames();
    int inside = CountUnlike(sky, 20, 120, 280, 60);
    EXPECT_GT(inside, 600);
    EXPECT_EQ(CountUnlike(sky, 0, 0, kWidth, 115), 0);
    EXPECT_EQ(CountUnlike(sky, 0, 185, kWidth, kHeight - 185), 0);
    std::vector<uint8_t> first = picture.rgb;
    text->text = "海浪，沙滩";
    Frames();
    EXPECT_NE(picture.rgb, first);
    EXPECT_GT(CountUnlike(sky, 20, 120, 280, 60), 600);
    text->enabled = false;
    Frames();
    EXPECT_EQ(CountUnlike(sky, 0, 0, kWidth, kHeight), 0);
}

TEST_P(Screenshot, TextAlignsAndWrapsInItsRectangle) {
    MakeCanvas();
    auto* text = UiElement("Text", 40, 40, 240, 160)->AddComponent<Text>();
    text->text = "WWW";
    text->fontSize = 24;
    text->color = {0, 0, 0, 1};
    Rgb sky = Rgb::Of(WorldView::Sky());
    struct Case {
        const char* alignment;
        int x, y;  // a 80 x 50 corner of the rectangle that must hold ink
    } cases[] = {{"UpperLeft", 40, 150}, {"LowerRight", 200, 40}, {"MiddleCenter", 120, 95}};
    for (const Case& c : cases) {
        text->alignment = c.alignment;
        Frames();
        EXPECT_GT(CountUnlike(sky, c.x, c.y, 80, 50), 100) << c.alignment;
        EXPECT_EQ(CountUnlike(sky, 40, 40, 240, 160) - CountUnlike(sky, c.x, c.y, 80, 50), 0) << c.alignment;
    }
    text->alignment = "UpperLeft";
    text->text = "one two three four five six seven eight nine ten";
    Frames();
    EXPECT_EQ(CountUnlike(sky, 280, 0, 40, kHeight), 0) << "wrapped inside the width";
    EXPECT_GT(CountUnlike(sky, 40, 40, 240, 130), 50) << "down to the lower lines";
}

TEST_P(Screenshot, ImageFillsFromTheLeft) {
    MakeCanvas();
    auto* image = UiElement("Bar", 20, 20, 200, 40)->AddComponent<Image>();
    image->color = {1, 0.5f, 0, 1};
    image->fillAmount = 0.25f;
    Frames();
    EXPECT_LE(At(30, 40).DistanceTo({255, 128, 0}), 1);
    EXPECT_LE(At(60, 40).DistanceTo({255, 128, 0}), 1);
    EXPECT_LE(At(80, 40).DistanceTo(Rgb::Of(WorldView::Sky())), 2);
    image->color = {1, 1, 1, 0.5f};
    image->fillAmount = 1;
    Frames();
    Rgb sky = Rgb::Of(WorldView::Sky());
    EXPECT_LE(At(200, 40).DistanceTo({(255 + sky.r) / 2, (255 + sky.g) / 2, (255 + sky.b) / 2}), 2) << "blended";
}

// Through real window events: the button darkens under the pointer, more while pressed, clicks
// on release, and looks greyed and see-through once it cannot be used.
TEST_P(Screenshot, ButtonLooksFollowThePointer) {
    MakeCanvas();
    GameObject* o = UiElement("Button", 100, 100, 120, 40);
    o->AddComponent<Image>()->color = Color::White();
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&](const Argument&) { ++clicks; });

    Frames(2);
    Rgb normal = At(160, 120);
    MouseTo(160, 120);
    Frames(2);
    Rgb hovered = At(160, 120);
    MouseButton(160, 120, true);
    Frames();
    Rgb pressed = At(160, 120);
    MouseButton(160, 120, false);
    Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(normal.r, 255);
    EXPECT_LT(hovered.r, normal.r - 20);
    EXPECT_LT(pressed.r, hovered.r - 20);
    button->interactable = false;
    Frames();
    Rgb disabled = At(160, 120), sky = Rgb::Of(WorldView::Sky());
    EXPECT_LT(disabled.DistanceTo(sky), normal.DistanceTo(sky));
    MouseButton(160, 120, true);
    MouseButton(160, 120, false);
    Frames();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace play_test
