#include "engine/core/Log.h"

#include <utility>

#include "engine/runtime/Time.h"

namespace engine {

namespace {
struct LogState {
    std::vector<std::pair<int, Debug::Sink>> sinks;
    std::vector<LogLine> history;
    int nextId = 1;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Debug::Write(LogLevel level, const std::string& text) {
    if (!logEnabled) return;
    LogLine line{level, text, Time::frameCount, Time::timeAsDouble};
    auto& s = State();
    s.history.push_back(line);
    auto sinks = s.sinks;  // a sink may remove itself
    for (auto& [id, sink] : sinks) sink(line);
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Debug::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

const std::vector<LogLine>& Debug::History() { return State().history; }
void Debug::ClearHistory() { State().history.clear(); }

}  // namespace engine
