// Every control that a screen of the game shows as usable must be reached by a pointer at its
// centre, through the engine's pointer path, on the runner's screen and on a phone's. Screens
// are reached as a player reaches them: the first-launch panel, then the scene, then clicks and
// Escape from each screen to the pages they open, two steps deep (where the look holds the
// mouse, Escape frees it first, as on the desktop).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "EventWriter.h"
#include "ObjectFinder.h"
#include "PointerAim.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "engine/core/Random.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/present/Button.h"
#include "engine/present/Canvas.h"
#include "engine/present/Cursor.h"
#include "engine/present/EventSystem.h"
#include "engine/present/Image.h"
#include "engine/present/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

const fs::path kContent = fs::path(GAME_CONTENT);

// Whether `element` is `ancestor` or lies under it in the layout.
bool Within(const UiScene& ui, int element, int ancestor) {
    for (int i = element; i >= 0; i = ui.elements()[static_cast<size_t>(i)].parent)
        if (i == ancestor) return true;
    return false;
}

// Whether something drawn after the element hides its centre from the player: an image of its
// own that is more opaque than see-through (a page over the level, not a clear fader).
bool Hidden(const UiScene& ui, int index, const Vector2& centre) {
    for (size_t i = static_cast<size_t>(index) + 1; i < ui.elements().size(); ++i) {
        const UiElement& e = ui.elements()[i];
        if (e.image && e.image->color.a * e.alpha >= 0.5f && e.rect.Contains(centre) && !Within(ui, static_cast<int>(i), index))
            return true;
    }
    return false;
}

// The controls the screen shows as usable: interactable, with their centre on the screen and
// not hidden under a page.
std::vector<GameObject*> UsableControls() {
    std::vector<GameObject*> controls;
    const Vector2 screen = EventSystem::ScreenSize();
    const UiScene ui = EventSystem::Snapshot();
    for (size_t i = 0; i < ui.elements().size(); ++i) {
        const UiElement& e = ui.elements()[i];
        if (!e.selectable || !e.selectable->IsInteractable()) continue;
        const Vector2 centre(e.rect.x + e.rect.width / 2, e.rect.y + e.rect.height / 2);
        if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) continue;
        if (!Hidden(ui, static_cast<int>(i), centre)) controls.push_back(e.object.Get());
    }
    return controls;
}

// Why each control the pointer cannot reach at its centre is missed.
std::vector<std::string> Unreached(const std::vector<GameObject*>& controls) {
    std::vector<std::string> misses;
    for (GameObject* c : controls) {
        try {
            runner::PointerAim::Centre(*c);
        } catch (const std::runtime_error& e) {
            misses.push_back(e.what());
        }
    }
    return misses;
}

// A covered button is missed, naming what covers it; a cover that lets the pointer through, or a
// canvas that sorts below, leaves it reachable.
TEST(ControlCoverage, FindsACoveredControl) {
    Engine engine;
    Screen::currentResolution = {400, 300, 60};
    auto layout = [](GameObject* o, GameObject* parent) {
        if (parent) o->transform->SetParent(parent->transform, false);
        auto* r = o->AddComponent<UIRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->size = {0, 0};
        return o;
    };
    GameObject* menu = layout(GameObject::Create("Menu"), nullptr);
    menu->AddComponent<Canvas>();
    GameObject* button = layout(GameObject::Create("Play"), menu);
    button->GetComponent<UIRect>()->anchorMax = {0.5f, 0.5f};
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    GameObject* overlay = layout(GameObject::Create("Overlay"), nullptr);
    auto* overlayCanvas = overlay->AddComponent<Canvas>();
    auto* fader = layout(GameObject::Create("Fader"), overlay)->AddComponent<Image>();
    fader->color = {0, 0, 0, 0};

    ASSERT_EQ(UsableControls(), std::vector<GameObject*>{button});
    auto misses = Unreached({button});
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses[0].find("Menu/Play is covered at (100, 75) by Overlay/Fader"), std::string::npos) << misses[0];
    fader->raycastTarget = false;
    EXPECT_TRUE(Unreached({button}).empty());
    fader->raycastTarget = true;
    overlayCanvas->sortOrder = -1;
    EXPECT_TRUE(Unreached({button}).empty());
    overlayCanvas->sortOrder = 0;
    fader->color = {0, 0, 0, 0.9f};
    EXPECT_TRUE(UsableControls().empty()) << "a page over the button hides it: the screen does not show it";
}

