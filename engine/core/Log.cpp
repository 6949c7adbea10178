/*
 * Keeps the diagnostic log in one journal and stamps each line with the current frame and time.
 */
#include "engine/core/Log.h"

#include <utility>

#include "engine/core/Journal.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
// Built on first use, so code that runs during static initialisation can reach it too.
Journal<LogLine>& State() {
    static Journal<LogLine> journal;
    return journal;
}
}  // namespace

void Debug::Write(LogLevel level, const std::string& text) {
    // With logging off, a line reaches neither the sinks nor the history.
    if (!logEnabled) return;
    State().Write(LogLine{level, text, Time::frameCount, Time::timeAsDouble});
}

int Debug::AddSink(Sink sink) { return State().AddSink(std::move(sink)); }
void Debug::RemoveSink(int id) { State().RemoveSink(id); }
const std::vector<LogLine>& Debug::History() { return State().History(); }
void Debug::ClearHistory() { State().ClearHistory(); }

}  // namespace engine
