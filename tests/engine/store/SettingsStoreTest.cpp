/*
 * Runs SettingsStore against real files in a temporary folder and checks both the values it
 * returns and the JSON it leaves on disk. The fixture redirects the environment before it creates
 * an Engine, and the tests replace that Engine whenever values have to come from the file again.
 * Damaged files, failed writes, two writing processes and a pipe in place of the file are each
 * followed by a look at the log, the folder or a later read. The store is reached through static
 * calls, so the current Engine and the environment are state shared by every step of a test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "support/TwoWriters.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Points the data directory (and HOME) at a fresh temporary folder, never the real home.
class Settings : public ::testing::Test {
protected:
    // The order matters: the old variables are kept before they are overwritten, and the engine
    // comes last so that it starts with the temporary paths in place. mkdtemp replaces the X's
    // inside pattern itself, which is why root is taken from it afterwards.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Keep("XDG_DATA_HOME");
        Keep("HOME");
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("HOME", (root / "home").c_str(), 1);
        engine.emplace();
    }
    // The engine goes first, while the variables still point at the temporary folder, so nothing
    // it does on the way out can reach the real home.
    void TearDown() override {
        engine.reset();
        for (auto& [name, value] : saved)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        fs::remove_all(root);
    }
    // An empty optional means the variable was not set, which is different from set to an empty
    // string; TearDown unsets the first and restores the second.
    void Keep(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    fs::path File() const { return root / "data" / "island-horror" / "settings.json"; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The old engine is destroyed before the new one is made, so the two never exist together.
    void Restart() {
        engine.reset();
        engine.emplace();
    }

    fs::path root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    std::optional<Engine> engine;
};

TEST_F(Settings, ValuesSurviveANewEngine) {
    EXPECT_FALSE(SettingsStore::HasKey("Total_Cash"));
    SettingsStore::SetInt("Total_Cash", 500);
    SettingsStore::SetInt("Level", 3);
    // Reads the value back before anything restarts, so the sum is 500 + 500 = 1000 and the second
    // write replaces the first.
    SettingsStore::SetInt("Total_Cash", SettingsStore::GetInt("Total_Cash") + 500);
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("Total_Cash"), 1000);
    EXPECT_EQ(SettingsStore::GetInt("Level"), 3);
    EXPECT_TRUE(SettingsStore::HasKey("Level"));
    EXPECT_FALSE(SettingsStore::HasKey("Coins"));
    EXPECT_EQ(SettingsStore::GetInt("Coins", 7), 7);
    EXPECT_EQ(nlohmann::json::parse(Read(File())), (nlohmann::json{{"Level", 3}, {"Total_Cash", 1000}}));
}

TEST_F(Settings, TheFileLivesInTheUsersDataDirectoryInTheGamesFolder) {
    struct Case {
        const char* xdg;  // null: unset
        fs::path folder;
    } cases[] = {
        {"data", root / "home" / ".local" / "share"},  // not absolute: ignored
        {nullptr, root / "home" / ".local" / "share"},
        {"", root / "home" / ".local" / "share"},
    };
    // SetUp gave an absolute XDG_DATA_HOME, so it is used as it stands; the cases below all fall
    // back to HOME.
    EXPECT_EQ(fs::path(SettingsStore::FilePath()), File());
    for (const Case& c : cases) {
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(fs::path(SettingsStore::FilePath()), c.folder / "island-horror" / "settings.json") << (c.xdg ? c.xdg : "unset");
    }
}

TEST_F(Settings, ADamagedFileReadsAsEmptyAndIsReplacedByTheNextWrite) {
    // In order: no text, no JSON, a list at the root, then text, a fraction and a number above
    // 2147483647 where a 32-bit integer belongs, and last a file cut short. That last one holds a
    // good Level of 2, yet HasKey must still be false: a damaged file is dropped whole, not read
    // as far as it goes.
    const char* damaged[] = {"", "not json", "[1, 2]", R"({"Level": "three"})", R"({"Level": 1.5})",
                             R"({"Level": 99999999999})", R"({"Level": 2, "Total_Cash": )"};
    for (const char* text : damaged) {
        fs::create_directories(File().parent_path());
        std::ofstream(File()) << text;
        Restart();
        // Cleared after the restart, so the count below covers only the reads and the write. Two
        // lookups give one message, which shows the damage is not reported again on each access.
        Debug::ClearHistory();
        EXPECT_FALSE(SettingsStore::HasKey("Level")) << text;
        EXPECT_EQ(SettingsStore::GetInt("Level", -1), -1) << text;
        ASSERT_EQ(Debug::History().size(), 1u) << text;
        EXPECT_NE(Debug::History()[0].text.find("damaged"), std::string::npos);
        SettingsStore::SetInt("Total_Cash", 500);
        EXPECT_EQ(nlohmann::json::parse(Read(File())), (nlohmann::json{{"Total_Cash", 500}})) << text;
        EXPECT_EQ(Debug::History().size(), 1u) << text;
    }
}

TEST_F(Settings, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    SettingsStore::SetInt("Level", 1);
    const std::string before = Read(File());

    // A file size limit makes the write stop part of the way through, as a full disk would.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // Eight bytes is less than either version of the file needs. With SIGXFSZ ignored, a write
    // past the limit returns an error instead of ending the process. Only the soft limit is
    // lowered, so it can be raised again without special rights.
    tight.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tight);
    Debug::ClearHistory();
    SettingsStore::SetInt("Total_Cash_With_A_Long_Name", 500);
    // SetInt gives no result here, so Save is called to learn whether the values reached the disk.
    bool savedWhileFull = SettingsStore::Save();
    // The limit holds for the whole process, so it is lifted before any check: a failed ASSERT
    // would return early and leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedWhileFull);
    EXPECT_EQ(Read(File()), before);
    std::vector<fs::path> left;
    for (auto& entry : fs::directory_iterator(File().parent_path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{File()});  // no temporary file left behind
    ASSERT_FALSE(Debug::History().empty());
    EXPECT_NE(Debug::History()[0].text.find("settings not saved"), std::string::npos);

    EXPECT_EQ(SettingsStore::GetInt("Total_Cash_With_A_Long_Name"), 500);  // kept until a write succeeds
    EXPECT_TRUE(SettingsStore::Save());
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("Total_Cash_With_A_Long_Name"), 500);
    EXPECT_EQ(SettingsStore::GetInt("Level"), 1);
}

// Two copies of the game changing their settings at once: every write lands, and a reader only
// ever finds a whole settings file.
TEST_F(Settings, TwoProcessesWritingAtOnceNeverLeaveABrokenFile) {
    // Puts Level in the file before the writers start, so every whole file must contain it and the
    // reader's check can rely on it.
    SettingsStore::SetInt("Level", 1);
    const TwoWritersResult result = WriteFromTwoProcesses(
        File(), 300,
        [](int writer, int round) {
            SettingsStore::SetInt("Writer" + std::to_string(writer), round);
            return SettingsStore::Save();
        },
        [](const std::vector<uint8_t>& bytes) {
            // With exceptions turned off, broken text parses to a discarded value, which is not an
            // object, so a half-written file counts as a partial read instead of throwing.
            const auto read = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
            return read.is_object() && read.contains("Level");
        });
    EXPECT_EQ(result.failedWrites, 0);
    // Without at least one read, the zero partial reads below would prove nothing.
    EXPECT_GT(result.reads, 0);
    EXPECT_EQ(result.partialReads, 0) << "first: " << result.firstPartial;
    std::vector<fs::path> left;
    for (auto& entry : fs::directory_iterator(File().parent_path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{File()});
}

// Anything at the settings path that is not a file reads as no settings, at once, and says why.
TEST_F(Settings, SomethingOtherThanAFileAtThePathReadsAsEmpty) {
    fs::create_directories(File().parent_path());
    // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
    // opened the path would hang at the GetInt below.
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    Restart();
    Debug::ClearHistory();
    EXPECT_EQ(SettingsStore::GetInt("Level", -1), -1);
    ASSERT_EQ(Debug::History().size(), 1u);
    EXPECT_NE(Debug::History()[0].text.find("is a named pipe"), std::string::npos) << Debug::History()[0].text;
    // The write has to put a regular file where the pipe was, or the value could not be read back
    // after the restart.
    SettingsStore::SetInt("Level", 2);
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("Level", -1), 2);
}

}  // namespace
