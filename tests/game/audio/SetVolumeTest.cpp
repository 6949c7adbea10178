#include "AudioCues.h"
#include "engine/present/Screen.h"
#include "game/audio/SetVolume.h"
#include "game/state/GameManager.h"

namespace audio_test {

using namespace game;

TEST_F(AudioCues, SetVolumeAppliesTheSavedDisplayWhenItsSceneStarts) {
    struct Case {
        const char* name;
        bool isFullscreen;
        Resolution saved;
        Resolution expected;
    };
    const Resolution startSize = Screen::currentResolution;
    const Case cases[] = {
        {"windowed at a picked size", false, {1280, 720, 60}, {1280, 720, 0}},
        {"full screen at a picked size", true, {1600, 900, 60}, {1600, 900, 0}},
        // Nothing picked yet: 0 x 0 is asked for, and the screen keeps the size it has.
        {"nothing picked", false, {0, 0, 0}, {startSize.width, startSize.height, 0}},
    };
    // Without the game state (a menu opened on its own) the screen is left as it is.
    Screen::fullScreen = true;
    GameObject::Create("Alone")->AddComponent<SetVolume>();
    Frames(1);
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_EQ(Screen::currentResolution, startSize);

    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (const Case& c : cases) {
        Screen::currentResolution = startSize;
        Screen::fullScreen = !c.isFullscreen;
        gm->isFullscreen = c.isFullscreen;
        gm->resolution = c.saved;
        auto* set = GameObject::Create("SetVolume")->AddComponent<SetVolume>();
        Frames(1);
        EXPECT_EQ(set->gm.Get(), gm) << c.name;
        EXPECT_EQ(Screen::fullScreen, c.isFullscreen) << c.name;
        EXPECT_EQ(Screen::width(), c.expected.width) << c.name;
        EXPECT_EQ(Screen::height(), c.expected.height) << c.name;
        // Only once, when the scene starts: a later change in the options stays.
        Screen::fullScreen = !c.isFullscreen;
        Frames(1);
        EXPECT_NE(Screen::fullScreen, c.isFullscreen) << c.name;
    }
}

}  // namespace audio_test