// One play from a fresh data folder: the start-up scene, the first-launch answer, the scene
// under test, then the steps (a control to click, or "key:Escape"), each followed by a wait.
class Play {
public:
    // `setup`, when given, is a script played 2 frames after the scene opens instead of the
    // usual 4 s wait, for screens that a player reaches by walking up to something.
    Play(const fs::path& data, int scene, const std::vector<std::string>& steps, const std::string& setup = "",
         Resolution screen = {1920, 1080, 60})
        : writer_(sink_, true), runner_(engine_, writer_, errors_, 1.0 / 60, "coverage") {
        // Settings go to the data folder and saves beside the working folder: both start empty.
        fs::remove_all(data);
        fs::create_directories(data);
        fs::current_path(data);
        Random::InitState(1);
        engine_.buildList = BuildListFile::Read(kContent);
        engine_.SetSceneSource(std::make_unique<JsonSceneSource>(kContent));
        engine_.minLoadFrames = 0;
        if (!engine_.LoadFirstScene(0)) throw std::runtime_error("the start-up scene does not load");
        Screen::currentResolution = screen;
        Do("wait 1f");
        if (scene != 0) {
            Do("click StartButton");
            engine_.LoadScene(scene);
        }
        if (setup.empty()) {
            Do("wait 4s");
        } else {
            Do("wait 2f");
            Do(setup);
        }
        for (const std::string& step : steps) {
            // In a walking level the look holds the mouse: a player frees it with Escape to click.
            if (!step.starts_with("key:") && Cursor::HeldForLooking()) Do("press key:Escape\nwait 2f");
            Do(step.starts_with("key:") ? "press " + step : "click " + step);
            Do("wait 1s");
        }
        stayed_ = engine_.activeScene().buildIndex == scene && !engine_.loadPending() && !Application::quitRequested;
    }
    // Still in the scene under test: the steps opened a page of it rather than leaving it.
    bool stayed() const { return stayed_; }
    std::string errors() const { return errors_.str(); }

private:
    void Do(const std::string& line) { runner_.Run(runner::ScriptParser::Parse(line, "coverage")); }

    Engine engine_;
    std::ostringstream sink_, errors_;
    runner::EventWriter writer_;
    runner::ScriptRunner runner_;
    bool stayed_ = false;
};

std::string Describe(const std::string& scene, const std::vector<std::string>& steps) {
    std::string s = scene;
    for (const std::string& step : steps) s += " > " + step;
    return s;
}

// A built scene on a screen of the runner's size or a small phone's: layouts scale with the
// screen, and what covers what must not change with it.
struct SceneOnScreen {
    std::string scene;
    Resolution screen;
    friend std::ostream& operator<<(std::ostream& out, const SceneOnScreen& c) {
        return out << c.scene << " at " << c.screen.width << "x" << c.screen.height;
    }
};

class ContentControls : public ::testing::TestWithParam<SceneOnScreen> {
protected:
    void SetUp() override {
        // A folder of this process's own: the same scene at other sizes runs beside it.
        data_ = fs::path(testing::TempDir()) / ("coverage-" + std::to_string(getpid()) + "-" + GetParam().scene + "-" +
                                                std::to_string(GetParam().screen.width));
        setenv("XDG_DATA_HOME", data_.c_str(), 1);
        BuildList list = BuildListFile::Read(kContent);
        scene_ = list.IndexOf(GetParam().scene);
    }

    // Checks this screen, then every page its new buttons (and Escape, from the scene's first
    // screen) open, down to `depth` steps.
    void Explore(const std::vector<std::string>& steps, const std::set<std::string>& before, int depth) {
        std::set<std::string> shown;
        std::vector<std::string> next;
        {
            Play play(data_, scene_, steps, "", GetParam().screen);
            const std::string where = Describe(GetParam().scene, steps);
            if (!steps.empty()) {
                EXPECT_EQ(play.errors(), "") << where;
            }
            if (!play.stayed()) return;
            ASSERT_EQ(Screen::width(), GetParam().screen.width) << where << ": the screen under test";
            screens_++;
            const std::vector<GameObject*> controls = UsableControls();
            for (GameObject* c : controls) {
                const std::string path = runner::ObjectFinder::PathOf(*c);
                shown.insert(path);
                if (!before.count(path) && c->GetComponent<Button>()) next.push_back(path);
            }
            for (const std::string& miss : Unreached(controls)) ADD_FAILURE() << where << ": " << miss;
        }
        if (steps.empty()) next.push_back("key:Escape");
        if (depth == 0) return;
        for (const std::string& step : next) {
            std::vector<std::string> deeper = steps;
            deeper.push_back(step);
            Explore(deeper, shown, depth - 1);
        }
    }

