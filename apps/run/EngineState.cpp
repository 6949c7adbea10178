/*
 * Answers a request for a named group of engine-wide settings or counters with a JSON object of
 * their values. Fields compares the name with a fixed list and reads the engine at the moment of
 * the call, keeping no copy between calls. The ordered JSON type keeps the fields in the order
 * they are written here, so output from separate calls lines up.
 */
#include "EngineState.h"

#include "StateDumper.h"
#include "engine/core/Log.h"
#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/present/QualitySettings.h"
#include "engine/present/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace runner {

using namespace engine;
using nlohmann::ordered_json;

namespace {

// Shared by the list of resolutions and the current one, so both have the same fields.
ordered_json ResolutionFields(const Resolution& r) {
    return ordered_json{{"width", r.width}, {"height", r.height}, {"refreshRate", r.refreshRate}};
}

const char* LockName(CursorLockMode mode) {
    switch (mode) {
        case CursorLockMode::None: return "None";
        case CursorLockMode::Locked: return "Locked";
        case CursorLockMode::Confined: return "Confined";
    }
    // Reached only by a value outside the three named modes, such as one cast from a number.
    return "?";
}

}  // namespace

// Names must match exactly, case included.
std::optional<ordered_json> EngineState::Fields(const std::string& name) {
    if (name == "RenderSettings") return StateDumper::RenderSettingsFields();
    if (name == "Time")
        return ordered_json{{"timeScale", StateDumper::Number(Time::timeScale)},
                            {"time", StateDumper::Number(Time::time)},
                            {"unscaledTime", StateDumper::Number(Time::unscaledTime)},
                            {"deltaTime", StateDumper::Number(Time::deltaTime)},
                            {"frameCount", Time::frameCount}};
    if (name == "AudioListener")
        return ordered_json{{"pause", AudioListener::pause}, {"volume", StateDumper::Number(AudioListener::volume)}};
    if (name == "Cursor") return ordered_json{{"lockState", LockName(Cursor::lockState)}, {"visible", Cursor::visible}};
    if (name == "Screen") {
        // Made an array from the start, so that a screen with no resolutions gives [] and not
        // null.
        ordered_json resolutions = ordered_json::array();
        for (const Resolution& r : Screen::resolutions) resolutions.push_back(ResolutionFields(r));
        return ordered_json{{"width", Screen::width()},
                            {"height", Screen::height()},
                            {"fullScreen", Screen::fullScreen},
                            {"resolutions", std::move(resolutions)},
                            {"currentResolution", ResolutionFields(Screen::currentResolution)}};
    }
    if (name == "QualitySettings")
        return ordered_json{{"level", QualitySettings::GetQualityLevel()},
                            {"names", QualitySettings::names},
                            {"vSyncCount", QualitySettings::vSyncCount}};
    if (name == "Application")
        return ordered_json{{"targetFrameRate", Application::targetFrameRate},
                            {"quitRequested", Application::quitRequested}};
    if (name == "Debug") return ordered_json{{"logEnabled", Debug::logEnabled}};
    // An empty optional marks an unknown name, which a caller can tell apart from a group that was
    // found.
    return std::nullopt;
}

}  // namespace runner
