/*
 * Checks that an options page shows the current settings when opened and that each control carries
 * its choice both to the engine and to the GameManager. Each test builds an OptionsPage, opens it
 * with one frame, then changes a control, whose bound setter runs at once, or steps frames to see
 * the rule that is applied continually. Engine settings such as Screen, Application and
 * OptionsMenu::lastResolution are static and shared by successive pages, so tests put them into a
 * known state before they measure.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../state/FieldSnapshot.h"
#include "../state/TempWorkingDirectory.h"
#include "OptionsPage.h"
#include "engine/present/AudioListener.h"
#include "engine/present/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/state/GameLoader.h"
#include "game/state/SaveFile.h"

using namespace engine;
using namespace game;

namespace menus_test {

namespace {

const engine::Resolution small{1280, 720, 60}, medium{1600, 900, 60}, large{1920, 1080, 60};
// Differs from the three above in size and rate, so it can stand for a display that the offered
// list does not contain.
const engine::Resolution unlisted{1024, 768, 75};

class Options : public ::testing::Test {
protected:
    Engine engine;
    // Declared after the engine because members are initialised in this order, and the object is
    // created while the fixture is being constructed.
    GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();

    // With large as the display's resolution, an opened page selects entry 2 unless a test changes
    // the list or the display first.
    Options() {
        Screen::resolutions = {small, medium, large};
        Screen::currentResolution = large;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    // The frame after activation lets the page do its opening work, so callers can read the
    // controls straight away.
    void Open(OptionsPage& page) {
        page.page->SetActive(true);
        Frames(1);
    }
};

}  // namespace

TEST_F(Options, FrameRateListSetsTheTargetAndStoresIt) {
    struct Case {
        int entry;
        std::optional<int> rate;  // none: the entry's text is not a whole number
    } cases[] = {{4, -1}, {1, 30}, {2, 60}, {3, std::nullopt}};
    for (const Case& c : cases) {
        OptionsPage page;
        Open(page);
        // Set after opening, since the page may apply its own entry then. The markers 90 and 7
        // differ from every rate in the table, so for "Fast" they show that neither the engine nor
        // the state was touched.
        Application::targetFrameRate = 90;
        gm->frameRate = 7;
        page.frames->value = c.entry;
        EXPECT_EQ(Application::targetFrameRate, c.rate.value_or(90)) << "entry " << c.entry;
        EXPECT_EQ(gm->frameRate, c.rate.value_or(7)) << "entry " << c.entry;
        Frames(2);  // the rule is applied every frame while the page shows
        EXPECT_EQ(Application::targetFrameRate, c.rate.value_or(90)) << "entry " << c.entry;
        // The index is stored even for "Fast", whose text yields no rate.
        EXPECT_EQ(gm->frameValue, c.entry);
        // Removed before the next row opens its own page, so that two pages never apply their
        // rules to the one target.
        Destroy(page.page);
        Frames(1);
    }
}

TEST_F(Options, TheRuleFollowsTheShownTextNotTheIndex) {
    OptionsPage page;
    page.frames->options = {"15", "30", "60", "144", "Unlimited"};
    Open(page);
    page.frames->value = 3;
    EXPECT_EQ(Application::targetFrameRate, 144);
    // Only the label changes; the list stays on entry 3, "144", and no setter runs.
    page.frameText->text = "25";  // what the player sees is what counts
    Frames(1);
    EXPECT_EQ(Application::targetFrameRate, 25);
    EXPECT_EQ(gm->frameRate, 144);  // only the setter stores
    // Leading digits are not enough: the whole text must be a number, so the 50 set below stays in
    // force.
    page.frameText->text = "25 fps";
    Application::targetFrameRate = 50;
    Frames(1);
    EXPECT_EQ(Application::targetFrameRate, 50);
}

// The index found on opening is shared by every options page of the run.
// A new game draws at the level its state names, so opening the options shows the level that is
// drawn and changes nothing.
TEST_F(Options, ANewGameOpensTheOptionsOnTheLevelItDraws) {
    // Read before the page exists, so the later checks compare with a level that opening could not
    // have influenced.
    const int drawn = QualitySettings::GetQualityLevel();
    EXPECT_EQ(drawn, gm->quality);
    OptionsPage page;
    Open(page);
    EXPECT_EQ(page.quality->value, drawn);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), drawn);
}

TEST_F(Options, OpeningSelectsTheDisplaysResolution) {
    struct Case {
        const char* name;
        std::vector<engine::Resolution> offered;
        std::optional<engine::Resolution> earlierDisplay;  // an options page opened before, on this
        engine::Resolution display;
        int entry;
        int resValue;
    } cases[] = {
        {"listed", {small, medium, large}, std::nullopt, medium, 1, 1},
        {"listed twice: the last counts", {medium, small, medium, large}, std::nullopt, medium, 2, 2},
        {"not listed, first opening", {small, medium, large}, std::nullopt, unlisted, 0, 0},
        {"not listed after an opening found 1", {small, medium, large}, medium, unlisted, 1, 1},
        {"listed after an opening found 2", {small, medium, large}, large, small, 0, 0},
    };
    for (const Case& c : cases) {
        // This index is static and outlives a page. Without the reset, the unlisted display on a
        // first opening would inherit the 2 found by the row before instead of giving 0.
        OptionsMenu::lastResolution = 0;
        Screen::resolutions = c.offered;
        // Opening a page on the earlier display is what leaves its index behind: medium is found
        // at 1, and the unlisted display that follows falls back to that 1.
        if (c.earlierDisplay) {
            Screen::currentResolution = *c.earlierDisplay;
            OptionsPage earlier;
            Open(earlier);
            Destroy(earlier.page);
        }
        Screen::currentResolution = c.display;
        gm->resValue = 3;  // a loaded save's value never survives the opening
        OptionsPage page;
        page.resolution->options = {"stale", "stale", "stale", "stale"};
        // Set silently so that the bound setter does not run and change the screen before the page
        // opens.
        page.resolution->value.SetWithoutNotify(3);  // left on an entry by the scene data
        Open(page);
        std::vector<std::string> shown;
        for (const auto& r : c.offered) shown.push_back(r.ToString());
        // The stale entries must be replaced, not added to, and the new ones keep the order in
        // which the display offers them.
        EXPECT_EQ(page.resolution->options, shown) << c.name;
        EXPECT_EQ(page.resolution->value, c.entry) << c.name;
        EXPECT_EQ(page.resolutionText->text, c.offered[static_cast<size_t>(c.entry)].ToString()) << c.name;
        EXPECT_EQ(gm->resValue, c.resValue) << c.name;
        EXPECT_EQ(OptionsMenu::lastResolution, c.resValue) << c.name;
        Destroy(page.page);
        Frames(1);
    }
}

TEST_F(Options, AfterLoadingASaveThePageShowsTheSavedChoices) {
    // The save below is written to a relative directory, so the test works inside a temporary one.
    TempWorkingDirectory directory;
    SaveGameData saved;
    saved.quality = 1;
    saved.musicVol = 0.25f;
    saved.sfxVol = 0.75f;
    saved.isVSync = false;
    saved.isFullscreen = false;
    saved.isPhotoSensitive = true;
    saved.isSpaceSensitive = true;
    saved.frameValue = 2;
    saved.resValue = 0;
    ASSERT_TRUE(SaveFile::Write("Saves", "saveGame", saved));
    auto* loader = GameObject::Create("LoadButton")->AddComponent<GameLoader>();
    Frames(1);
    loader->LoadFromFile();
    ASSERT_EQ(gm->quality, 1);
    // Index 1 in the offered list, while the save holds 0, so the check on the list can tell which
    // of the two was used.
    Screen::currentResolution = medium;

    OptionsPage page;
    Open(page);
    EXPECT_EQ(page.quality->value, 1);
    EXPECT_EQ(page.music->value, 0.25f);
    EXPECT_EQ(page.sfx->value, 0.75f);
    EXPECT_FALSE(page.vSync->isOn);
    EXPECT_FALSE(page.fullscreen->isOn);
    EXPECT_TRUE(page.photo->isOn);
    EXPECT_TRUE(page.space->isOn);
    EXPECT_EQ(page.frames->value, 2);
    EXPECT_EQ(page.resolution->value, 1);  // the display's, not the save's
    // The bound setters carried the saved choices to the engine and kept them in the state.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::vSyncCount, 0);
    EXPECT_FALSE(Screen::fullScreen);
    // The save sets only the entry, 2. The rate of 60 comes from that entry's text, "60", through
    // the bound setter.
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(gm->quality, 1);
    EXPECT_FALSE(gm->isVSync);
    EXPECT_FALSE(gm->isFullscreen);
    EXPECT_TRUE(gm->isPhotoSensitive);
    EXPECT_EQ(gm->frameRate, 60);
}

TEST_F(Options, TheVolumeSlidersChangeOnlyTheirVolumes) {
    OptionsPage page;
    Open(page);
    // Taken after opening, because opening itself may write to the state and would otherwise count
    // as a change.
    const FieldSnapshot before = Snapshot(*gm);
    const float listenerVolume = AudioListener::volume;
    page.music->value = 0.3f;
    page.sfx->value = 0.6f;
    Frames(1);
    FieldSnapshot after = Snapshot(*gm);
    EXPECT_EQ(gm->musicVol, 0.3f);
    EXPECT_EQ(gm->sfxVol, 0.6f);
    // With the two volumes taken out of both snapshots, the comparison covers every other recorded
    // field, including ones added later.
    after.erase("musicVol");
    after.erase("sfxVol");
    FieldSnapshot expected = before;
    expected.erase("musicVol");
    expected.erase("sfxVol");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(AudioListener::volume, listenerVolume);
}

TEST_F(Options, EachControlAppliesAndStoresItsChoice) {
    OptionsPage page;
    Open(page);
    page.quality->value = 2;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(gm->quality, 2);
    page.fullscreen->isOn = !page.fullscreen->isOn;
    EXPECT_EQ(Screen::fullScreen, page.fullscreen->isOn.get());
    EXPECT_EQ(gm->isFullscreen, page.fullscreen->isOn.get());
    // Switching on first makes the switch to off a real change, whichever way the page opened.
    page.vSync->isOn = true;
    page.vSync->isOn = false;
    EXPECT_EQ(QualitySettings::vSyncCount, 0);
    EXPECT_FALSE(gm->isVSync);
    page.vSync->Click();
    EXPECT_EQ(QualitySettings::vSyncCount, 1);
    EXPECT_TRUE(gm->isVSync);
    // These two toggles pass no value to their setters, so switching one off again also shows that
    // the other's stored choice is left alone.
    page.photo->Click();
    page.space->Click();
    EXPECT_TRUE(gm->isPhotoSensitive);
    EXPECT_TRUE(gm->isSpaceSensitive);
    page.photo->Click();
    EXPECT_FALSE(gm->isPhotoSensitive);
    EXPECT_TRUE(gm->isSpaceSensitive);

    // Quality is stored from the list's selection, whatever index the call names.
    page.options->SetQuality(4);
    // The list still selects 2, so the engine takes the 4 from the call while the state keeps 2.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(gm->quality, 2);
    const FieldSnapshot before = Snapshot(*gm);
    page.options->CloseOptions();
    EXPECT_EQ(Snapshot(*gm), before);
}

TEST_F(Options, SetResolutionChangesTheScreenOnlyForAListedIndex) {
    OptionsPage page;
    Open(page);
    Screen::fullScreen = false;
    // A marker that matches no offered resolution, so any write to the field is noticed.
    gm->resolution = {1, 2, 3};
    // The offered indices are 0 to 2: -1 lies just below, 3 just past the end and 100 far beyond.
    for (int outside : {-1, 3, 100}) {
        page.options->SetResolution(outside);
        EXPECT_EQ(Screen::currentResolution, large) << outside;
        EXPECT_EQ(gm->resolution, (engine::Resolution{1, 2, 3})) << outside;
        EXPECT_FALSE(Screen::fullScreen);
    }
    page.resolution->value = 0;
    EXPECT_EQ(Screen::currentResolution, small);
    EXPECT_FALSE(Screen::fullScreen);  // kept as it was
    EXPECT_EQ(gm->resolution, small);
}

}  // namespace menus_test
