// The `play` program itself, as the scripts and a player run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "StoredPng.h"

namespace {

struct Outcome {
    int code = -1;
    std::string output;
};

// Through the offscreen driver, and without the leak check for the reason NoLeakCheck.cpp gives.
Outcome Play(const std::string& arguments, const std::string& environment = "SDL_VIDEODRIVER=offscreen") {
    Outcome r;
    std::string command = "env " + environment + " ASAN_OPTIONS=detect_leaks=0 " PLAY_BINARY " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    int status = pipe ? pclose(pipe) : -1;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A screenshot of the demo at a given size: fog colour in the sky above the scene, the lit red
// crate where the demo puts it.
TEST(PlayBinary, ScreenshotOfTheDemo) {
    std::string shot = (std::filesystem::temp_directory_path() / "play_demo_shot.png").string();
    std::filesystem::remove(shot);
    Outcome r = Play("--demo --windowed 640x360 --screenshot " + shot + " --after-frames 3");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("OpenGL"), std::string::npos) << r.output;
    auto png = play_test::StoredPng::Read(shot);
    ASSERT_EQ(png.error, "");
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 360);
    auto at = [&](int x, int yFromTop) {
        const uint8_t* p = &png.rgb[(size_t(yFromTop) * 640 + size_t(x)) * 3];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(600, 60), (std::array<int, 3>{158, 184, 204})) << "the demo's fog colour";
    auto crate = at(190, 200);
    EXPECT_GT(crate[0], 2 * crate[1]) << "the red crate";
    std::filesystem::remove(shot);
}

TEST(PlayBinary, BadCommandLinesAreRefused) {
    struct Case {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--demo --start nowhere --after-frames 1", "--start nowhere: no such scene"},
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
