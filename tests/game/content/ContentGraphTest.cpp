// The whole game as its content wires it, read without playing: every scene of the build list is
// reached from scene 0 through the exits the scenes wire and the loads the code makes itself, and
// every component the game registers is placed in some scene of the build list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/PrefabExpander.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneFile.h"
#include "engine/data/ScenePlan.h"
#include "engine/data/SceneValidator.h"
#include "game/flow/SceneIndex.h"

namespace content_test {

using namespace engine;
namespace fs = std::filesystem;
namespace Index = game::SceneIndex;

// The root is fixed at build time by a macro, so the content is found whatever directory the test
// runs from.
const fs::path kRoot = GAME_SOURCE_ROOT;
const fs::path kContent = kRoot / "content";

// Fields through which a component names the scene it loads: a build index or a scene name.
const std::set<std::string> kIndexFields = {"sceneId", "menuId"};
// Matching goes by field name on every component type, so a loading field under a new name adds no
// exit until it is listed here.
const std::set<std::string> kNameFields = {"levelName", "levelName1", "levelName2", "dayMenu", "nightMenu", "levelToLoad"};

// Scenes that code loads by a fixed index or name, by the component that loads them. The main
// menu's Continue loads the continue point, a scene already visited, so it opens no new way.
struct FixedLoad {
    // Must equal the registered type name exactly, since ReadComponent compares the two as text.
    const char* component;
    std::vector<int> indices;
    std::vector<std::string> names;
};
// A row applies in each scene that places its component: a scene with PauseGame gains an exit to
// the main menu. The "1" of homeSrc is looked up as a scene name, not as build index 1.
const FixedLoad kFixedLoads[] = {
    {"EndTrigger", {Index::badEnding, Index::goodEnding}, {}},
    {"ResultsScreen", {Index::lighthouse, Index::startup}, {}},
    {"GunSystem", {Index::bossDefeat, Index::bossVictory}, {}},
    {"PauseGame", {}, {Index::mainMenuName}},
    {"ShowAD", {}, {Index::homeName}},
    {"homeSrc", {}, {"1"}},  // the host's level counter + 1; the counter starts at 0
};

// The host bridge makes its own kept object on first use; no scene places it.
const std::set<std::string> kMadeByCode = {"ADSS"};

// What the read gathers about the whole build list. exits is indexed by build index in step with
// list.scenes, so it must be sized before an exit is added. Problems go into faults instead of
// stopping the read, and one run can report many.
struct Graph {
    BuildList list;
    std::vector<std::set<int>> exits;
    std::map<std::string, std::set<std::string>> placedIn;  // component type -> scenes
    std::vector<std::string> faults;

    // A negative result means the list has no scene of that name; ExitByName and the tests rely on
    // that.
    int IndexOf(const std::string& name) const { return list.IndexOf(name); }

