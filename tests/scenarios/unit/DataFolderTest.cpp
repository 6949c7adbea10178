/*
 * Runs the runner in this process once per table row and judges each run by its exit status. The
 * rows share one kept folder and depend on their order: the first seeds it through --store, and
 * later ones read it back or show that a run without --data cannot see it. After each run the
 * working folder and XDG_DATA_HOME must be as they were before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Runner.h"

namespace {

namespace fs = std::filesystem;

// A build list of one empty scene: the runs need nothing but the data folder, and a first scene
// that this test program can load.
fs::path OneSceneContent() {
    const fs::path content = fs::temp_directory_path() / "data_folder_test_content";
    fs::create_directories(content / "scenes");
    std::ofstream(content / "build.json") << R"({"scenes": [{"name": "empty", "file": "scenes/empty.json"}]})";
    std::ofstream(content / "scenes" / "empty.json") << R"({"objects": []})";
    return content;
}

// Runs the runner in this process with a one-line script.
int RunOnce(const std::string& line, std::vector<std::string> options, std::string& output) {
    // Static, so the content folder is written on the first call and shared by later ones.
    static const fs::path content = OneSceneContent();
    const fs::path script = fs::temp_directory_path() / "data_folder_test.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the runner opens it.
    std::ofstream(script) << "wait 1f\n" << line << "\n";
    std::vector<std::string> args = {"--content", content.string(), "--script", script.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream out, err;
    const int status = runner::Runner::Main(args, out, err);
    output = out.str() + err.str();
    return status;
}

TEST(DataFolder, DataGivenWithDataStaysBetweenRunsAndEveryOtherRunStartsFresh) {
    const fs::path kept = fs::temp_directory_path() / "data_folder_test_kept";
    fs::remove_all(kept);
    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> options;
        int status;
    };
    // Status 1 marks a run whose expectation must fail: the third row asks for the same 5 as the
    // second, but without --data.
    const Case cases[] = {
        {"seeded into the kept folder", "expect-store Total_Cash == 5", {"--data", kept.string(), "--store", "Total_Cash=5"}, 0},
        {"read again from the kept folder", "expect-store Total_Cash == 5", {"--data", kept.string()}, 0},
        {"a run without --data does not see it", "expect-store Total_Cash == 5", {}, 1},
        {"a run without --data starts empty", "expect-store Total_Cash == null", {}, 0},
        {"the kept folder holds the store's file", "expect-file settings.json exists", {"--data", kept.string()}, 0},
        {"a path may not leave the data folder", "expect-file ../settings.json missing", {"--data", kept.string()}, 1},
    };
    const fs::path directory = fs::current_path();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string, because a later change to the environment may invalidate the pointer
    // from getenv. Unset and empty count as the same here.
    const std::string xdgBefore = xdg ? xdg : "";
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(RunOnce(c.line, c.options, output), c.status) << c.what << "\n" << output;
        EXPECT_EQ(fs::current_path(), directory) << c.what;
        const char* now = std::getenv("XDG_DATA_HOME");
        EXPECT_EQ(now ? now : "", xdgBefore) << c.what;
    }
    EXPECT_TRUE(fs::exists(kept / "island-horror" / "settings.json"));
    fs::remove_all(kept);
}

}  // namespace
