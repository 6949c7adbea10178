#pragma once
// Every play, one-shot, stop, pause and unpause of an audio source, and every clip that runs out,
// as a journal: the runner prints it through a sink, tests read its history, a front-end can
// play from it. A call is recorded as made, whether or not it changes what is heard. The
// history is cleared when a new engine starts.
#include <string>
#include <vector>

#include "engine/core/Journal.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause, End };

struct AudioEvent {
    AudioEventKind kind;
    Ref<AudioSource> source;
    std::string object;  // the source's object, by name
    std::string clip;
    long frame;
    double time;  // unscaled seconds since the engine started
    // "play Music song1", "oneshot Player step2", "stop Music", ...
    std::string ToString() const;
};

class AudioLog {
public:
    using Sink = Journal<AudioEvent>::Sink;
    static void Write(AudioEventKind kind, AudioSource& source, const std::string& clip);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static const std::vector<AudioEvent>& History();
    static void ClearHistory();
};

const char* AudioEventName(AudioEventKind kind);

}  // namespace engine
