/*
 * Carries out a script's checks against logs, sounds, objects, host requests, stored settings and
 * files. A check that holds returns normally; one that fails throws CheckFailed with a message
 * and, where there is one, the value seen. Mark sets the starting point for the log and audio
 * checks, while ExpectHost moves its own mark on each call. Value comparisons pass through Holds,
 * which swaps "$name" for a captured value before asking Expectation.
 */
#include "Observer.h"

#include <system_error>

#include "DataFolder.h"
#include "Expectation.h"
#include "ObjectFinder.h"
#include "ScriptCommand.h"
#include "ScriptHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/present/AudioLog.h"
#include "engine/present/AudioSource.h"
#include "engine/store/SettingsStore.h"

namespace runner {

using namespace engine;
using nlohmann::ordered_json;

namespace {

// For failures without a value to show; those that have one throw CheckFailed directly.
[[noreturn]] void Fail(std::string message) { throw CheckFailed{std::move(message), std::nullopt}; }

bool KindMatches(AudioEventKind kind, const std::string& wanted) {
    // A player hears a one-shot as the sound playing.
    if (wanted == "play") return kind == AudioEventKind::Play || kind == AudioEventKind::PlayOneShot;
    // Other kinds must match their exact event name, so asking for the one-shot kind does not
    // accept a plain play.
    return wanted == AudioEventName(kind);
}

// By name, or by path while the source is there ("Canvas/PauseSound").
bool SourceIs(const AudioEvent& e, const std::string& object) {
    if (object == "*" || e.object == object) return true;
    // The event holds a name but no path, so a path can be compared only while the source still
    // exists. It must be the full path from the root.
    const AudioSource* source = e.source.Get();
    return source && object.find('/') != std::string::npos && ObjectFinder::PathOf(*source->gameObject) == object;
}

ScriptHost& HostOf(ScriptHost* host) {
    if (!host) Fail("the run has no host to ask: run it with --host record");
    return *host;
}

}  // namespace

void Observer::Mark() {
    // The history sizes serve as marks: with 5 lines logged, the next line has index 5 and is the
    // first one checked.
    logMark_ = Debug::History().size();
    audioMark_ = AudioLog::History().size();
}

void Observer::ExpectNoLog(const ScriptCommand& c) const {
    const auto& history = Debug::History();
    // If the history is now shorter than the mark, min starts the loop at its end and nothing is
    // checked.
    for (size_t i = std::min(logMark_, history.size()); i < history.size(); ++i)
        if (history[i].text == c.value)
            Fail("log line \"" + c.value + "\" at frame " + std::to_string(history[i].frame) + ", since the mark");
}

void Observer::ExpectAudio(const ScriptCommand& c) const {
    const auto& history = AudioLog::History();
    ordered_json heard = ordered_json::array();
    for (size_t i = std::min(audioMark_, history.size()); i < history.size(); ++i) {
        const AudioEvent& e = history[i];
        if (!SourceIs(e, c.object)) continue;
        // An empty value accepts any clip. Sounds from the right source that do not match are
        // collected, so the failure shows what was heard instead.
        if (KindMatches(e.kind, c.op) && (c.value.empty() || e.clip == c.value)) return;
        heard.push_back(e.ToString());
    }
    throw CheckFailed{"no " + c.op + (c.value.empty() ? "" : " of " + c.value) + " on " + c.object + " since the mark",
                      heard};
}

void Observer::ExpectAbsent(const ScriptCommand& c) const {
    GameObject* o = ObjectFinder::Find(c.object);
    // A missing object meets the expectation at once, whether or not a component was named.
    if (!o) return;
    if (c.component.empty()) Fail(ObjectFinder::PathOf(*o) + " is there");
    const TypeInfo* type = TypeRegistry::Find(c.component);
    // An unknown type is a failure, since a misspelt name would otherwise pass as an absent
    // component.
    if (!type) Fail("no component type \"" + c.component + "\"");
    // A component already destroyed but still attached to its object counts as gone.
    if (Component* found = o->GetComponent(*type); found && !found->IsDestroyed())
        Fail(ObjectFinder::PathOf(*o) + " still has " + type->name);
}

// Nothing is returned for ordinary text, which tells Holds to compare it as written. "$hp" looks
// up "hp", and a name that was not captured fails the check instead of being compared as text.
std::optional<ordered_json> Observer::Captured(const std::string& text) const {
    if (text.empty() || text[0] != '$') return std::nullopt;
    auto it = captures_.find(text.substr(1));
    if (it == captures_.end()) Fail("nothing was captured as \"" + text.substr(1) + "\"");
    return it->second;
}

bool Observer::Holds(const ordered_json& actual, const std::string& op, const std::string& expected, std::string& why) const {
    const std::optional<ordered_json> captured = Captured(expected);
    // A captured value keeps its JSON type, so a captured text "5" does not equal the number 5,
    // whereas a typed 5 is read to suit the actual value.
    return captured ? Expectation::HoldsValue(actual, op, *captured, why) : Expectation::Holds(actual, op, expected, why);
}

void Observer::Compare(const ordered_json& actual, const std::string& op, const std::string& expected) const {
    std::string why;
    if (!Holds(actual, op, expected, why)) throw CheckFailed{why, actual};
}

void Observer::ExpectHost(const ScriptCommand& c) {
    const auto& requests = HostOf(host).requests;
    const size_t from = std::min(hostMark_, requests.size());
    // The mark moves before the search, so the requests are used up whether or not one matches.
    // With the mark at 2 and 5 requests, this call looks at 2, 3 and 4, and the next starts at 5
    // even if 2 matched.
    hostMark_ = requests.size();
    ordered_json seen = ordered_json::array();
    for (size_t i = from; i < requests.size(); ++i) {
        if (requests[i] == c.value) return;
        seen.push_back(requests[i]);
    }
    throw CheckFailed{"no host request \"" + c.value + "\" since the previous expect-host", seen};
}

void Observer::Reward(const ScriptCommand&) {
    // Reward reports false when no request is waiting for an answer, and the check fails then.
    if (!HostOf(host).Reward())
        Fail(std::string("the game has not asked for a rewarded video (") + ScriptHost::kRewardedVideo + ") to answer");
}

void Observer::ExpectStore(const ScriptCommand& c) const {
    // A key that is not stored reads as null rather than as a number, so a script can tell it from
    // a stored 0 by comparing with null.
    const ordered_json actual = SettingsStore::HasKey(c.name) ? ordered_json(SettingsStore::GetInt(c.name)) : ordered_json(nullptr);
    Compare(actual, c.op, c.value);
}

void Observer::ExpectFile(const ScriptCommand& c) const {
    if (!dataFolder) Fail("this run has no data folder");
    std::filesystem::path path;
    std::string why;
    if (!dataFolder->Resolve(c.value, path, why)) Fail(why);
    std::error_code ec;
    // The error_code form reports trouble as false instead of throwing, and a folder does not
    // count as a file.
    const bool exists = std::filesystem::is_regular_file(path, ec);
    if (c.op == "exists" && !exists) Fail(c.value + " is missing");
    if (c.op == "missing" && exists) Fail(c.value + " exists");
    if (c.op == "bytes") {
        if (!exists) Fail(c.value + " is missing");
        const auto size = std::filesystem::file_size(path, ec);
        // The expected size comes from the command's first number, a double, hence the cast. If
        // the size cannot be read, the check fails and shows 0.
        if (ec || static_cast<double>(size) != c.numbers.at(0))
            throw CheckFailed{c.value + " has another size", ordered_json(ec ? 0 : size)};
    }
}

}  // namespace runner
