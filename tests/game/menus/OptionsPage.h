/*
 * Builds the object tree that the options tests operate on, so they can move a control and have
 * the real setter run. The constructor first creates the page, then Control and Child hang each
 * widget under it, and last the page component receives pointers to the same widgets. Changes
 * therefore travel from a widget through its binding to the component, which can read the widgets
 * back.
 */
#pragma once
// An options page wired as a level's scene data wires it: every control's change event bound to
// the page's setter by name, the frame-rate list showing its entry in the text the rule reads.
#include <string>

#include "engine/core/GameObject.h"
#include "game/menus/OptionsMenu.h"

namespace menus_test {

// Holds plain pointers and has no destructor, so a test that opens several pages destroys the page
// object itself and must not use these pointers afterwards.
struct OptionsPage {
    engine::GameObject* page = nullptr;
    game::OptionsMenu* options = nullptr;
    engine::Slider* music = nullptr;
    engine::Slider* sfx = nullptr;
    engine::Dropdown* resolution = nullptr;
    engine::Dropdown* quality = nullptr;
    engine::Dropdown* frames = nullptr;
    engine::Text* resolutionText = nullptr;
    engine::Text* frameText = nullptr;
    engine::Toggle* fullscreen = nullptr;
    engine::Toggle* vSync = nullptr;
    engine::Toggle* photo = nullptr;
    engine::Toggle* space = nullptr;

    // Built hidden, as a menu holds it until the player opens it.
    OptionsPage() {
        using namespace engine;
        page = GameObject::Create("OptionsMenu");
        // Hidden before any component is added, so the opening work waits until a test activates
        // the page.
        page->SetActive(false);
        options = page->AddComponent<game::OptionsMenu>();
        music = Control<Slider>("MusicSlider", "SetVolume", true);
        sfx = Control<Slider>("SfxSlider", "SetVolumeFX", true);
        resolution = Control<Dropdown>("ResolutionDropdown", "SetResolution", true);
        quality = Control<Dropdown>("QualityDropdown", "SetQuality", true);
        frames = Control<Dropdown>("FrameDropdown", "SetFramerate", true);
        fullscreen = Control<Toggle>("FullscreenToggle", "SetFullscreen", true);
        // The last argument is false for these three toggles: their setters are called without the
        // new value.
        vSync = Control<Toggle>("VSyncToggle", "SetVSync", false);
        photo = Control<Toggle>("PhotoSensToggle", "SetPhotoSensitivity", false);
        space = Control<Toggle>("SpaceSensToggle", "SetSpaceSensitivity", false);
        resolutionText = Child("ResolutionLabel")->AddComponent<Text>();
        frameText = Child("FrameLabel")->AddComponent<Text>();
        resolution->captionText = resolutionText;
        frames->captionText = frameText;
        quality->options = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
        // "Fast" is deliberately not a number, and "Unlimited" is the entry that tests expect to
        // give -1.
        frames->options = {"15", "30", "60", "Fast", "Unlimited"};
        // Comes after the caption and the options are set, so the label holds the selected entry's
        // text before the page first reads it.
        frames->RefreshShownValue();

        options->musicSlider = music;
        options->sfxSlider = sfx;
        options->resolutionDropdown = resolution;
        options->qualityDropdown = quality;
        options->frameDropdown = frames;
        options->frameRateText = frameText;
        options->fullscreenToggle = fullscreen;
        options->vSyncToggle = vSync;
        options->photoSensToggle = photo;
        options->spaceSensToggle = space;
    }

    // Parenting to the page makes the widget part of it, so page must already be created.
    engine::GameObject* Child(const std::string& name) {
        auto* child = engine::GameObject::Create(name);
        child->transform->SetParent(page->transform);
        return child;
    }

    template <class C>
    C* Control(const std::string& name, const std::string& setter, bool passValue) {
        C* control = Child(name)->template AddComponent<C>();
        // The setter is found by name at run time, so a misspelt or renamed one still compiles.
        control->onValueChanged.bindings.push_back({page, "OptionsMenu", setter, {}, passValue});
        return control;
    }
};

}  // namespace menus_test
