// The whole program in this process, for what needs a component only the tests have.
#include "apps/play/PlayApp.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace play_test {

using namespace engine;

// Asks the application to quit in its n-th frame, as a menu's quit button does.
struct QuitAfterFrames : Behaviour {
    int frames = 1;
    static inline long quitAt = -1;
    void Update() override {
        if (--frames == 0) {
            quitAt = Time::frameCount;
            Application::Quit();
        }
    }
};

REGISTER_COMPONENT(QuitAfterFrames, Behaviour) { type.Field("frames", &QuitAfterFrames::frames); }

namespace {

// Played as a player plays (real frame times, paced, no frame limit): the game's quit request
// ends play, in the frame it was made.
TEST(PlayApp, QuitRequestClosesTheWindow) {
    play::PlayOptions options;
    options.content = PLAY_CONTENT;
    options.start = "quit";
    options.windowed = true;
    options.width = 160;
    options.height = 120;
    ASSERT_FALSE(options.fixedStep());
    EXPECT_EQ(play::PlayApp(options).Run(), 0);
    EXPECT_EQ(QuitAfterFrames::quitAt, 3);  // scene 0 has a frame of its own first
    EXPECT_TRUE(Application::quitRequested);
}

}  // namespace
}  // namespace play_test
