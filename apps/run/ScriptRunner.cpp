/*
 * Carries out script commands one at a time against a running engine. Run hands each command to
 * Execute, whose helpers look up the objects, act or compare, and throw a Failure when they
 * cannot; Run catches it, Report counts and prints it, and the next command follows. Commands take
 * effect between frames, and Frames is where this class moves the engine forward, lets go of
 * one-frame presses and notices a quit. The pending releases, the quit flag and the log mark carry
 * over from one command to the next.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <optional>

#include "EngineState.h"
#include "EventWriter.h"
#include "Expectation.h"
#include "FieldWriter.h"
#include "NumberText.h"
#include "ObjectFinder.h"
#include "PlayerSteering.h"
#include "PointerAim.h"
#include "StateDumper.h"
#include "engine/present/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace runner {

using namespace engine;
using nlohmann::ordered_json;
using Kind = ScriptCommand::Kind;

namespace {

// Why a command could not do what it says, with the value it saw when it has one.
using Failure = CheckFailed;

// Raises a failure that carries no observed value. Being noreturn, it lets callers use a pointer
// right after the null check that calls it.
[[noreturn]] void Fail(std::string message) { throw Failure{std::move(message), std::nullopt}; }

// Succeeds when the number takes up the whole text: for "12abc" the parse stops at the "a", so end
// is not the end of the text and the result is false. Empty text fails through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Turns a script's text into the kind of value the method's parameter declares. Text that does not
// fit becomes a failure naming the method, before the method is called.
Argument ParseArgument(const MethodInfo& method, const std::string& text) {
    const std::string call = method.name + " takes ";
    switch (method.parameter) {
        case ArgumentKind::None:
            if (!text.empty()) Fail(method.name + " takes no argument");
            return {};
        case ArgumentKind::Int: {
            int v = 0;
            if (!ParseNumber(text, v)) Fail(call + "a whole number, not \"" + text + "\"");
            return v;
        }
        case ArgumentKind::Float: {
            float v = 0;
            try {
                v = NumberText::Float(text);
            } catch (const std::invalid_argument& e) {
                // Run catches Failure, so the parser's own exception is turned into one here;
                // otherwise it would end the whole script.
                Fail(call + "a number: " + e.what());
            }
            return v;
        }
        case ArgumentKind::Bool:
            if (text != "true" && text != "false") Fail(call + "true or false, not \"" + text + "\"");
            return text == "true";
        case ArgumentKind::String: return text;
    }
    return {};
}

}  // namespace

// Text that parses as a number is taken as an index and not tried as a name: with three scenes,
// "2" gives 2 and "3" gives -1.
int ScriptRunner::SceneIndex(const BuildList& list, const std::string& text) {
    int index = -1;
    if (ParseNumber(text, index)) return index >= 0 && index < static_cast<int>(list.scenes.size()) ? index : -1;
    return list.IndexOf(text);
}

// Also runs the body of a repeat, so it can be nested. A quit does not leave the loop: Frames then
// runs nothing, while commands that need no frame still act, and a restart can clear the flag.
void ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        try {
            Execute(c);
        } catch (const Failure& f) {
            // The pointer is null when the failure has no value to show. It points into f, so
            // Report must be done with it before the handler ends.
            Report(c, f.message, f.actual ? &*f.actual : nullptr);
        }
    }
}

void ScriptRunner::Report(const ScriptCommand& c, const std::string& message, const ordered_json* actual) {
    failures_++;
    // The kinds reported as failed expectations; any other kind is reported as a command that
    // could not act. A new checking command has to be added here to get the right wording.
    static const Kind expectations[] = {Kind::Expect,      Kind::ExpectScene,  Kind::ExpectLog,   Kind::ExpectCount,
                                        Kind::ExpectNoLog, Kind::WaitUntil,    Kind::ExpectAudio, Kind::ExpectAbsent,
                                        Kind::ExpectHost,  Kind::ExpectStore,  Kind::ExpectFile};
    const bool expectation = std::find(std::begin(expectations), std::end(expectations), c.kind) != std::end(expectations);
    if (expectation) out_.Failed(c, message, actual);
    else out_.Error(c, message);
    // Commands from the command line (--dump) have no script line.
    if (c.line > 0) err_ << (c.file.empty() ? scriptName_ : c.file) << ":" << c.line << ": ";
    else err_ << "run: ";
    err_ << (expectation ? "expectation failed" : "cannot") << ": " << c.text << ": " << message << "\n";
}

// Asks about a quit before each frame, so a quit from the previous frame or command stops it
// early, and n of 0 runs nothing.
void ScriptRunner::Frames(long n) {
    for (long i = 0; i < n && !Quitting(); ++i) {
        bool goOn = true;
        if (step_) goOn = step_(dt_);
        else engine_.Tick(dt_);
        // Released after the frame, so the engine gets one frame with the input down. This happens
        // even when the step asked to stop, which leaves no input waiting.
        for (const InputName& input : releases_) input.Press(engine_.feed, false);
        releases_.clear();
        // Set directly, so a run ended by the frame step writes no quit event; Quitting writes one
        // just for a quit the application requested.
        if (!goOn) quit_ = true;
    }
}

bool ScriptRunner::Quitting() {
    // A quit asked for in a frame or by a command ends the run before the next frame, as a player quits.
    if (Application::quitRequested && !quit_) {
        // Latched before writing, so repeated calls write the quit event once. Restart is what
        // clears it.
        quit_ = true;
        out_.Quit();
    }
    return quit_;
}

const TypeInfo& ScriptRunner::Type(const std::string& name) const {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type) Fail("no component type \"" + name + "\"");
    return *type;
}

// Resolves the object a command names. "*" needs a type to search by, so commands that pass
// nullptr refuse it.
GameObject& ScriptRunner::Target(const std::string& object, const TypeInfo* type) const {
    if (object == "*") {
        if (!type) Fail("\"*\" stands for the first object carrying the component a command names");
        GameObject* found = ObjectFinder::FirstWith(*type);
        if (!found) Fail("no object carries " + type->name);
        return *found;
    }
    GameObject* found = ObjectFinder::Find(object);
    if (!found) Fail("no object named \"" + object + "\"");
    return *found;
}

Component& ScriptRunner::ComponentOf(GameObject& object, const TypeInfo& type) const {
    Component* c = object.GetComponent(type);
    if (!c) Fail(ObjectFinder::PathOf(object) + " has no " + type.name);
    return *c;
}

// Dispatches on the kind. The cases index c.numbers without checking its size, so a command must
// arrive with the numbers its kind needs.
void ScriptRunner::Execute(const ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Wait:
            // A negative frame count means the time was given in seconds. Part frames round up, so
            // 2.5 frames become 3, while the 1e-9 keeps a division result such as
            // 3.0000000000000004 at 3 instead of 4.
            Frames(c.frames >= 0 ? c.frames : static_cast<long>(std::ceil(c.seconds / dt_ - 1e-9)));
            break;
        case Kind::Press:
            c.input.Press(engine_.feed, true);
            // Queued for Frames to release after the next frame; Hold queues nothing and stays
            // down until a release command.
            releases_.push_back(c.input);
            break;
        case Kind::Hold: c.input.Press(engine_.feed, true); break;
        case Kind::Release: c.input.Press(engine_.feed, false); break;
        case Kind::Axis: c.input.Move(engine_.feed, static_cast<float>(c.numbers[0])); break;
        case Kind::Pointer: engine_.feed.PointerMove(static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])); break;
        case Kind::Click:
        case Kind::PointerAt: Aim(c); break;
        case Kind::Tap: Tap(c); break;
        case Kind::Enter:
        case Kind::Exit: Pointer(c, c.kind == Kind::Enter); break;
        case Kind::Call: Call(c); break;
        case Kind::Set: Set(c); break;
        case Kind::Teleport: {
            GameObject& o = Target(c.object, nullptr);
            o.transform->SetPosition(Vector3(c.numbers[0], c.numbers[1], c.numbers[2]));
            // The optional fourth number is the angle about y; the x and z angles are set to 0.
            // Without it the rotation is left as it was.
            if (c.numbers.size() > 3) o.transform->SetRotation(math::Euler(0, static_cast<float>(c.numbers[3]), 0));
            break;
        }
        case Kind::Load: {
            int index = SceneIndex(engine_.buildList, c.value);
            if (index < 0) Fail("the build list has no scene \"" + c.value + "\"");
            engine_.LoadScene(index);
            break;
        }
        case Kind::Dump: Dump(c.object, c.component); break;
        case Kind::Expect: Expect(c); break;
        case Kind::ExpectScene: ExpectScene(c); break;
        case Kind::ExpectLog: ExpectLog(c); break;
        case Kind::ExpectCount: ExpectCount(c); break;
        case Kind::Mark: observer_.Mark(); break;
        case Kind::ExpectNoLog: observer_.ExpectNoLog(c); break;
        case Kind::WaitUntil: WaitUntil(c); break;
        case Kind::ExpectAudio: observer_.ExpectAudio(c); break;
        case Kind::ExpectAbsent: observer_.ExpectAbsent(c); break;
        // Read runs first, so a missing object or field fails before anything is captured under
        // the name.
        case Kind::Capture: observer_.Capture(c.name, Read(c)); break;
        case Kind::ExpectHost: observer_.ExpectHost(c); break;
        case Kind::Reward: observer_.Reward(c); break;
        case Kind::ExpectStore: observer_.ExpectStore(c); break;
        case Kind::ExpectFile: observer_.ExpectFile(c); break;
        case Kind::Restart: Restart(); break;
        case Kind::WalkTo:
        case Kind::LookAt: Steer(c); break;
        case Kind::Repeat: Repeat(c); break;
    }
}

void ScriptRunner::Steer(const ScriptCommand& c) {
    // Steering runs its frames through this callback, so pending releases and the quit check work
    // as in a wait. When the game asks to quit during a frame, the next call latches quit_, runs
    // no frame and returns false.
    PlayerSteering steering(engine_, [this] {
        Frames(1);
        return !quit_;
    });
    std::string why;
    // An empty object name means the numbers are a position to walk to. With an object, the first
    // number is optional and is passed on as nullopt when absent.
    if (c.kind == Kind::LookAt) why = steering.LookAt(Target(c.object, nullptr));
    else if (c.object.empty()) why = steering.WalkTo(Vector2(c.numbers[0], c.numbers[1]));
    else why = steering.WalkTo(Target(c.object, nullptr), c.numbers.empty() ? std::nullopt : std::optional<float>(c.numbers[0]));
    if (!why.empty()) Fail(why);
}

void ScriptRunner::Aim(const ScriptCommand& c) {
    GameObject& target = Target(c.object, nullptr);
    // The aiming helpers report trouble as runtime_error; it is rethrown as a Failure so that Run
    // can report it and go on.
    try {
        const Vector2 at = PointerAim::Centre(target);
        if (c.kind == Kind::Click) PointerAim::Click(engine_, at);
        else PointerAim::MoveMouse(engine_, at);
    } catch (const std::runtime_error& e) {
        Fail(e.what());
    }
}

void ScriptRunner::Tap(const ScriptCommand& c) {
    try {
        PointerAim::Tap(Vector2(static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])));
    } catch (const std::runtime_error& e) {
        Fail(e.what());
    }
}

void ScriptRunner::Pointer(const ScriptCommand& c, bool enter) {
    GameObject& o = Target(c.object, nullptr);
    if (enter) EventSystem::PointerEnter(o);
    else EventSystem::PointerExit(o);
}

void ScriptRunner::Call(const ScriptCommand& c) {
    const TypeInfo& type = Type(c.component);
    Component& component = ComponentOf(Target(c.object, &type), type);
    // Looked up on the type the component itself reports, which also supplies the name in the
    // error.
    const MethodInfo* method = component.Type().FindMethod(c.member);
    if (!method) Fail(component.Type().name + " has no method \"" + c.member + "\"");
    std::string error;
    if (!TypeRegistry::Call(component, c.member, ParseArgument(*method, c.value), &error)) Fail(error);
}

void ScriptRunner::Set(const ScriptCommand& c) {
    std::string why;
    bool done;
    // The object's own state is not a component, so it has its own writer. No type is passed to
    // Target here, so "*" is refused.
    if (c.component == "GameObject") {
        done = FieldWriter::SetObject(Target(c.object, nullptr), c.member, c.value, why);
    } else {
        const TypeInfo& type = Type(c.component);
        done = FieldWriter::Set(ComponentOf(Target(c.object, &type), type), c.member, c.value, why);
    }
    if (!done) Fail(why);
}

void ScriptRunner::Dump(const std::string& object, const std::string& component) {
    // Engine state is tried first, then the object itself, then a component type, the same order
    // of meaning a script gets from Read apart from the GameObject check coming first there.
    if (auto state = EngineState::Fields(component)) {
        // Engine state needs no object, so "*" is written as it stands; any other name must still
        // resolve or the command fails.
        out_.Dump(object == "*" ? object : ObjectFinder::PathOf(Target(object, nullptr)), component, std::move(*state));
        return;
    }
    if (component == "GameObject" || component.empty()) {
        GameObject& o = Target(object, nullptr);
        out_.Dump(ObjectFinder::PathOf(o), "GameObject", StateDumper::ObjectFields(o));
        // Naming GameObject stops here, while an empty component name goes on to dump each
        // component not yet destroyed.
        if (!component.empty()) return;
        for (const auto& c : o.components())
            if (!c->IsDestroyed()) out_.Dump(ObjectFinder::PathOf(o), c->Type().name, StateDumper::Fields(*c));
        return;
    }
    const TypeInfo& type = Type(component);
    GameObject& o = Target(object, &type);
    out_.Dump(ObjectFinder::PathOf(o), type.name, StateDumper::Fields(ComponentOf(o, type)));
}

// Builds the JSON the command's component names, then follows c.member into it. Expect, Capture
// and the repeated checks in Holds share it.
ordered_json ScriptRunner::Read(const ScriptCommand& c) const {
    ordered_json fields;
    if (c.component == "GameObject") {
        fields = StateDumper::ObjectFields(Target(c.object, nullptr));
    } else if (auto state = EngineState::Fields(c.component)) {
        // The result is not used: the call is there to fail when the named object does not exist.
        if (c.object != "*") Target(c.object, nullptr);
        fields = std::move(*state);
    } else {
        const TypeInfo& type = Type(c.component);
        // Asks for just the field before the first dot, so "position.x" reads "position". Without
        // a dot, find gives npos and substr keeps the whole name.
        fields = StateDumper::Fields(ComponentOf(Target(c.object, &type), type), c.member.substr(0, c.member.find('.')));
    }
    const ordered_json* actual = Expectation::Path(fields, c.member);
    if (!actual) Fail(c.component + " has no field or part \"" + c.member + "\"");
    // Returned as a copy, since actual points into the local fields.
    return *actual;
}

void ScriptRunner::Expect(const ScriptCommand& c) { observer_.Compare(Read(c), c.op, c.value); }

// Frame by frame until the expectation holds; at the timeout it fails with the last value read.
// An object that is not there yet counts as not holding.
void ScriptRunner::WaitUntil(const ScriptCommand& c) {
    // Same rounding as a wait in seconds.
    const long limit = c.frames >= 0 ? c.frames : static_cast<long>(std::ceil(c.seconds / dt_ - 1e-9));
    for (long waited = 0;; ++waited) {
        std::optional<Failure> last;
        // Checked before any frame runs: with a limit of 2 it checks after 0, 1 and 2 frames, and
        // a limit of 0 checks once. A false result has filled last, which the lines below rely on.
        if (Holds(c, last)) return;
        if (waited >= limit || Quitting()) {
            last->message = "still " + last->message + " after " + std::to_string(waited) + " frames";
            // Keeps the last value read, so Report can show it beside the new message.
            throw *last;
        }
        Frames(1);
    }
}

// Round after round of the same commands, as a player tries again, until the condition holds.
void ScriptRunner::Repeat(const ScriptCommand& c) {
    for (int round = 0;; ++round) {
        std::optional<Failure> last;
        if (Holds(c, last)) return;
        // The cap ends a loop whose condition never comes true: at most kMostRounds rounds run,
        // with one more check after the last.
        if (round >= kMostRounds || Quitting()) {
            last->message = "still " + last->message + " after " + std::to_string(round) + " rounds";
            throw *last;
        }
        // Failures inside the body are reported and counted by this inner Run, and do not end the
        // round or the repeat.
        Run(c.body);
    }
}

// A condition checked again and again: the usual "not yet" is an answer, not an exception.
bool ScriptRunner::Holds(const ScriptCommand& c, std::optional<Failure>& why) const {
    try {
        ordered_json actual = Read(c);
        std::string message;
        if (observer_.Holds(actual, c.op, c.value, message)) return true;
        // Keeps the value along with the reason, so a timeout can report what was last seen.
        why = Failure{std::move(message), std::move(actual)};
    } catch (const Failure& f) {
        why = f;  // not there yet counts as not holding
    }
    return false;
}

void ScriptRunner::Restart() {
    if (!restart_) Fail("this front-end cannot restart the game");
    std::string why;
    // Releases still waiting belong to presses made before the restart and must not reach the
    // restarted engine.
    releases_.clear();
    if (!restart_(why)) Fail(why);
    // Cleared after a successful restart, as Frames would otherwise refuse to run.
    quit_ = false;
    observer_.EngineRestarted();
}

void ScriptRunner::ExpectScene(const ScriptCommand& c) {
    const int index = SceneIndex(engine_.buildList, c.value);
    if (index < 0) Fail("the build list has no scene \"" + c.value + "\"");
    const Scene& open = engine_.activeScene();
    if (open.buildIndex != index)
        Fail("the open scene is " + std::to_string(open.buildIndex) + " \"" + open.name + "\"");
}

void ScriptRunner::ExpectLog(const ScriptCommand& c) {
    const auto& history = Debug::History();
    // A history shorter than the mark has been emptied since, so the search starts again from its
    // beginning.
    if (logMark_ > history.size()) logMark_ = 0;
    const size_t from = logMark_;
    logMark_ = history.size();
    for (size_t i = from; i < history.size(); ++i)
        if (history[i].text == c.value) return;
    Fail("no log line \"" + c.value + "\" since the previous expect-log");
}

// Objects of that name in every loaded scene, hidden ones included: shows a duplicate was removed.
void ScriptRunner::ExpectCount(const ScriptCommand& c) {
    long count = 0;
    engine_.ForEachObject([&](GameObject& o) {
        if (o.name == c.object) count++;
    });
    const long want = std::lround(c.numbers.at(0));
    if (count != want)
        Fail(std::to_string(count) + " objects named \"" + c.object + "\", not " + std::to_string(want));
}

}  // namespace runner