    void ExitByName(int from, std::string_view name, const std::string& where) {
        const int to = IndexOf(std::string(name));
        if (to < 0) faults.push_back(where + " loads \"" + std::string(name) + "\", which the build list does not name");
        else exits[from].insert(to);
    }
    // The range is checked at 64 bits before the narrowing to int, so 4294967296 becomes a fault
    // and does not wrap round to scene 0.
    void ExitByIndex(int from, int64_t to, const std::string& where) {
        if (to < 0 || to >= static_cast<int64_t>(list.scenes.size()))
            faults.push_back(where + " loads index " + std::to_string(to) + ", outside the build list");
        else exits[from].insert(static_cast<int>(to));
    }
    // A binding or an animation event that loads: its constant argument names the scene.
    void ExitByArgument(int from, const JsonValue& argument, const std::string& where) {
        // A whole number is a build index and a text is a scene name; an argument of another kind
        // adds neither an exit nor a fault.
        if (argument.IsWhole()) ExitByIndex(from, argument.Whole(), where);
        else if (argument.IsText()) ExitByName(from, argument.Text(), where);
    }
};

// A naming rule rather than a list: a bound method counts as a load if its name starts with
// "Load", case included. Loading methods named otherwise have to be covered by the field names or
// kFixedLoads.
bool IsLoad(std::string_view method) { return method.starts_with("Load"); }

// Records where the component is placed, then adds its exits from four sources: the fixed loads of
// its type, its scene fields, its event bindings, and the event lines of an Animator. The sources
// may overlap, since exits are sets and a repeated target changes nothing.
void ReadComponent(Graph& g, int scene, const ObjectPlan& object, const ComponentPlan& component) {
    const std::string& type = component.type->name;
    const std::string where = g.list.scenes[scene].name + ": " + object.name + " " + type;
    g.placedIn[type].insert(g.list.scenes[scene].name);
    for (const FixedLoad& fixed : kFixedLoads) {
        if (type != fixed.component) continue;
        for (int i : fixed.indices) g.ExitByIndex(scene, i, where);
        for (const std::string& n : fixed.names) g.ExitByName(scene, n, where);
    }
    for (const FieldPlan& f : component.fields) {
        // A field without type information or without a value names no scene and is skipped before
        // either is dereferenced.
        if (!f.field || !f.value) continue;
        const std::string& name = f.field->name;
        const FieldKind kind = f.field->type->kind;
        // The kind is tested along with the name, so Whole() is asked only of Int fields and
        // Text() in the next line only of String fields.
        if (kind == FieldKind::Int && kIndexFields.count(name)) g.ExitByIndex(scene, f.value->Whole(), where + "." + name);
        if (kind == FieldKind::String && kNameFields.count(name)) g.ExitByName(scene, f.value->Text(), where + "." + name);
        if (kind == FieldKind::Event) {
            for (const JsonValue& binding : f.value->Elements()) {
                const JsonValue* method = binding.Find("method");
                const JsonValue* argument = binding.Find("argument");
                if (method && argument && IsLoad(method->Text()))
                    g.ExitByArgument(scene, *argument, where + "." + name + " " + std::string(method->Text()));
            }
        }
        // A state machine is stored as lines of words separated by spaces. For example "event Open
        // 1.5 LoadScene 7" splits into word, state, time, method and argument, and gives an exit
        // to index 7; with "death" as the last word the exit goes by name.
        if (type == "Animator" && name == "stateMachine") {
            for (const JsonValue& line : f.value->Elements()) {
                std::istringstream words{std::string(line.Text())};
                std::string word, state, time, method, argument;
                words >> word >> state >> time >> method >> argument;
                // The empty argument must be dropped here: it would pass the digit test below and
                // make std::stoll throw.
                if (word != "event" || !IsLoad(method) || argument.empty()) continue;
                // Only digits make an index, so "1" means index 1 here even though a scene bears
                // that name. "-1" contains a non-digit, is looked up as a name and ends up as a
                // fault unless a scene is called that.
                const bool whole = argument.find_first_not_of("0123456789") == std::string::npos;
                if (whole) g.ExitByIndex(scene, std::stoll(argument), where + " event " + method);
                else g.ExitByName(scene, argument, where + " event " + method);
            }
        }
    }
}

// The build list may name a scene with no file, or one whose file does not exist yet; both count
// as not built.
bool IsBuilt(const BuildEntry& entry) { return !entry.file.empty() && fs::exists(kContent / entry.file); }

// Reads the list, then turns each built scene into a plan and walks its components. Every test
// calls this afresh, so no graph is shared between them.
Graph ReadGame() {
    Graph g;
    g.list = BuildListFile::Read(kContent);
    g.exits.resize(g.list.scenes.size());
    for (size_t i = 0; i < g.list.scenes.size(); ++i) {
        const BuildEntry& entry = g.list.scenes[i];
        // An unbuilt scene keeps its place in exits with an empty set and adds no fault; the
        // reachability test is the one that reports it.
        if (!IsBuilt(entry)) continue;
        const fs::path path = kContent / entry.file;
        try {
            ScenePlan plan;
            plan.files.push_back(SceneFile::Read(path));
            const SceneFile& file = *plan.files.back();
            // Expansion comes before the check and the walk, so components that arrive through
            // prefabs count as placed and contribute their exits.
            PrefabExpander(plan, kContent / "prefabs").Expand(file, plan.AddScope("", file));
            SceneValidator(plan).Check();
            for (const ObjectPlan& object : plan.objects)
                for (const ComponentPlan& component : object.components) ReadComponent(g, static_cast<int>(i), object, component);
        } catch (const SceneError& e) {
            // A scene that fails leaves its message here and the loop goes on with the next one.
            // Its missing exits can then make other scenes look unreachable, so look at the faults
            // first.
            g.faults.push_back(e.what());
        }
    }
    return g;
}

// The component types the game registers: each REGISTER_COMPONENT under game/ whose type can be
// made (shared abstract bases cannot, and are never placed themselves).
std::set<std::string> GameComponents() {
    // Scans the source text to learn which types belong to the game, then asks the registry
    // whether each can be made.
    std::set<std::string> names;
    // Captures the first macro argument, so "REGISTER_COMPONENT(Box," yields "Box". The comma must
    // follow the name directly.
    const std::regex registration(R"(REGISTER_COMPONENT\((\w+),)");
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "game")) {
        // Registrations in headers are not picked up.
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it) {
            const TypeInfo* type = TypeRegistry::Find((*it)[1].str());
            // The registry's own name is stored rather than the captured word, because placedIn is
            // keyed by type names too and the two sets are compared.
            if (type && type->addTo) names.insert(type->name);
        }
    }
    return names;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(ContentGraph, EveryBuiltSceneReadsAndEveryExitNamesASceneOfTheBuildList) {
    Graph g = ReadGame();
    EXPECT_TRUE(g.faults.empty()) << "faults in the content:" << Listed(g.faults);
}

