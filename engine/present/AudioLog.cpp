/*
 * Passes audio events to one shared journal: Write builds an entry from the source and the current
 * time, and the sink and history calls go straight to the same journal.
 */
#include "engine/present/AudioLog.h"

#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
Journal<AudioEvent>& State() {
    // Built on first use, so a static initializer elsewhere can reach it whatever the
    // initialization order.
    static Journal<AudioEvent> journal;
    return journal;
}

[[maybe_unused]] const bool reset = Engine::AddStaticReset([] { State().ClearHistory(); });
}  // namespace

const char* AudioEventName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "play";
        case AudioEventKind::PlayOneShot: return "oneshot";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::Pause: return "pause";
        case AudioEventKind::UnPause: return "unpause";
        case AudioEventKind::End: return "end";
    }
    return "?";
}

std::string AudioEvent::ToString() const {
    std::string line = std::string(AudioEventName(kind)) + " " + object;
    // An event with an empty clip name prints without a trailing space, as in "stop Music".
    if (!clip.empty()) line += " " + clip;
    return line;
}

void AudioLog::Write(AudioEventKind kind, AudioSource& source, const std::string& clip) {
    // The object's name is stored as text of its own, so the entry stays readable after the source
    // is gone.
    State().Write(AudioEvent{kind, &source, source.name(), clip, Time::frameCount, Time::unscaledTimeAsDouble});
}

int AudioLog::AddSink(Sink sink) { return State().AddSink(std::move(sink)); }
void AudioLog::RemoveSink(int id) { State().RemoveSink(id); }
const std::vector<AudioEvent>& AudioLog::History() { return State().History(); }
void AudioLog::ClearHistory() { State().ClearHistory(); }

}  // namespace engine
