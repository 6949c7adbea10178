#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/LookSpeed.h"

using namespace engine;
using namespace game;

namespace {

class LookSpeedPage : public ::testing::Test {
protected:
    LookSpeedPage() {
        char pattern[] = "/tmp/look_speed_XXXXXX";
        dataDir = mkdtemp(pattern);
        setenv("XDG_DATA_HOME", dataDir.c_str(), 1);
        SettingsStore::Reset();
    }
    ~LookSpeedPage() override { std::filesystem::remove_all(dataDir); }

    // An options page with its slider, bound as the page binds it, then shown.
    Slider* Page() {
        GameObject* o = GameObject::Create("LookSpeedSlider");
        o->SetActive(false);
        auto* slider = o->AddComponent<Slider>();
        auto* speed = o->AddComponent<LookSpeed>();
        speed->lookSlider = slider;
        slider->onValueChanged.AddListener([speed](const Argument& v) { speed->SetLookSpeed(std::get<float>(v)); });
        o->SetActive(true);
        engine.Tick(1.0 / 60);
        return slider;
    }

    std::filesystem::path dataDir;
    Engine engine;
};

// The slider spans a quarter to three times the default feel; a choice applies at once, is
// kept, and comes back on the next run's page, which also applies it before the page is opened.
TEST_F(LookSpeedPage, AChoiceAppliesAtOnceAndComesBackNextRun) {
    Slider* slider = Page();
    EXPECT_EQ(Input::lookSpeed(), 1);
    EXPECT_EQ(slider->value, 1);
    EXPECT_EQ(slider->minValue, 0.25f);
    EXPECT_EQ(slider->maxValue, 3);
    EXPECT_FALSE(SettingsStore::HasKey("Look_Speed"));  // showing the default writes nothing

    const struct {
        float chosen, applied;
    } cases[] = {{1.5f, 1.5f}, {9, 3}, {0.25f, 0.25f}, {0.6f, 0.6f}};
    for (const auto& c : cases) {
        slider->value = c.chosen;
        EXPECT_FLOAT_EQ(Input::lookSpeed(), c.applied) << c.chosen;
    }
    EXPECT_EQ(SettingsStore::GetInt("Look_Speed"), 60);

    Input::SetLookSpeed(1);  // as a new engine starts
    SettingsStore::Reset();
    Slider* again = Page();
    EXPECT_FLOAT_EQ(Input::lookSpeed(), 0.6f);
    EXPECT_FLOAT_EQ(again->value, 0.6f);
}

}  // namespace
