#include <gtest/gtest.h>

#include "StartScene.h"

namespace {

// A build list like the game's: a scene named "1" lies at index 3, so a bare "1" could mean it or index 1.
TEST(StartScene, ResolvesNamesAndIndicesAndRefusesWhatCouldBeEither) {
    const engine::BuildList list{{{"startup", ""}, {"menu", ""}, {"fishing", ""}, {"1", ""}}};
    struct Case {
        const char* text;
        int index;           // -1: refused
        const char* reason;  // a part of the refusal
    };
    const Case cases[] = {
        {"fishing", 2, ""},
        {"2", 2, ""},
        {"0", 0, ""},
        {"3", 3, ""},  // index 3 is the scene named "1", not a scene named "3"
        {"name:1", 3, ""},
        {"index:1", 1, ""},
        {"name:fishing", 2, ""},
        {"index:3", 3, ""},
        {"1", -1, "say name:1 or index:1"},
        {"4", -1, "no index 4"},
        {"-1", -1, "no index -1"},
        {"index:9", -1, "no index 9"},
        {"index:menu", -1, "not a build index"},
        {"index:", -1, "not a build index"},
        {"name:2", -1, "no scene named \"2\""},
        {"beach", -1, "no scene \"beach\""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(runner::StartScene::Resolve(list, c.text, why), c.index) << c.text;
        if (c.index < 0) EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
        else EXPECT_EQ(why, "") << c.text;
    }
}

}  // namespace

namespace {

// A scene after 0 cannot start without the start-up scene, and says so; scene 0 itself is not
// needed to refuse or to start it.
TEST(StartScene, SaysWhyALevelCannotStartWithoutTheStartUpScene) {
    engine::Engine engine;
    engine.buildList = {{{"startup", ""}, {"level", ""}}};
    std::string why;
    EXPECT_FALSE(runner::StartScene::Open(engine, 1, why));
    EXPECT_NE(why.find("cannot start at scene 1: the start-up scene (index 0), which brings up the game state"),
              std::string::npos)
        << why;
}

}  // namespace
