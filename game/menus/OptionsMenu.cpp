/*
 * Moves option values between the controls, the engine and the game state. Start works in two
 * passes: the controls first show the engine's state quietly, then the values kept in the game
 * state are put in with change events, so that setters bound to the controls can run. From then on
 * a setter applies a display choice to the engine and records it, while Update polls the
 * frame-rate list.
 */
#include "game/menus/OptionsMenu.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/present/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

// Shared by the pages of one run only; a new run starts from entry 0.
[[maybe_unused]] const bool reset = Engine::AddStaticReset([] { OptionsMenu::lastResolution = 0; });

// Putting a value into a control from code raises its change event, as the toolkit does for
// bound controls.
void Put(const SliderRef& slider, float v) {
    if (slider) slider->value = v;
}
void Put(const DropdownRef& dropdown, int v) {
    if (dropdown) dropdown->value = v;
}
void Put(const ToggleRef& toggle, bool v) {
    if (toggle) toggle->isOn = v;
}
// Showing the engine's state is quiet, so it never overwrites a stored choice before that choice
// is put back into the control.
void Show(const DropdownRef& dropdown, int v) {
    if (!dropdown) return;
    dropdown->value.SetWithoutNotify(v);
    dropdown->RefreshShownValue();
}
void Show(const ToggleRef& toggle, bool v) {
    if (toggle) toggle->isOn.SetWithoutNotify(v);
}
bool IsOn(const ToggleRef& toggle) { return toggle && toggle->isOn; }

// Accepts the text only if from_chars uses up everything left after trimming: " 60 " gives 60,
// while "60 FPS" and a number too large for int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // For blank text both searches return npos, and substr from there would throw.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// FillResolutions has to run before FillFromGameState: it fills the list and writes the resValue
// that is then selected in it. The quiet Show calls also come first, so the stored choices have
// the last word.
void OptionsMenu::Start() {
    gm = GameManager::gameManagerInstance;
    if (!gm) Debug::LogError("OptionsMenu: no GameManager; choices are applied but not kept");
    FillResolutions();
    Show(vSyncToggle, QualitySettings::vSyncCount > 0);
    Show(fullscreenToggle, Screen::fullScreen);
    Show(qualityDropdown, QualitySettings::GetQualityLevel());
    if (auto rate = ChosenFrameRate()) Application::targetFrameRate = *rate;
    FillFromGameState();
}

// Replaces whatever resValue held before. If the third of three modes is the current one, the list
// and resValue both get 2; with no match the list shows entry 0, but resValue takes
// lastResolution.
void OptionsMenu::FillResolutions() {
    resolutions = Screen::resolutions;
    int current = 0;
    std::vector<std::string> entries;
    for (size_t i = 0; i < resolutions.size(); ++i) {
        entries.push_back(resolutions[i].ToString());
        // The last equal entry counts; with none, lastResolution keeps what an earlier page found.
        if (resolutions[i] == Screen::currentResolution) current = lastResolution = static_cast<int>(i);
    }
    if (resolutionDropdown) {
        resolutionDropdown->ClearOptions();
        resolutionDropdown->AddOptions(entries);
    }
    Show(resolutionDropdown, current);
    if (gm) gm->resValue = lastResolution;
}

void OptionsMenu::FillFromGameState() {
    if (!gm) return;
    Put(frameDropdown, gm->frameValue);
    Put(resolutionDropdown, gm->resValue);
    Put(qualityDropdown, gm->quality);
    Put(musicSlider, gm->musicVol);
    Put(sfxSlider, gm->sfxVol);
    Put(vSyncToggle, gm->isVSync);
    Put(fullscreenToggle, gm->isFullscreen);
    Put(photoSensToggle, gm->isPhotoSensitive);
    Put(spaceSensToggle, gm->isSpaceSensitive);
}

// Polling keeps the cap in step with the list even when no event calls SetFramerate. This records
// the list index in frameValue; SetFramerate records the rate itself in frameRate.
void OptionsMenu::Update() {
    if (gm && frameDropdown) gm->frameValue = frameDropdown->value;
    if (auto rate = ChosenFrameRate()) Application::targetFrameRate = *rate;
}

