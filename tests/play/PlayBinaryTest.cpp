// The `play` program itself, as the scripts and a player run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "TempPath.h"
#include "StoredPng.h"
#include "support/Shell.h"

namespace {

using Outcome = testing_support::Shelled;
using testing_support::Shell;

// Through the offscreen driver, without the leak check for the reason NoLeakCheck.cpp gives, and
// with a settings store of its own. `errors` "2>&1" takes the diagnostics into the output.
Outcome Play(const std::string& arguments, const std::string& environment = "SDL_VIDEODRIVER=offscreen",
             const std::string& errors = "2>&1") {
    std::string store = play_test::TempPath("play_test_store").string();
    return Shell("env " + environment + " XDG_DATA_HOME=" + store + " ASAN_OPTIONS=detect_leaks=0 " PLAY_BINARY " " +
                 arguments + " " + errors);
}

using play_test::Rgb;

play_test::StoredPng Shot(const std::string& arguments) {
    std::string shot = play_test::TempPath("play_test_shot.png").string();
    std::filesystem::remove(shot);
    Outcome r = Play(arguments + " --windowed 640x360 --screenshot " + shot + " --after-frames 3");
    EXPECT_EQ(r.code, 0) << r.output;
    auto png = play_test::StoredPng::Read(shot);
    std::filesystem::remove(shot);
    EXPECT_EQ(png.error, "");
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 360);
    if (png.width != 640 || png.height != 360) png.rgb.assign(640 * 360 * 3, 0);
    return png;
}

// The scenes of the test content as JSON, drawn at 640 x 360 (their canvases scale from
// 1280 x 720): the home screen's backdrop, button and Chinese title; the level's fog for a sky,
// its fogged, lit crate, and its Chinese objective where the text element is.
TEST(PlayBinary, ScreenshotsOfContentScenes) {
    auto home = Shot("--content " PLAY_CONTENT " --start Home --no-touch-buttons");
    Rgb backdrop{20, 26, 41};
    EXPECT_LE(home.At(10, 349).DistanceTo(backdrop), 1);
    EXPECT_LE(home.At(250, 159).DistanceTo({242, 204, 77}), 2) << "the start button";
    EXPECT_GT(home.CountUnlike({242, 204, 77}, 230, 140, 180, 40), 150) << "its label";
    EXPECT_GT(home.CountUnlike(backdrop, 270, 260, 100, 60), 200) << "the title";
    EXPECT_EQ(home.CountUnlike(backdrop, 0, 325, 640, 35), 0) << "nothing above the title";

    auto level = Shot("--content " PLAY_CONTENT " --start 1 --no-touch-buttons");
    EXPECT_LE(level.At(600, 239).DistanceTo({77, 140, 166}), 2) << "the fog colour";
    // Lit full on (1.35 of its colour), then 4 away in fog of density 0.05.
    EXPECT_LE(level.At(320, 179).DistanceTo({239, 82, 86}), 3);
    EXPECT_GT(level.CountUnlike({77, 140, 166}, 20, 300, 240, 40), 300) << "the objective";
    for (int x = 0; x < 640; x += 7)
        for (int y = 0; y < 360; y += 7) ASSERT_GT(level.At(x, y).DistanceTo({255, 0, 255}), 60) << "not the inactive ghost";

    auto demo = Shot("--demo");
    EXPECT_EQ(demo.At(600, 299), (Rgb{158, 184, 204})) << "the demo's fog colour";
}

// The same script clicks through the home screen in the window and in the runner, and both
// print the same events to the byte.
TEST(PlayBinary, ScriptedRunMatchesTheRunner) {
    const std::string script = "--content " PLAY_CONTENT " --script " PLAY_CONTENT "/home.script";
    Outcome played = Play(script + " --windowed 640x360", "SDL_VIDEODRIVER=offscreen", "2>/dev/null");
    ASSERT_EQ(played.code, 0) << played.output;
    EXPECT_NE(played.output.find(R"("event":"scene","index":1,"name":"1")"), std::string::npos) << played.output;
    std::string store = play_test::TempPath("play_test_store").string();
    Outcome ran = Shell("env XDG_DATA_HOME=" + store + " " RUN_BINARY " " + script + " 2>/dev/null");
    ASSERT_EQ(ran.code, 0) << ran.output;
    EXPECT_EQ(played.output, ran.output);

    std::string failing = play_test::TempPath("play_failing.script").string();
    std::ofstream(failing) << "expect Title Text.text == something else\n";
    Outcome failed = Play("--content " PLAY_CONTENT " --script " + failing);
    EXPECT_EQ(failed.code, 1) << failed.output;
    EXPECT_NE(failed.output.find("expectation failed"), std::string::npos) << failed.output;
    std::filesystem::remove(failing);
}

// The game's own start: the same script clicks through the start-up prompt and the main menu in
// the window and in the runner, reaching the first level, and both print the same bytes. Each
// runs in a folder of its own, where the game keeps its save and settings.
TEST(PlayBinary, NewGameThroughTheMenusMatchesTheRunner) {
    auto folder = [](const char* name) {
        auto dir = play_test::TempPath(name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir.string();
    };
    const std::string args = " --content " GAME_CONTENT " --script " SCENARIOS "/new_game.script";
    std::string windowDir = folder("play_new_game"), headlessDir = folder("run_new_game");
    Outcome played = Shell("cd " + windowDir + " && env SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + windowDir +
                           " ASAN_OPTIONS=detect_leaks=0 " PLAY_BINARY " --windowed 320x180" + args + " 2>/dev/null");
    Outcome ran = Shell("cd " + headlessDir + " && env XDG_DATA_HOME=" + headlessDir + " " RUN_BINARY + args + " 2>/dev/null");
    ASSERT_EQ(played.code, 0) << played.output;
    ASSERT_EQ(ran.code, 0) << ran.output;
    EXPECT_NE(played.output.find(R"("event":"scene","index":3,"name":"arrival")"), std::string::npos) << played.output;
    EXPECT_EQ(played.output, ran.output);
    std::filesystem::remove_all(windowDir);
    std::filesystem::remove_all(headlessDir);
}

TEST(PlayBinary, BadCommandLinesAreRefused) {
    struct Case {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--demo --start nowhere --after-frames 1", "--start nowhere: the build list has no scene \"nowhere\""},
        {"--demo --screenshot x.png", "--screenshot needs --after-frames"},
        {"--demo --windowed big", "--windowed wants WIDTHxHEIGHT"},
        {"--demo --after-frames 0", "--after-frames wants"},
        {"--bogus", "unknown option '--bogus'"},
        {"--demo --font /nonexistent.ttf --after-frames 1", "cannot open the font /nonexistent.ttf"},
    };
    for (const Case& c : cases) {
        Outcome r = Play(c.arguments);
        EXPECT_NE(r.code, 0) << c.arguments;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << "\n" << r.output;
    }
}

// Without a display SDL would open an invisible window; play says so instead of running unseen.
TEST(PlayBinary, SaysSoWithoutADisplay) {
    Outcome r = Play("--demo", "-u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=");
    EXPECT_EQ(r.code, 3) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
}

}  // namespace
