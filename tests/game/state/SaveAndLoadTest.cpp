/*
 * Follows a state from the GameManager through the saver's per-frame copy to the file, and back
 * through the loader. The order of steps matters: a frame has to run before SaveToFile, because
 * the file gets the copy made in that frame and not the manager's present values. The loader also
 * acts in each frame while no save exists, which the settings test relies on. The last two tests
 * leave the game out and check where the file lies and what counts as one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <fstream>
#include <optional>

#include "FieldSnapshot.h"
#include "HandWrittenSave.h"
#include "SaveGameFixture.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "game/state/SaveFile.h"

using namespace engine;
using namespace game;

namespace {

// Asks the record itself for its names, so the list follows when a saved field is added.
std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    SaveGameData{}.ForEachField([&](const char* name, auto&) { names.push_back(name); });
    return names;
}

// A state with every field away from the default; states of two seeds differ in every field.
void Fill(GameManager& gm, int seed) {
    int i = 0;
    // Goes through the saved and the unsaved fields alike. The counter gives neighbours different
    // values, and the seed separates the states: the first field, if a number, gets 100 for seed 1
    // and 200 for seed 2, and if a bool, 1 and then 0.
    for (const FieldInfo* f : gm.Type().AllFields())
        SetField(gm, f->name, f->type->kind == FieldKind::Bool ? (i++ + seed) % 2 : 100 * seed + i++);
    // These replace the plain numbers the loop gave both volumes, so they must come after it. Seed
    // 1 gives the bits 4 and 0x7FC00101, values that a detour through text or arithmetic could
    // change.
    uint32_t subnormal = 0x00000003u + static_cast<uint32_t>(seed), nan = 0x7FC00100u + static_cast<uint32_t>(seed);
    std::memcpy(&gm.musicVol, &subnormal, 4);
    std::memcpy(&gm.sfxVol, &nan, 4);
    gm.resolution = {640 * seed, 480 * seed, 30 * seed};
}

}  // namespace

TEST(SaveAndLoad, LoadRestoresExactlyTheSavedFieldsAndNothingElse) {
    SaveGameFixture f;
    Fill(*f.gm, 1);
    f.game.Frames(1);  // SavedGame copies the state in this frame, before GameLoader runs
    const SaveGameData saved = f.saver->saveGameData;
    // Seed 1 made the bits 3 + 1 = 4, which is four times the smallest subnormal. This shows that
    // the frame's copy kept the value before the file comes into play.
    EXPECT_EQ(saved.musicVol, std::numeric_limits<float>::denorm_min() * 4);
    EXPECT_TRUE(std::isnan(saved.sfxVol));
    f.saver->SaveToFile();
    EXPECT_TRUE(f.savedNotice->activeSelf());
    ASSERT_TRUE(SaveFile::Exists("Saves", "saveGame"));

    Fill(*f.gm, 2);
    // No frame runs between this snapshot and the next, so a difference can come only from
    // LoadFromFile.
    FieldSnapshot before = Snapshot(*f.gm);
    f.loader->LoadFromFile();
    EXPECT_TRUE(f.loadedNotice->activeSelf());

    SaveGameData loaded;
    loaded.CopyFrom(*f.gm);
    EXPECT_TRUE(loaded.SameBits(saved));
    FieldSnapshot after = Snapshot(*f.gm);
    // Takes the saved names out of both snapshots; what remains must be equal.
    for (const std::string& name : SavedNames()) after.erase(name), before.erase(name);
    EXPECT_EQ(after, before) << "a field that is not saved changed";
    EXPECT_EQ(before.size(), 15u);  // the 13 unsaved fields, resolution counted as three
}

TEST(SaveAndLoad, SaveWritesTheCopyOfTheMostRecentFrame) {
    SaveGameFixture f(false);
    // Reads the file anew at each call, so the checks see what is on disk and not the saver's
    // copy.
    auto fileState = [] {
        SaveGameData data;
        EXPECT_TRUE(SaveFile::Read("Saves", "saveGame", data));
        return data;
    };
    auto stateOf = [](GameManager& gm) {
        SaveGameData d;
        d.CopyFrom(gm);
        return d;
    };
    f.gm->fishLevel = 4;
    f.game.Frames(1);
    SaveGameData frameOne = stateOf(*f.gm);
    f.gm->fishLevel = 5;  // changed after the frame's copy: not in the file yet
    f.saver->SaveToFile();
    EXPECT_TRUE(fileState().SameBits(frameOne));

    f.game.Frames(1);
    SaveGameData frameTwo = stateOf(*f.gm);
    f.gm->fishLevel = 6;
    f.saver->SaveToFile();
    EXPECT_TRUE(fileState().SameBits(frameTwo));
    // The 5 that was too late for the first save is in the second, and the 6 set after the second
    // frame is not.
    EXPECT_EQ(fileState().fishLevel, 5);
}

TEST(SaveAndLoad, NoticesHideAsSoonAsAnyKeyIsHeld) {
    SaveGameFixture f;
    f.game.Frames(1);
    f.saver->SaveToFile();
    f.loader->LoadFromFile();
    // Frames without a key must leave both notices up; otherwise the checks after the key press
    // would prove nothing.
    f.game.Frames(3);
    EXPECT_TRUE(f.savedNotice->activeSelf());
    EXPECT_TRUE(f.loadedNotice->activeSelf());
    f.game.engine.feed.Key(KeyCode::Return, true);
    f.game.Frames(1);
    EXPECT_FALSE(f.savedNotice->activeSelf());
    EXPECT_FALSE(f.loadedNotice->activeSelf());
}

TEST(SaveAndLoad, LoaderHoldsFirstRunSettingsWhileNoSaveExists) {
    SaveGameFixture f;
    // The steps share one fixture and build on each other; the save made in the last one would
    // change the outcome of the others if it came earlier.
    struct Step {
        const char* what;
        bool saveExists;
        float music;
        bool screen;
    } steps[] = {
        {"first frames without a save", false, 1.0f, true},
        {"changed in the options, still no save", false, 1.0f, true},
        {"changed again once a save exists", true, 0.3f, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        f.gm->musicVol = f.gm->sfxVol = 0.3f;
        f.gm->isFullscreen = f.gm->isVSync = false;
        if (s.saveExists) {
            // This frame gives the saver something to write, but it still runs without a file, so
            // the loader puts the first-run settings back. That is why they are changed again
            // after the save.
            f.game.Frames(1);
            f.saver->SaveToFile();
            f.gm->musicVol = f.gm->sfxVol = 0.3f;
            f.gm->isFullscreen = f.gm->isVSync = false;
        }
        f.game.Frames(1);
        EXPECT_EQ(f.gm->musicVol, s.music);
        EXPECT_EQ(f.gm->sfxVol, s.music);
        EXPECT_EQ(f.gm->isFullscreen, s.screen);
        EXPECT_EQ(f.gm->isVSync, s.screen);
    }
}

TEST(SaveAndLoad, ExistenceTestLooksOnlyForAFile) {
    TempWorkingDirectory directory;
    EXPECT_FALSE(SaveFile::Exists("Saves", "saveGame"));
    std::filesystem::create_directories("Saves/saveGame.bin");  // a folder of that name is no save
    EXPECT_FALSE(SaveFile::Exists("Saves", "saveGame"));
    std::filesystem::remove("Saves/saveGame.bin");
    // The content is nonsense on purpose: existence is decided without reading the file.
    std::ofstream("Saves/saveGame.bin") << "not a save at all";
    EXPECT_TRUE(SaveFile::Exists("Saves", "saveGame"));
    EXPECT_EQ(SaveFile::Path("Saves", "saveGame"), directory.path() / "Saves" / "saveGame.bin");
}

// The save goes where the settings go, under the player's data folder, not into whatever folder
// the game was started from; the folder and file names stay Saves/saveGame.bin.
TEST(SaveAndLoad, SavesLiveInTheDataFolderBesideTheSettings) {
    TempWorkingDirectory root;
    // From here the path is built from XDG_DATA_HOME and the game's own folder, whereas in the
    // test above it lies directly in the temporary directory.
    engine::DataFolder::Clear();
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", (root.path() / "data").c_str(), 1);
    std::filesystem::create_directory("started-here");
    // Moves away from the root, so that a save written relative to the working directory would
    // appear here as Saves and be caught below.
    std::filesystem::current_path("started-here");

    const std::filesystem::path expected = root.path() / "data" / "island-horror" / "Saves" / "saveGame.bin";
    EXPECT_EQ(SaveFile::Path("Saves", "saveGame"), expected);
    // Two steps up from the file, past Saves, is the folder that holds the settings file.
    EXPECT_EQ(expected.parent_path().parent_path(), std::filesystem::path(SettingsStore::FilePath()).parent_path());
    SaveGameData data;
    data.fishLevel = 4;
    EXPECT_TRUE(SaveFile::Write("Saves", "saveGame", data));
    EXPECT_TRUE(std::filesystem::is_regular_file(expected));
    EXPECT_FALSE(std::filesystem::exists("Saves"));
    SaveGameData read;
    EXPECT_TRUE(SaveFile::Read("Saves", "saveGame", read));
    EXPECT_EQ(read.fishLevel, 4);

    // Later tests in the same process see the same environment. The checks above are all EXPECT,
    // so a failing one does not skip this. A variable that was not set is removed, not left empty.
    if (kept) setenv("XDG_DATA_HOME", kept->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}
