/*
 * Turns what happens in a run into JSON lines on one output stream. The event methods start from
 * Head, which stamps the frame, the clock and the event name, then append their own keys and hand
 * the object to Write; Plain gives the caller's object to Write unstamped. ordered_json keeps
 * insertion order, so the order of the assignments is the order printed. The stream is held by
 * reference and must outlive the writer.
 */
#include "EventWriter.h"

#include <cmath>

#include "ScriptCommand.h"
#include "engine/core/Log.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace runner {

using nlohmann::ordered_json;

ordered_json EventWriter::Head(const char* event) const {
    // Scaling up, rounding and scaling back keeps six decimals: 1.23456789 becomes 1234568, then
    // 1.234568.
    const double time = std::round(engine::Time::unscaledTimeAsDouble * 1e6) / 1e6;
    return ordered_json{{"frame", engine::Time::frameCount}, {"time", time}, {"event", event}};
}

// An indent of -1 keeps the object on one line, and line breaks inside texts are escaped, so a
// reader can split the output at '\n'.
void EventWriter::Write(const ordered_json& line) {
    // Invalid UTF-8 in a game text is replaced rather than ending the run.
    out_ << line.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n';
}

void EventWriter::Log(const engine::LogLine& line) {
    ordered_json j = Head("log");
    j["text"] = line.text;
    // An Info line carries no level key; a level that is neither Info nor Warning prints as
    // "error".
    if (line.level != engine::LogLevel::Info) j["level"] = line.level == engine::LogLevel::Warning ? "warning" : "error";
    Write(j);
}

void EventWriter::Scene(const engine::Scene& scene) {
    ordered_json j = Head("scene");
    j["index"] = scene.buildIndex;
    j["name"] = scene.name;
    Write(j);
}

void EventWriter::Dump(const std::string& object, const std::string& component, ordered_json fields) {
    ordered_json j = Head("dump");
    j["object"] = object;
    j["component"] = component;
    j["fields"] = std::move(fields);
    Write(j);
}

void EventWriter::Failed(const ScriptCommand& command, const std::string& message, const ordered_json* actual) {
    ordered_json j = Head("expect");
    j["ok"] = false;
    j["line"] = command.line;
    j["command"] = command.text;
    // The key is left out when the check had no value to show, which differs from a value that is
    // null.
    if (actual) j["actual"] = *actual;
    j["message"] = message;
    Write(j);
}

void EventWriter::Error(const ScriptCommand& command, const std::string& message) {
    ordered_json j = Head("error");
    j["line"] = command.line;
    j["command"] = command.text;
    j["message"] = message;
    Write(j);
}

void EventWriter::Quit() { Write(Head("quit")); }

void EventWriter::Host(const std::string& request) {
    ordered_json j = Head("host");
    j["request"] = request;
    Write(j);
}

void EventWriter::Restart() { Write(Head("restart")); }

void EventWriter::Audio(ordered_json event) {
    if (quiet_) return;
    ordered_json j = Head("audio");
    for (auto& [key, value] : event.items()) j[key] = value;
    Write(j);
}

void EventWriter::Plain(const ordered_json& line) { Write(line); }

}  // namespace runner