TEST(ContentGraph, EverySceneIsReachedFromTheFirstThroughItsExits) {
    Graph g = ReadGame();
    std::vector<bool> reached(g.list.scenes.size(), false);
    std::vector<int> open = {0};
    reached[0] = true;
    // Walks the exits with open as a stack. A scene is marked when it is pushed, so it enters the
    // stack once and loops such as tyler_escape and caught_card come to an end.
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        for (int to : g.exits[static_cast<size_t>(at)])
            if (!reached[static_cast<size_t>(to)]) reached[static_cast<size_t>(to)] = true, open.push_back(to);
    }
    std::vector<std::string> missing;
    // An unbuilt scene has no exits, so scenes reachable only through it are listed as well; the
    // first gap in the chain is the one to close.
    for (size_t i = 0; i < reached.size(); ++i) {
        const BuildEntry& entry = g.list.scenes[i];
        const bool built = IsBuilt(entry);
        if (!reached[i]) missing.push_back(std::to_string(i) + " " + entry.name + ": no wired exit leads here");
        else if (!built) missing.push_back(std::to_string(i) + " " + entry.name + ": reached, but not built");
    }
    EXPECT_TRUE(missing.empty()) << "scenes a player cannot reach from scene 0:" << Listed(missing);
}

// The build plan's "leads to": the scenes each scene must open onto (it may open more, such as
// the main menu from a pause page).
const std::pair<const char*, std::vector<const char*>> kLeadsTo[] = {
    {"startup", {"menu_check"}},
    {"menu_check", {"main_menu", "main_menu_night"}},
    {"main_menu", {"arrival"}},
    {"arrival", {"coconut_beach", "fish_ending"}},
    {"coconut_beach", {"raft_cutscene", "fishing", "arrival"}},
    {"raft_cutscene", {"jungle_path"}},
    {"jungle_path", {"road_cutscene"}},
    {"road_cutscene", {"mannys"}},
    {"mannys", {"food_menu"}},
    {"food_menu", {"burger", "nuggies"}},
    {"burger", {"night_street"}},
    {"nuggies", {"night_street"}},
    {"night_street", {"frond_jungle"}},
    {"frond_jungle", {"frond_cutscene"}},
    {"frond_cutscene", {"playplace"}},
    {"playplace", {"shore_card"}},
    {"shore_card", {"shore_path"}},
    {"shore_path", {"seal_shore"}},
    {"seal_shore", {"seal_cutscene", "death"}},
    {"death", {"seal_shore", "main_menu"}},
    {"seal_cutscene", {"tournament_results"}},
    {"tournament_results", {"lighthouse", "startup"}},
    {"lighthouse", {"cave"}},
    {"cave", {"bad_ending", "good_ending"}},
    {"bad_ending", {"bad_credits_cutscene"}},
    {"good_ending", {"tyler_escape"}},
    {"boss_intro", {"boss_arena"}},
    {"boss_arena", {"boss_defeat", "boss_victory"}},
    {"tyler_escape", {"caught_card", "escape_end"}},
    {"caught_card", {"tyler_escape"}},
    {"escape_end", {"boss_intro"}},
    {"boss_defeat", {"boss_arena", "main_menu"}},
    {"boss_victory", {"credits_good"}},
    {"fishing", {"coconut_beach"}},
    {"credits_good", {"menu_check"}},
    {"bad_credits_cutscene", {"credits_bad"}},
    {"fish_ending", {"credits_bad"}},
    {"credits_bad", {"menu_check"}},
    {"main_menu_night", {"arrival"}},
    {"Home", {"1"}},
    {"1", {"startup"}},
};

TEST(ContentGraph, EachSceneOpensOntoTheScenesItLeadsTo) {
    Graph g = ReadGame();
    std::vector<std::string> wrong;
    for (const auto& [from, leads] : kLeadsTo) {
        const int at = g.IndexOf(from);
        // The index is used to look into exits below, so a misspelt name in the table has to stop
        // the test here.
        ASSERT_GE(at, 0) << from;
        // An unknown target gives a negative index, which no exit set contains, so a wrong name on
        // the right-hand side is reported as a missing exit.
        for (const char* to : leads)
            if (!g.exits[static_cast<size_t>(at)].count(g.IndexOf(to))) wrong.push_back(std::string(from) + " does not lead to " + to);
    }
    EXPECT_TRUE(wrong.empty()) << "exits missing from the build plan:" << Listed(wrong);
}

TEST(ContentGraph, EveryRegisteredGameComponentIsPlacedInSomeScene) {
    Graph g = ReadGame();
    const std::set<std::string> components = GameComponents();
    // Without a lower bound, a scan that found nothing would leave the loop below empty and the
    // test would pass.
    ASSERT_GT(components.size(), 100u) << "the scan of game/ found too few registrations";
    std::vector<std::string> missing;
    for (const std::string& name : components) {
        const bool placed = g.placedIn.count(name) > 0;
        if (!placed && !kMadeByCode.count(name)) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "registered game components no scene of the build list places:" << Listed(missing);
}

}  // namespace content_test
