// The game's own scenes from content/, drawn through the offscreen driver at the size their
// layouts are made for, and checked against what each scene says it shows: the sky or fog
// colour where nothing stands, every text that shows lies on the screen and leaves ink on its
// rectangle, every button has a face one can see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrontendFixture.h"
#include "apps/play/WorldView.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/present/Button.h"

namespace play_test {
namespace {

using namespace engine;

class ContentScreenshot : public ::testing::TestWithParam<const char*>, public FrontendFixture {
protected:
    static constexpr int W = 1280, H = 720;
    void SetUp() override {
        // The game reads its settings from the user's data folder: give it an empty one.
        auto data = std::filesystem::temp_directory_path() / "play_content_screenshot";
        std::filesystem::create_directories(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        engine.buildList = BuildListFile::Read(GAME_CONTENT);
        engine.SetSceneSource(std::make_unique<JsonSceneSource>(GAME_CONTENT));
        Open(false, W, H);
        std::string error;
        int index = engine.buildList.IndexOf(GetParam());
        ASSERT_GE(index, 0) << GetParam() << " is not in the build list";
        ASSERT_TRUE(engine.LoadFirstScene(index, &error)) << error;
    }
};

INSTANTIATE_TEST_SUITE_P(Scenes, ContentScreenshot, ::testing::Values("startup", "main_menu", "arrival"));

TEST_P(ContentScreenshot, ShowsWhatTheSceneHolds) {
    Frames(3);
    Rgb sky = Rgb::Of(play::WorldView::Gather(engine, {W, H}).clearColor);
    EXPECT_LE(At(2, H - 3).DistanceTo(sky), 3) << "the sky in the top corner: " << At(2, H - 3);

    int texts = 0;
    for (const play::UiElement& e : frontend->ui().elements()) {
        const std::string& name = e.object->name;
        const ScreenRect& r = e.rect;
        if (e.text && !e.text->text.empty() && e.text->color.a > 0.5f) {
            ++texts;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= W && r.y + r.height <= H) << name << " runs off the screen";
            int x = std::max(0, int(r.x)), y = std::max(0, int(r.y));
            int w = std::min(W, int(r.x + r.width)) - x, h = std::min(H, int(r.y + r.height)) - y;
            EXPECT_GT(CountUnlike(picture.Commonest(x, y, w, h), x, y, w, h), 15) << name << " \"" << e.text->text << "\"";
        }
        if (dynamic_cast<Button*>(e.selectable) && e.image) {
            EXPECT_GT(e.image->color.a, 0.3f) << "the button " << name << " can be seen";
        }
    }
    if (std::string(GetParam()) != "arrival") {
        EXPECT_GT(texts, 0);
    }
}

}  // namespace
}  // namespace play_test
