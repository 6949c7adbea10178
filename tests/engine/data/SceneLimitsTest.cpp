#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestContent.h"
#include "engine/data/PrefabExpander.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneValidator.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A content folder written by the test: a build list with one scene a line (scene i on line
// i + 3), scenes and prefabs as the test writes them, and a folder beside it that is outside.
class MadeContent {
public:
    MadeContent() {
        std::string pattern = (fs::temp_directory_path() / "made-content-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        fs::create_directories(dir() / "scenes");
        fs::create_directories(dir() / "prefabs");
        fs::create_directories(outside());
    }
    ~MadeContent() { fs::remove_all(root_); }

    fs::path dir() const { return root_ / "content"; }
    fs::path outside() const { return root_ / "outside"; }

    void Write(const fs::path& relative, const std::string& text) const { std::ofstream(dir() / relative) << text; }
    // Each scene as {"name", "file"} (no file when empty).
    void BuildList(const std::vector<std::pair<std::string, std::string>>& scenes) const {
        std::string text = "{\n  \"scenes\": [\n";
        for (size_t i = 0; i < scenes.size(); ++i) {
            text += "    {\"name\": \"" + scenes[i].first + "\"";
            if (!scenes[i].second.empty()) text += ", \"file\": \"" + scenes[i].second + "\"";
            text += i + 1 < scenes.size() ? "},\n" : "}\n";
        }
        Write("build.json", text + "  ]\n}\n");
    }
    // Loads scene `index` and gives its refusal; empty when it loaded.
    std::string Refusal(int index) const {
        Engine e;
        testing_support::TestContent content(e, dir());
        std::string error;
        return e.LoadFirstScene(index, &error) ? "" : error;
    }

private:
    fs::path root_;
};

// Object k of `count` on line k + 1, each the child of the one before.
std::string Chain(int count) {
    std::string text = "{\"objects\": [\n";
    for (int k = 1; k <= count; ++k) {
        text += "  {\"id\": " + std::to_string(k) + ", \"name\": \"O" + std::to_string(k) + "\"";
        if (k > 1) text += ", \"parent\": " + std::to_string(k - 1);
        text += k < count ? "},\n" : "}\n";
    }
    return text + "]}\n";
}

}  // namespace

