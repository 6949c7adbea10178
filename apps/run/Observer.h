#pragma once
// The commands that look beyond fields: log lines that must not appear, sound events, objects
// that must be gone, captured values, host requests, the settings store and the game's files.
// Log and sound are read from their histories since the script's last `mark` (the start of the
// run before the first); host requests since the previous expect-host, like expect-log.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace runner {

struct ScriptCommand;
class ScriptHost;
class DataFolder;

// Thrown by a check that does not hold or a command that cannot act, with the value it saw.
struct CheckFailed {
    std::string message;
    std::optional<nlohmann::ordered_json> actual;
};

class Observer {
public:
    ScriptHost* host = nullptr;              // set with --host record
    const DataFolder* dataFolder = nullptr;  // the run's; null in a front-end that has none

    void Mark();
    // A new engine starts its sound history afresh.
    void EngineRestarted() { audioMark_ = 0; }
    void ExpectNoLog(const ScriptCommand& c) const;
    void ExpectAudio(const ScriptCommand& c) const;
    void ExpectAbsent(const ScriptCommand& c) const;
    void Capture(const std::string& name, nlohmann::ordered_json value) { captures_[name] = std::move(value); }
    // The value a comparison's text stands for: a captured one when it reads $NAME, else none.
    std::optional<nlohmann::ordered_json> Captured(const std::string& text) const;
    void ExpectHost(const ScriptCommand& c);
    void Reward(const ScriptCommand& c);
    void ExpectStore(const ScriptCommand& c) const;
    void ExpectFile(const ScriptCommand& c) const;

    // Whether the value compares with the text or the captured value it names; why not, when not.
    bool Holds(const nlohmann::ordered_json& actual, const std::string& op, const std::string& expected, std::string& why) const;
    // The same as a check: throws CheckFailed when it fails.
    void Compare(const nlohmann::ordered_json& actual, const std::string& op, const std::string& expected) const;

private:
    size_t logMark_ = 0;
    size_t audioMark_ = 0;
    size_t hostMark_ = 0;
    std::map<std::string, nlohmann::ordered_json> captures_;
};

}  // namespace runner
