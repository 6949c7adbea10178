// The game's own scenes from content/, drawn through the offscreen driver at the size their
// layouts are made for, and checked against what each scene says it shows: the sky or fog
// colour where nothing stands, every text that shows lies on the screen and leaves ink on its
// rectangle, every button has a face one can see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempPath.h"
#include "FrontendFixture.h"
#include "apps/play/WorldView.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/present/Button.h"

namespace play_test {
namespace {

using namespace engine;

struct Page {
    const char* scene;
    const char* click;  // a button clicked once the scene shows, or null
    friend std::ostream& operator<<(std::ostream& out, const Page& p) { return out << p.scene << " " << (p.click ? p.click : ""); }
};

// The content is laid out for the engine's default screen, 1920 x 1080.
class ContentScreenshot : public ::testing::TestWithParam<Page>, public FrontendFixture {
protected:
    static constexpr int W = 1920, H = 1080;
    void SetUp() override {
        // The game reads its settings from the user's data folder: give it an empty one.
        auto data = play_test::TempPath("play_content_screenshot");
        std::filesystem::create_directories(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        engine.buildList = BuildListFile::Read(GAME_CONTENT);
        engine.SetSceneSource(std::make_unique<JsonSceneSource>(GAME_CONTENT));
        Open(false, W, H);
        std::string error;
        int index = engine.buildList.IndexOf(GetParam().scene);
        ASSERT_GE(index, 0) << GetParam().scene << " is not in the build list";
        ASSERT_TRUE(engine.LoadFirstScene(index, &error)) << error;
    }
};

INSTANTIATE_TEST_SUITE_P(Scenes, ContentScreenshot,
                         ::testing::Values(Page{"startup", nullptr}, Page{"main_menu", nullptr},
                                           Page{"main_menu", "OptionsButton"}, Page{"arrival", nullptr},
                                           Page{"coconut_beach", nullptr}, Page{"seal_shore", nullptr},
                                           Page{"death", nullptr}, Page{"boss_arena", nullptr},
                                           Page{"boss_defeat", nullptr}, Page{"food_menu", nullptr},
                                           Page{"Home", nullptr}),
                         [](const auto& info) {
                             return std::string(info.param.scene) + (info.param.click ? std::string("_") + info.param.click : "");
                         });

bool Chinese(const std::string& text) {
    // A lead byte of E4..E9 starts a character of the common CJK block in UTF-8.
    return std::any_of(text.begin(), text.end(), [](char c) { auto b = static_cast<unsigned char>(c); return b >= 0xE4 && b <= 0xE9; });
}

TEST_P(ContentScreenshot, ShowsWhatTheSceneHolds) {
    Frames(2);
    if (const char* click = GetParam().click) {
        GameObject* button = GameObject::Find(click);
        ASSERT_TRUE(button && button->GetComponent<Button>()) << click;
        button->GetComponent<Button>()->Click();
    }
    Frames(2);
    // The sky shows in the top corner unless a page covers it.
    Vector2 corner(2.5f, H - 2.5f);
    bool covered = std::any_of(frontend->ui().elements().begin(), frontend->ui().elements().end(), [&](const auto& e) {
        return e.image && e.image->color.a > 0 && e.rect.Contains(corner);
    });
    const play::WorldView world = play::WorldView::Gather(engine, {W, H});
    Rgb sky = Rgb::Of(world.hasCamera ? world.SkyAlong(world.RayThrough(corner, {W, H})) : world.clearColor);
    if (!covered) {
        Rgb seen = At(2, H - 3);
        if (world.vignette > 0) {  // the screen darkens towards its corners
            EXPECT_TRUE(seen.r <= sky.r + 2 && seen.g <= sky.g + 2 && seen.b <= sky.b + 2) << "the sky in the top corner: " << seen;
        } else {
            EXPECT_LE(seen.DistanceTo(sky), 3) << "the sky in the top corner: " << seen;
        }
    }

    int texts = 0, chinese = 0;
    for (const engine::UiElement& e : frontend->ui().elements()) {
        const std::string& name = e.object->name;
        const ScreenRect& r = e.rect;
        if (e.text && !e.text->text.empty() && e.text->color.a > 0.5f) {
            ++texts;
            chinese += Chinese(e.text->text);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= W && r.y + r.height <= H) << name << " runs off the screen";
            int x = std::max(0, int(r.x)), y = std::max(0, int(r.y));
            int w = std::min(W, int(r.x + r.width)) - x, h = std::min(H, int(r.y + r.height)) - y;
            EXPECT_GT(CountUnlike(picture.Commonest(x, y, w, h), x, y, w, h), 15) << name << " \"" << e.text->text << "\"";
        }
        if (dynamic_cast<Button*>(e.selectable) && e.image) {
            EXPECT_GT(e.image->color.a, 0.3f) << "the button " << name << " can be seen";
        }
    }
    std::string scene = GetParam().scene;
    if (scene != "arrival") {
        EXPECT_GT(texts, 0);
    }
    if (scene == "Home") {
        EXPECT_GT(chinese, 0) << "the host's home screen is in Chinese";
    }
}

}  // namespace
}  // namespace play_test