// Expanding recurses once per level of prefabs: past the documented cap the instance is refused,
// naming the file and line that would go too deep, long before the stack could run out.
TEST(SceneLimits, PrefabsNestedPastTheCapAreRefusedNamingFileAndLine) {
    struct Case {
        int levels;
        bool loads;
    } cases[] = {{static_cast<int>(PrefabExpander::maxDepth), true},
                 {static_cast<int>(PrefabExpander::maxDepth) + 1, false},
                 {4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        MadeContent content;
        for (int p = 0; p < c.levels; ++p) {
            std::string text = "{\"objects\": [\n  {\"id\": 1, \"name\": \"P" + std::to_string(p) + "\"}";
            if (p + 1 < c.levels) text += ",\n  {\"id\": 2, \"prefab\": \"p" + std::to_string(p + 1) + "\", \"parent\": 1}";
            content.Write("prefabs/p" + std::to_string(p) + ".json", text + "\n]}\n");
        }
        content.Write("scenes/nest.json", "{\"objects\": [{\"id\": 1, \"prefab\": \"p0\"}]}\n");
        content.BuildList({{"nest", "scenes/nest.json"}});
        const int last = static_cast<int>(PrefabExpander::maxDepth) - 1;
        const std::string expected = c.loads ? "" : (content.dir() / "prefabs").generic_string() + "/p" + std::to_string(last) +
                                                        ".json:3: object 2, prefab: broken prefab: \"p" + std::to_string(last + 1) +
                                                        "\" would nest prefabs more than 32 deep (inside \"p0\")";
        EXPECT_EQ(content.Refusal(0), expected);
    }
}

// A scene whose objects stack deeper than the documented cap is refused, naming the file, the
// line and the first object past the cap.
TEST(SceneLimits, HierarchiesDeeperThanTheCapAreRefusedNamingTheObject) {
    const int cap = SceneValidator::maxDepth;
    struct Case {
        int objects;
        bool loads;
    } cases[] = {{cap + 1, true}, {cap + 2, false}, {10000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        MadeContent content;
        content.Write("scenes/deep.json", Chain(c.objects));
        content.BuildList({{"deep", "scenes/deep.json"}});
        const std::string first = std::to_string(cap + 2);
        const std::string expected = c.loads ? "" : (content.dir() / "scenes/deep.json").generic_string() + ":" +
                                                        std::to_string(cap + 3) + ": object " + first + " \"O" + first +
                                                        "\", parent: the object has more than 100 parents above it";
        EXPECT_EQ(content.Refusal(0), expected);
    }
}

// A build list entry or a prefab leads only to files inside the content folder, and every fault of
// an entry names the build list's line.
TEST(SceneLimits, ScenePathsStayInsideTheContentFolder) {
    MadeContent content;
    content.Write("scenes/ok.json", "{\"objects\": [{\"id\": 1, \"name\": \"Fine\"}]}\n");
    std::ofstream(content.outside() / "x.json") << "{\"objects\": [{\"id\": 1, \"name\": \"Stolen\"}]}\n";
    fs::create_symlink(content.outside() / "x.json", content.dir() / "scenes/link.json");
    fs::create_directory_symlink(content.outside(), content.dir() / "scenes/away");
    fs::create_directory(content.dir() / "scenes/folder.json");
    fs::create_symlink(content.outside() / "x.json", content.dir() / "prefabs/escape.json");
    content.Write("scenes/prefab_escape.json", "{\"objects\": [\n  {\"id\": 1, \"prefab\": \"escape\"}\n]}\n");
    content.Write("scenes/linked_inside.json", "");
    fs::remove(content.dir() / "scenes/linked_inside.json");
    fs::create_symlink("ok.json", content.dir() / "scenes/linked_inside.json");
    content.BuildList({{"ok", "scenes/ok.json"},
                       {"absolute", (content.outside() / "x.json").string()},
                       {"up", "../outside/x.json"},
                       {"up_inside", "scenes/../../outside/x.json"},
                       {"link", "scenes/link.json"},
                       {"linked_folder", "scenes/away/x.json"},
                       {"folder", "scenes/folder.json"},
                       {"missing", "scenes/missing.json"},
                       {"unbuilt", ""},
                       {"prefab_escape", "scenes/prefab_escape.json"},
                       {"linked_inside", "scenes/linked_inside.json"}});
    const std::string list = (content.dir() / "build.json").generic_string();
    const std::string outside = fs::weakly_canonical(content.outside() / "x.json").generic_string();
    struct Case {
        int index;
        std::string message;
    } cases[] = {
        {0, ""},
        {1, list + ":4: scene 1 \"absolute\", file: \"" + (content.outside() / "x.json").string() +
                "\" is not a path inside the content folder: it is absolute"},
        {2, list + ":5: scene 2 \"up\", file: \"../outside/x.json\" is not a path inside the content folder: it steps out with \"..\""},
        {3, list + ":6: scene 3 \"up_inside\", file: \"scenes/../../outside/x.json\" is not a path inside the content folder: it steps out with \"..\""},
        {4, list + ":7: scene 4 \"link\", file: \"scenes/link.json\" leads outside the content folder through a link (to " + outside + ")"},
        {5, list + ":8: scene 5 \"linked_folder\", file: \"scenes/away/x.json\" leads outside the content folder through a link (to " + outside + ")"},
        {6, list + ":9: scene 6 \"folder\", file: " + (content.dir() / "scenes/folder.json").generic_string() + " is a folder, not a scene file"},
        {7, list + ":10: scene 7 \"missing\" is not built yet: there is no file " + (content.dir() / "scenes/missing.json").generic_string()},
        {8, list + ":11: scene 8 \"unbuilt\" is not built yet: the build list gives it no file"},
        {9, (content.dir() / "scenes/prefab_escape.json").generic_string() + ":2: object 1, prefab: broken prefab: \"escape.json\" leads outside the content folder through a link (to " + outside + ")"},
        {10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(content.Refusal(c.index), c.message);
    }
}

// A build list that is broken as a whole names the line of the fault, not the file's first line.
TEST(SceneLimits, ABrokenBuildListNamesTheLineOfItsFault) {
    MadeContent content;
    content.Write("build.json", "{\n\n  \"scenes\": {\"name\": \"startup\"}\n}\n");
    try {
        BuildListFile::Read(content.dir());
        ADD_FAILURE() << "accepted";
    } catch (const SceneError& e) {
        EXPECT_EQ(std::string(e.what()), (content.dir() / "build.json").generic_string() + ":3: scenes: the build list is {\"scenes\": [...]}");
    }
}
