#pragma once
// Plays an input script against a running engine. Commands act at once, between frames; `wait`
// runs frames. A command that cannot act, or an expectation that does not hold, is reported and
// the script goes on, so one run shows every failure.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Observer.h"
#include "ScriptCommand.h"

namespace engine {
class Engine;
class GameObject;
class Component;
struct TypeInfo;
struct BuildList;
}  // namespace engine

namespace runner {

class EventWriter;

class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, EventWriter& out, std::ostream& err, double dt, std::string scriptName)
        : engine_(engine), out_(out), err_(err), dt_(dt), scriptName_(std::move(scriptName)) {}

    // One frame of the given length: by default the engine's own frame; a front-end with a window
    // also takes its events and draws. Returning false ends the run, as closing a window does.
    using FrameStep = std::function<bool(double seconds)>;
    void SetFrameStep(FrameStep step) { step_ = std::move(step); }
    // `restart`: tears the engine down and starts it again from scene 0, in the same storage, so
    // the engine given to the constructor is the new one. False with why when it could not.
    using Restarter = std::function<bool(std::string& why)>;
    void SetRestart(Restarter restart) { restart_ = std::move(restart); }
    // The run's host and data folder, for the observing commands.
    Observer& observer() { return observer_; }

    void Run(const std::vector<ScriptCommand>& commands);
    // Runs `n` frames, fewer if the game quits.
    void Frames(long n);
    int failures() const { return failures_; }

    // A build index given as a number or a scene name; -1 when the build list has no such scene.
    static int SceneIndex(const engine::BuildList& list, const std::string& indexOrName);

private:
    bool Quitting();
    void Execute(const ScriptCommand& c);
    void Report(const ScriptCommand& c, const std::string& message, const nlohmann::ordered_json* actual);
    engine::GameObject& Target(const std::string& object, const engine::TypeInfo* type) const;
    const engine::TypeInfo& Type(const std::string& name) const;
    engine::Component& ComponentOf(engine::GameObject& object, const engine::TypeInfo& type) const;
    void Steer(const ScriptCommand& c);
    void Repeat(const ScriptCommand& c);
    bool Holds(const ScriptCommand& c, std::optional<CheckFailed>& why) const;
    static constexpr int kMostRounds = 100;
    void Aim(const ScriptCommand& c);
    void Tap(const ScriptCommand& c);
    void Pointer(const ScriptCommand& c, bool enter);
    void Call(const ScriptCommand& c);
    void Set(const ScriptCommand& c);
    void Dump(const std::string& object, const std::string& component);
    void Expect(const ScriptCommand& c);
    void ExpectScene(const ScriptCommand& c);
    void ExpectLog(const ScriptCommand& c);
    void ExpectCount(const ScriptCommand& c);
    // The value an expectation names: a field of a component, of the object or of engine state.
    nlohmann::ordered_json Read(const ScriptCommand& c) const;
    void WaitUntil(const ScriptCommand& c);
    void Restart();

    engine::Engine& engine_;
    EventWriter& out_;
    std::ostream& err_;
    double dt_;
    std::string scriptName_;
    std::vector<InputName> releases_;  // pressed for one frame: let go after the next frame
    size_t logMark_ = 0;
    FrameStep step_;
    Restarter restart_;
    Observer observer_;
    bool quit_ = false;
    int failures_ = 0;
};

}  // namespace runner
