// A scene loaded again in the same process is built from the plan kept from its first load, but
// only while its files hold the text they held then; a load lasts as many frames either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// A content folder of its own: one scene holding a lamp and a shelf from a prefab.
class KeptScenePlan : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("kept_scene_plan_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "prefabs");
        Write("build.json", R"({"scenes": [{"name": "room", "file": "scenes/room.json"}]})");
        Room("Lamp");
        Shelf("Shelf");
        engine_.buildList = BuildListFile::Read(dir_);
        auto source = std::make_unique<JsonSceneSource>(dir_);
        source->onRefused = [this](const std::string& message) { refusals_.push_back(message); };
        engine_.SetSceneSource(std::move(source));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
    void Room(const std::string& lamp) {
        Write("scenes/room.json", R"({"objects": [{"id": 1, "name": ")" + lamp + R"("}, {"id": 2, "prefab": "shelf"}]})");
    }
    void Shelf(const std::string& name) { Write("prefabs/shelf.json", R"({"objects": [{"id": 1, "name": ")" + name + R"("}]})"); }

    // Loads the room as the game does and returns the frames it took.
    int Load() {
        auto op = SceneManager::LoadSceneAsync(0);
        int frames = 0;
        while (!op->isDone && frames < 100) {
            engine_.Tick(1.0 / 60);
            ++frames;
        }
        return frames;
    }
    bool Holds(const std::string& name) { return GameObject::Find(name) != nullptr; }

    std::filesystem::path dir_;
    Engine engine_;
    std::vector<std::string> refusals_;
};

TEST_F(KeptScenePlan, ALoadAgainTakesAsManyFramesAndBuildsTheSameObjects) {
    const int first = Load();
    ASSERT_TRUE(Holds("Lamp") && Holds("Shelf"));
    GameObject::Find("Lamp")->name = "Moved";  // the built objects are the scene's, not the plan's
    const int again = Load();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(Holds("Lamp") && Holds("Shelf"));
    EXPECT_FALSE(Holds("Moved"));
    EXPECT_EQ(engine_.AllObjects().size(), 2u);
}

// Rewritten at once and to the same length, so neither the file's time nor its size tells.
TEST_F(KeptScenePlan, ASceneOrPrefabChangedSinceIsReadAgain) {
    Load();
    Room("Lump");
    Load();
    EXPECT_TRUE(Holds("Lump"));
    EXPECT_FALSE(Holds("Lamp"));
    Shelf("Shelv");
    Load();
    EXPECT_TRUE(Holds("Shelv"));
    EXPECT_TRUE(refusals_.empty());
}

TEST_F(KeptScenePlan, AFileBrokenSinceIsRefusedAndTheOpenSceneStays) {
    Load();
    Write("scenes/room.json", R"({"objects": [{"id": 1, "name": "Lamp", "colour": 3}]})");
    Load();
    ASSERT_EQ(refusals_.size(), 1u);
    EXPECT_NE(refusals_[0].find("room.json:1: object 1 \"Lamp\", colour: unknown key"), std::string::npos) << refusals_[0];
    EXPECT_TRUE(Holds("Lamp") && Holds("Shelf"));
}

}  // namespace
