// The places a new player meets first, started as the game starts them and drawn at 1280 x 720
// through the offscreen driver. Each picture is kept under the build tree (screenshots/) for a
// person to look at, and sampled where the place says what must show: the sea behind the player
// on the arrival, the path down the jungle, the road in its cutscene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "FrontendFixture.h"
#include "StartScene.h"
#include "TempPath.h"
#include "apps/play/PngWriter.h"
#include "apps/play/TouchButtons.h"
#include "engine/present/UiScene.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"

namespace play_test {
namespace {

using namespace engine;

constexpr int W = 1280, H = 720;

// The average colour of a rectangle (lower left corner, size) of the picture.
Rgb Mean(const Picture& p, int x, int y, int w, int h) {
    long r = 0, g = 0, b = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            Rgb c = p.At(i, j);
            r += c.r, g += c.g, b += c.b;
        }
    const long n = static_cast<long>(w) * h;
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}
bool Bluish(Rgb c) { return c.b > c.r + 15; }
bool Sandy(Rgb c) { return c.r > c.b + 25 && c.g > c.b + 10; }
bool Green(Rgb c) { return c.g > c.r + 8 && c.g > c.b + 8; }
bool Brown(Rgb c) { return c.r >= c.g && c.r > c.b + 25; }
int Brightness(Rgb c) { return c.r + c.g + c.b; }

struct Place {
    const char* name;   // the picture's file name
    const char* scene;
    int frames;         // frames before the picture
    int turnPixels;     // mouse motion to the right before the picture, in pixels
    std::function<void(const Picture&)> check;
    friend std::ostream& operator<<(std::ostream& out, const Place& p) { return out << p.name; }
};

class PlaceScreenshot : public ::testing::TestWithParam<Place>, public FrontendFixture {
protected:
    void SetUp() override {
        OpenGame(std::string("place_screenshot_") + GetParam().name, GetParam().scene, W, H);
    }
};

const Place kPlaces[] = {
    {"first_screen", "startup", 3, 0,
     [](const Picture& p) {
         // The first-launch panel stands in the middle of the night sea.
         EXPECT_FALSE(Bluish(Mean(p, W / 2 - 40, H / 2 - 20, 80, 40))) << Mean(p, W / 2 - 40, H / 2 - 20, 80, 40);
     }},
    {"main_menu", "main_menu", 10, 0,
     [](const Picture& p) { EXPECT_TRUE(Bluish(Mean(p, 0, 0, W / 5, H / 6))) << "the sea " << Mean(p, 0, 0, W / 5, H / 6); }},
    {"arrival", "arrival", 30, 0,
     [](const Picture& p) { EXPECT_TRUE(Sandy(Mean(p, W / 2 - 100, 0, 200, 60))) << "the sand " << Mean(p, W / 2 - 100, 0, 200, 60); }},
    // 900 pixels turn the view 180 degrees: the sea lies behind the player, beyond the sand.
    {"arrival_behind", "arrival", 30, 900,
     [](const Picture& p) {
         EXPECT_TRUE(Bluish(Mean(p, W / 2 - 200, H / 2 - 40, 400, 30))) << "the sea " << Mean(p, W / 2 - 200, H / 2 - 40, 400, 30);
         EXPECT_TRUE(Sandy(Mean(p, W / 2 - 100, 0, 200, 40))) << "the sand underfoot " << Mean(p, W / 2 - 100, 0, 200, 40);
     }},
    {"jungle_path", "jungle_path", 30, 0,
     [](const Picture& p) {
         EXPECT_TRUE(Brown(Mean(p, W / 2 - 40, 0, 80, 40))) << "the path " << Mean(p, W / 2 - 40, 0, 80, 40);
         EXPECT_TRUE(Green(Mean(p, W / 2 - 330, 0, 60, 40))) << "the ground beside it " << Mean(p, W / 2 - 330, 0, 60, 40);
     }},
    {"road_cutscene", "road_cutscene", 30, 0,
     [](const Picture& p) {
         // Up the middle of the picture: the green verge underfoot, then the dark road across it
         // with its light centre line, under the dusk sky.
         const Rgb verge = Mean(p, W / 2 - 50, 0, 100, 20), sky = Mean(p, W / 2 - 50, H - 20, 100, 20);
         EXPECT_TRUE(Green(verge)) << "the verge " << verge;
         int road = 0, line = 0;
         for (int y = 0; y < H / 2; ++y) {
             Rgb c = p.At(W / 2 + 200, y);
             road += !Green(c) && Brightness(c) < Brightness(sky) - 100;
             line += c.r > c.b + 30 && Brightness(c) > Brightness(verge) + 40;
         }
         EXPECT_GT(road, 20) << "rows of road";
         EXPECT_GT(line, 0) << "rows of centre line";
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, PlaceScreenshot, ::testing::ValuesIn(kPlaces), [](const auto& info) { return std::string(info.param.name); });

TEST_P(PlaceScreenshot, ShowsWhatThePlaceIsAbout) {
    const Place& place = GetParam();
    Frames(place.frames);
    if (place.turnPixels) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = W / 2, e.motion.y = H / 2;
        e.motion.xrel = place.turnPixels;
        Push(e);
        Frames(3);
    }
    const std::filesystem::path dir = SCREENSHOTS;
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(play::PngWriter::Write((dir / (std::string(place.name) + ".png")).string(), picture.width, picture.height, picture.rgb, error)) << error;
    place.check(picture);
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

// The game on a phone-sized window: 640 x 360.
class SmallScreen : public ::testing::Test, public FrontendFixture {
protected:
    static constexpr int SW = 640, SH = 360;
    void Start(const char* scene) {
        OpenGame(std::string("small_screen_") + scene, scene, SW, SH);
    }
    // Rows of the rectangle that carry a light text's ink: pixels much brighter than its commonest
    // colour (the face under the label; the text's dark rim does not count).
    int InkRows(const ScreenRect& r) const {
        const int x = std::max(0, int(r.x)), y = std::max(0, int(r.y));
        const int w = std::min(SW, int(r.x + r.width)) - x, h = std::min(SH, int(r.y + r.height)) - y;
        const Rgb face = picture.Commonest(x, y, w, h);
        int rows = 0;
        for (int j = y; j < y + h; ++j) {
            bool ink = false;
            for (int i = x; i < x + w && !ink; ++i) ink = Brightness(picture.At(i, j)) > Brightness(face) + 240;
            rows += ink;
        }
        return rows;
    }
};

// Every label of the main menu stands at least 7 pixel rows tall (a capital of a 13-pixel font),
// a size one can read.
TEST_F(SmallScreen, MenuLabelsStayLegible) {
    Start("main_menu");
    Frames(10);
    int labels = 0;
    for (const engine::UiElement& e : frontend->ui().elements())
        if (e.text && !e.text->text.empty() && e.parent >= 0 && frontend->ui().elements()[e.parent].selectable) {
            ++labels;
            EXPECT_GE(InkRows(e.rect), 7) << e.object->name << " \"" << e.text->text << "\"";
        }
    EXPECT_GE(labels, 5);
}

// The skip indicator of a level keeps clear of the on-screen buttons that walking shows.
TEST_F(SmallScreen, TheSkipIndicatorIsNotCrossedByATouchButton) {
    Start("arrival");
    Frames(2);
    SDL_Event escape{};  // held, the indicator shows
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(escape);
    Frames(3);
    play::TouchButtons buttons(engine.feed);
    for (auto [w, h] : {std::pair{SW, SH}, {1280, 720}, {1920, 1080}, {2400, 1080}}) {
        const engine::UiScene ui = engine::UiScene::Gather(engine, {float(w), float(h)});
        buttons.Layout(w, h);
        const auto skip = std::find_if(ui.elements().begin(), ui.elements().end(), [](const auto& e) { return e.object->name == "SkipUI"; });
        ASSERT_NE(skip, ui.elements().end());
        for (const auto& b : buttons.buttons()) {
            const bool apart = skip->rect.x + skip->rect.width + 48 <= b.rect.x || b.rect.x + b.rect.width <= skip->rect.x ||
                               skip->rect.y >= b.rect.y + b.rect.height || b.rect.y >= skip->rect.y + skip->rect.height;
            EXPECT_TRUE(apart) << b.name << " at " << w << "x" << h;
        }
    }
}

}  // namespace
}  // namespace play_test
