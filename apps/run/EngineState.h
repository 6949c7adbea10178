#pragma once
// State the engine keeps for the whole game, read as a pseudo-component of any object or of "*"
// (the name wins over a component of that name, so AudioListener reads the listener's pause and
// volume):
//   RenderSettings   fog, fogColor, fogDensity
//   Time             timeScale, time, unscaledTime, deltaTime, frameCount
//   AudioListener    pause, volume
//   Cursor           lockState ("None", "Locked", "Confined"), visible
//   Screen           width, height, fullScreen, resolutions, currentResolution
//                    (a resolution reads {"width", "height", "refreshRate"})
//   QualitySettings  level, names, vSyncCount
//   Application      targetFrameRate, quitRequested
//   Debug            logEnabled
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace runner {

class EngineState {
public:
    // The fields of the pseudo-component `name`; nothing when it names none.
    static std::optional<nlohmann::ordered_json> Fields(const std::string& name);
};

}  // namespace runner
