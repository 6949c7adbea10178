#pragma once
// The runner's output: one JSON object a line, each starting with the frame and the run's clock
//   {"frame":N,"time":T,"event":"log","text":...}            ("level" for warnings and errors)
//   {"frame":N,"time":T,"event":"scene","index":I,"name":...}
//   {"frame":N,"time":T,"event":"dump","object":...,"component":...,"fields":{...}}
//   {"frame":N,"time":T,"event":"expect","ok":false,"line":L,"command":...,"message":...}
//   {"frame":N,"time":T,"event":"error","line":L,"command":...,"message":...}  (a command could not act)
//   {"frame":N,"time":T,"event":"quit"}
//   {"frame":N,"time":T,"event":"host","request":...}                 (with --host record)
//   {"frame":N,"time":T,"event":"restart"}                             (frames count again from 0)
// Keys keep this order and times are rounded to the microsecond, so one seed and script print
// the same bytes every run.
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
struct LogLine;
class Scene;
}  // namespace engine

namespace runner {

struct ScriptCommand;

class EventWriter {
public:
    EventWriter(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {}

    void Log(const engine::LogLine& line);
    void Scene(const engine::Scene& scene);
    void Dump(const std::string& object, const std::string& component, nlohmann::ordered_json fields);
    void Failed(const ScriptCommand& command, const std::string& message, const nlohmann::ordered_json* actual);
    void Error(const ScriptCommand& command, const std::string& message);
    void Quit();
    void Host(const std::string& request);
    void Restart();
    // Sound events go out through here; the audio layer reports them once it is in the engine.
    void Audio(nlohmann::ordered_json event);
    // A line without frame and time, for --list.
    void Plain(const nlohmann::ordered_json& line);

private:
    nlohmann::ordered_json Head(const char* event) const;
    void Write(const nlohmann::ordered_json& line);

    std::ostream& out_;
    bool quiet_;
};

}  // namespace runner