    fs::path data_;
    int scene_ = -1;
    int screens_ = 0;
};

TEST_P(ContentControls, EveryUsableControlIsReachedAtItsCentre) {
    ASSERT_GE(scene_, 0);
    Explore({}, {}, 2);
    RecordProperty("screens", screens_);
}

// Screens inside a level, reached as the scenario tests reach them: walking up (by teleport) and
// pressing the touch buttons and keys. The script's own expectation says the screen is there.
struct InLevel {
    const char* name;
    const char* scene;
    const char* setup;
    friend std::ostream& operator<<(std::ostream& out, const InLevel& c) { return out << c.name; }
};

class ScreensInLevels : public ::testing::TestWithParam<InLevel> {};

TEST_P(ScreensInLevels, EveryUsableControlIsReachedAtItsCentre) {
    const InLevel& c = GetParam();
    const fs::path data = fs::path(testing::TempDir()) / ("coverage-" + std::to_string(getpid()) + "-" + c.name);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const int scene = BuildListFile::Read(kContent).IndexOf(c.scene);
    ASSERT_GE(scene, 0) << c.scene;
    Play play(data, scene, {}, c.setup);
    ASSERT_EQ(play.errors(), "") << c.name;
    const std::vector<GameObject*> controls = UsableControls();
    EXPECT_FALSE(controls.empty());
    for (const std::string& miss : Unreached(controls)) ADD_FAILURE() << c.name << ": " << miss;
}

const InLevel kInLevels[] = {
    {"diner_choices", "mannys",
     "set Player FirstPersonController.enabled false\nteleport Player 0 0 1.6 0\n"
     "set Player FirstPersonController.enabled true\nwait 2f\npress touch:E\nwait 3s\n"
     "press touch:Space\nwait 2f\npress touch:Space\nwait 2f\npress touch:Space\nwait 2f\npress touch:Space\nwait 2f\n"
     "expect DialogueCanvas/Choices GameObject.activeSelf == true"},
    {"street_choices", "night_street",
     "set Player FirstPersonController.enabled false\nteleport Player 2.6 0 2.5 0\n"
     "set Player FirstPersonController.enabled true\nwait 2f\npress touch:E\nwait 2.5s\n"
     "press key:Return\nwait 2f\npress key:Return\nwait 2f\npress key:Return\nwait 2f\npress key:Return\nwait 2f\n"
     "expect DialogueCanvas/Choices GameObject.activeSelf == true"},
    {"fishing_locker", "coconut_beach",
     "set Player FirstPersonController.enabled false\nteleport Player 8 0 -22 180\nwait 2f\npress touch:E\nwait 1f\n"
     "expect FishingMenu GameObject.activeSelf == true"},
};

INSTANTIATE_TEST_SUITE_P(Played, ScreensInLevels, testing::ValuesIn(kInLevels),
                         [](const testing::TestParamInfo<InLevel>& info) { return std::string(info.param.name); });

std::vector<SceneOnScreen> BuiltScenes() {
    std::vector<SceneOnScreen> cases;
    for (const auto& s : BuildListFile::Read(kContent).scenes)
        if (!s.file.empty() && fs::exists(kContent / s.file))
            for (Resolution screen : {Resolution{1920, 1080, 60}, Resolution{640, 360, 60}}) cases.push_back({s.name, screen});
    return cases;
}

std::string ParamName(const testing::TestParamInfo<SceneOnScreen>& info) {
    std::string name;
    for (char c : info.param.scene) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return "scene_" + name + "_" + std::to_string(info.param.screen.width);
}

INSTANTIATE_TEST_SUITE_P(Built, ContentControls, testing::ValuesIn(BuiltScenes()), ParamName);

}  // namespace