// The index is tested first, so the uncapped entry gives -1 whatever its text reads.
std::optional<int> OptionsMenu::ChosenFrameRate() const {
    if (frameDropdown && frameDropdown->value == uncappedEntry) return -1;
    if (!frameRateText) return std::nullopt;
    return WholeNumber(frameRateText->text);
}

// The index refers to the list copied by FillResolutions; while that list is empty, each index is
// refused.
void OptionsMenu::SetResolution(int resolutionIndex) {
    if (resolutionIndex < 0 || resolutionIndex >= static_cast<int>(resolutions.size())) return;
    const engine::Resolution& chosen = resolutions[static_cast<size_t>(resolutionIndex)];
    Screen::SetResolution(chosen.width, chosen.height, Screen::fullScreen);
    if (gm) gm->resolution = Screen::currentResolution;
}

void OptionsMenu::SetQuality(int qualityIndex) {
    QualitySettings::SetQualityLevel(qualityIndex);
    if (gm && qualityDropdown) gm->quality = qualityDropdown->value;
}

void OptionsMenu::SetFramerate(int) {
    // The rule reads the list's selection and the shown text, not the index the event passes.
    auto rate = ChosenFrameRate();
    // Unreadable text leaves both the engine's cap and the recorded rate as they were.
    if (!rate) return;
    Application::targetFrameRate = *rate;
    if (gm) gm->frameRate = *rate;
}

// The volume setters only record the value; they pass nothing to the engine.
void OptionsMenu::SetVolume(float volume) {
    if (gm) gm->musicVol = volume;
}

void OptionsMenu::SetVolumeFX(float volumeFX) {
    if (gm) gm->sfxVol = volumeFX;
}

void OptionsMenu::SetFullscreen(bool isFullScreen) {
    Screen::fullScreen = isFullScreen;
    if (gm) gm->isFullscreen = isFullScreen;
}

void OptionsMenu::SetVSync() {
    // The engine takes a count and the game state a flag: on gives 1 and true, off or a missing
    // toggle gives 0 and false.
    QualitySettings::vSyncCount = IsOn(vSyncToggle) ? 1 : 0;
    if (gm) gm->isVSync = IsOn(vSyncToggle);
}

void OptionsMenu::SetPhotoSensitivity() {
    if (gm) gm->isPhotoSensitive = IsOn(photoSensToggle);
}

void OptionsMenu::SetSpaceSensitivity() {
    if (gm) gm->isSpaceSensitive = IsOn(spaceSensToggle);
}

REGISTER_COMPONENT(OptionsMenu, Behaviour) {
    type.Field("gm", &OptionsMenu::gm)
        .Field("musicSlider", &OptionsMenu::musicSlider)
        .Field("sfxSlider", &OptionsMenu::sfxSlider)
        .Field("resolutionDropdown", &OptionsMenu::resolutionDropdown)
        .Field("qualityDropdown", &OptionsMenu::qualityDropdown)
        .Field("frameDropdown", &OptionsMenu::frameDropdown)
        .Field("frameRateText", &OptionsMenu::frameRateText)
        .Field("fullscreenToggle", &OptionsMenu::fullscreenToggle)
        .Field("vSyncToggle", &OptionsMenu::vSyncToggle)
        .Field("photoSensToggle", &OptionsMenu::photoSensToggle)
        .Field("spaceSensToggle", &OptionsMenu::spaceSensToggle)
        .Method("SetResolution", &OptionsMenu::SetResolution)
        .Method("SetQuality", &OptionsMenu::SetQuality)
        .Method("SetFramerate", &OptionsMenu::SetFramerate)
        .Method("SetVolume", &OptionsMenu::SetVolume)
        .Method("SetVolumeFX", &OptionsMenu::SetVolumeFX)
        .Method("SetFullscreen", &OptionsMenu::SetFullscreen)
        .Method("SetPhotoSensitivity", &OptionsMenu::SetPhotoSensitivity)
        .Method("SetSpaceSensitivity", &OptionsMenu::SetSpaceSensitivity)
        .Method("SetVSync", &OptionsMenu::SetVSync)
        .Method("CloseOptions", &OptionsMenu::CloseOptions);
}

}  // namespace game
