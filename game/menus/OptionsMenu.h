#pragma once
// The options page: display settings go to the engine at once, every choice is recorded in the
// game state, and the controls are filled from the game state when the page first runs.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/Dropdown.h"
#include "engine/present/Screen.h"
#include "engine/present/Slider.h"
#include "engine/present/Text.h"
#include "engine/present/Toggle.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class OptionsMenu : public Behaviour {
public:
    // The list entry that means no frame-rate cap.
    static constexpr int uncappedEntry = 4;
    // Index of the display's resolution found by the last options page that opened in this run.
    static inline int lastResolution = 0;

    Ref<GameManager> gm;
    SliderRef musicSlider;
    SliderRef sfxSlider;
    DropdownRef resolutionDropdown;
    DropdownRef qualityDropdown;
    DropdownRef frameDropdown;
    TextRef frameRateText;
    ToggleRef fullscreenToggle;
    ToggleRef vSyncToggle;
    ToggleRef photoSensToggle;
    ToggleRef spaceSensToggle;
    std::vector<engine::Resolution> resolutions;

    void SetResolution(int resolutionIndex);
    void SetQuality(int qualityIndex);
    void SetFramerate(int frameIndex);
    void SetVolume(float volume);
    void SetVolumeFX(float volumeFX);
    void SetFullscreen(bool isFullScreen);
    void SetPhotoSensitivity();
    void SetSpaceSensitivity();
    void SetVSync();
    void CloseOptions() {}

    // -1 for the uncapped entry, else the whole number the shown entry reads; nothing when the
    // shown text is not a whole number.
    std::optional<int> ChosenFrameRate() const;

protected:
    void Start() override;
    void Update() override;

private:
    void FillResolutions();
    void FillFromGameState();
};

}  // namespace game
