/*
 * Plays a state machine over an object's components: Advance binds the description on first use,
 * enters state 0 or plays the current state, then looks for a transition. Playing fires events,
 * then writes sampled tracks. Events and state behaviours run outside code that may call Rebind,
 * or disable or destroy the animator, so callers note epoch_ beforehand and stop if Interrupted
 * says so. Parameters live in a separate map that works without any binding; transition conditions
 * read them.
 */
#include "engine/present/Animator.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/AnimationSystem.h"
#include "engine/present/Keyframes.h"
#include "engine/present/StateBehaviour.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

using Key = std::array<float, 4>;

// The cast is unchecked: it relies on the parser setting a member other than Field only when the
// track's type is Transform.
void* Address(Component& c, const AnimatorTrack& t) {
    if (t.member == TrackMember::Field) return t.field->Address(c);
    auto& tr = static_cast<Transform&>(c);
    if (t.member == TrackMember::LocalPosition) return &tr.localPosition;
    if (t.member == TrackMember::LocalRotation) return &tr.localRotation;
    return &tr.localScale;
}

// Each size must fit the four floats of Saved::value; a larger kind would overrun that array in
// Bind. The default stands for rotations, the one remaining kind the parser lets through.
size_t Bytes(FieldKind kind) {
    switch (kind) {
        case FieldKind::Float: return sizeof(float);
        case FieldKind::Vector2: return sizeof(Vector2);
        case FieldKind::Vector3: return sizeof(Vector3);
        case FieldKind::Color: return sizeof(Color);
        default: return sizeof(Quaternion);
    }
}

// Writes `v` into the field; false when it already held those bits (a pose held still).
template <class T>
bool Store(void* at, const T& value) {
    if (std::memcmp(at, &value, sizeof(T)) == 0) return false;
    std::memcpy(at, &value, sizeof(T));
    return true;
}

// Keys are four floats wide whatever the kind, and spare ones are ignored. A rotation key holds
// three Euler angles, converted to a quaternion only here, after interpolation.
bool Write(void* at, FieldKind kind, const Key& v) {
    switch (kind) {
        case FieldKind::Float: return Store(at, v[0]);
        case FieldKind::Vector2: return Store(at, Vector2(v[0], v[1]));
        case FieldKind::Vector3: return Store(at, Vector3(v[0], v[1], v[2]));
        case FieldKind::Color: return Store(at, Color{v[0], v[1], v[2], v[3]});
        default: return Store(at, math::Euler(v[0], v[1], v[2]));
    }
}

// Blends number by number, rotations included, so Euler keys 350 and 10 give 180 halfway, not 0.
Key LerpKey(const Key& a, const Key& b, float t) {
    Key out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] + (b[i] - a[i]) * t;
    return out;
}

template <class T>
bool Compare(T a, CompareOp op, T b) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return a != b;
        case CompareOp::Greater: return a > b;
        case CompareOp::Less: return a < b;
        case CompareOp::GreaterEqual: return a >= b;
        case CompareOp::LessEqual: return a <= b;
    }
    return false;
}

}  // namespace

void Animator::Awake() { Engine::Current().System<AnimationSystem>().animators.Add(*this); }

// ---------------------------------------------------------------- parameters

AnimatorParameter& Animator::Set(const std::string& name, AnimatorParameterKind kind) {
    // A new name starts as a Float, the default kind. Asking for another kind replaces the whole
    // parameter, so no value from the former kind survives.
    AnimatorParameter& p = parameters_[name];
    if (p.kind != kind) p = AnimatorParameter{kind};
    return p;
}

const AnimatorParameter* Animator::Find(const std::string& name, AnimatorParameterKind kind) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second.kind == kind ? &it->second : nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    Set(name, AnimatorParameterKind::Trigger).boolValue = true;
    // At frame 10 this keeps the entries of frames 9 and 10. Nothing else trims the list, so older
    // entries can remain until the next SetTrigger, and TriggersSetSince filters by frame itself.
    std::erase_if(setTriggers_, [](const auto& t) { return t.second < Time::frameCount - 1; });
    setTriggers_.emplace_back(name, Time::frameCount);
}

std::vector<std::string> Animator::TriggersSetSince(long frame) const {
    std::vector<std::string> names;
    for (const auto& [name, at] : setTriggers_)
        if (at >= frame) names.push_back(name);
    return names;
}
void Animator::SetBool(const std::string& name, bool value) { Set(name, AnimatorParameterKind::Bool).boolValue = value; }
void Animator::SetInteger(const std::string& name, int value) { Set(name, AnimatorParameterKind::Int).intValue = value; }
void Animator::SetFloat(const std::string& name, float value) { Set(name, AnimatorParameterKind::Float).floatValue = value; }

void Animator::ResetTrigger(const std::string& name) {
    auto it = parameters_.find(name);
    if (it != parameters_.end() && it->second.kind == AnimatorParameterKind::Trigger) it->second.boolValue = false;
}

bool Animator::GetBool(const std::string& name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterKind::Bool);
    if (!p) p = Find(name, AnimatorParameterKind::Trigger);
    return p && p->boolValue;
}

int Animator::GetInteger(const std::string& name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterKind::Int);
    return p ? p->intValue : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterKind::Float);
    return p ? p->floatValue : 0.0f;
}

// ---------------------------------------------------------------- state machine

std::string Animator::currentState() const {
    return controller_ && current_ >= 0 ? controller_->states[static_cast<size_t>(current_)].name : "";
}

// Copies the saved bytes back into each target that still exists and tells it that its fields
// changed. controller_ and tracks_ stay until the next Bind, so a Play or Tell that is on the
// stack when an event or behaviour calls this keeps valid references.
void Animator::Rebind() {
    for (const Saved& s : saved_)
        if (s.target) {
            std::memcpy(s.address, s.value.data(), s.bytes);
            s.target->OnFieldsWritten();
        }
    parameters_.clear();
    current_ = -1;
    time_ = 0;
    finished_ = false;
    epoch_++;
    bound_ = false;
}

void Animator::Bind() {
    // Set before parsing, so a description that fails is reported once and not parsed again every
    // frame.
    bound_ = true;
    // Unchanged text keeps the parsed controller and saved values, and only the search for
    // components is repeated.
    bool fresh = !read_ || readLines_ != stateMachine;
    if (fresh) {
        read_ = true;
        readLines_ = stateMachine;
        saved_.clear();
        auto parsed = std::make_unique<AnimatorController>();
        std::string error;
        controller_.reset();
        if (!AnimatorController::Parse(stateMachine, *parsed, error))
            Debug::LogError("Animator on " + name() + ": state machine " + error);
        else if (!parsed->states.empty())
            controller_ = std::move(parsed);
    }
    tracks_.clear();
    if (!controller_) return;
    // Faults found here are reported once, when the description is read.
    auto report = [&](const std::string& why) {
        if (fresh) Debug::LogError("Animator on " + name() + ": " + why);
    };
    for (const AnimatorState& state : controller_->states) {
        // One entry for each state, even one without tracks, because ApplyTracks indexes this list
        // by state number.
        auto& bound = tracks_.emplace_back();
        for (const AnimatorTrack& track : state.tracks) {
            Transform* at = track.path == "." ? transform : transform->Find(track.path);
            Component* c = at ? at->gameObject->GetComponent(*track.type) : nullptr;
            if (!c) {
                report("track '" + track.Describe() + "' in state " + state.name + " finds no " +
                       (at ? track.type->name : "object at that path"));
                continue;
            }
            bound.push_back({&track, c});
            void* address = Address(*c, track);
            bool known = false;
            // Two states driving the same property share one saved value, so Rebind restores each
            // address once.
            for (const Saved& s : saved_) known = known || s.address == address;
            if (known) continue;
            Saved s{c, address, {}, Bytes(track.kind)};
            std::memcpy(s.value.data(), address, s.bytes);
            saved_.push_back(s);
        }
        for (const TypeInfo* type : state.behaviours)
            if (!gameObject->GetComponent(*type))
                report("state " + state.name + " names the behaviour " + type->name + ", which is not on the object");
    }
}

// True tells the caller to stop: the state it was working on was left or reset, or the animator
// may no longer run.
bool Animator::Interrupted(uint64_t epoch) const { return epoch != epoch_ || IsDestroyed() || !isActiveAndEnabled(); }

void Animator::Advance(float delta) {
    if (!bound_) Bind();
    if (!controller_) return;
    uint64_t epoch = epoch_;
    if (current_ < 0) {
        Enter(0);
        epoch++;  // entering is expected; a reset by a behaviour it told is not
    } else if (!Play(delta)) {
        return;
    }
    if (!Interrupted(epoch)) Transition();
}

bool Animator::Play(float delta) {
    const AnimatorState& s = controller_->states[static_cast<size_t>(current_)];
    uint64_t epoch = epoch_;
    float from = time_;
    time_ += delta;
    if (s.loop && s.length > 0) {
        // With length 1, time 0.9 and delta 0.3, this fires the events in [0.9, 1), wraps the time
        // to 0.2 and leaves [0, 0.2) for the call below. A delta longer than the state repeats the
        // whole pass.
        while (time_ >= s.length) {
            if (!FireEvents(s, from, s.length)) return false;
            time_ -= s.length;
            from = 0;
            // Stays true until a state is entered or Rebind runs, so "end" holds from the first
            // completed pass onwards.
            finished_ = true;
        }
    } else if (time_ >= s.length) {
        finished_ = true;
    }
    if (!FireEvents(s, from, time_)) return false;
    ApplyTracks(time_);
    return !Interrupted(epoch);
}

// Events in [from, to): an event at 0 comes in the first frame the state plays.
bool Animator::FireEvents(const AnimatorState& state, float from, float to) {
    uint64_t epoch = epoch_;
    for (const AnimatorEvent& e : state.events) {
        if (e.time < from || e.time >= to) continue;
        // Gathered before any call, because a called method could add or remove components and
        // upset the loop over them.
        std::vector<Component*> receivers;
        for (const auto& c : gameObject->components())
            if (!c->IsDestroyed() && c->Type().FindMethod(e.method)) receivers.push_back(c.get());
        if (receivers.empty())
            Debug::LogWarning("animation event " + e.method + " in state " + state.name + " on " + name() + " has no receiver");
        for (Component* c : receivers) {
            std::string error;
            if (!c->IsDestroyed() && !TypeRegistry::Call(*c, e.method, e.argument, &error))
                Debug::LogWarning("animation event on " + name() + ": " + error);
            if (Interrupted(epoch)) return false;
        }
    }
    return true;
}

void Animator::ApplyTracks(float time) {
    for (const BoundTrack& b : tracks_[static_cast<size_t>(current_)]) {
        Component* c = b.target.Get();
        if (!c) continue;
        const AnimatorTrack& t = *b.track;
        if (Write(Address(*c, t), t.kind, SampleKeyframes(t.times, t.values, time, LerpKey))) c->OnFieldsWritten();
    }
}

// Conditions are joined by "and": the first that fails decides. A trigger is only read here;
// Transition resets it once the transition is chosen.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        bool ok = true;
        switch (c.kind) {
            case ConditionKind::End: ok = finished_; break;
            case ConditionKind::Trigger: {
                const AnimatorParameter* p = Find(c.parameter, AnimatorParameterKind::Trigger);
                ok = p && p->boolValue;
                break;
            }
            case ConditionKind::Bool: ok = GetBool(c.parameter) == (c.value != 0); break;
            case ConditionKind::Int: ok = Compare(GetInteger(c.parameter), c.op, static_cast<int>(c.value)); break;
            case ConditionKind::Float: ok = Compare(GetFloat(c.parameter), c.op, c.value); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Transition() {
    const AnimatorTransition* chosen = nullptr;
    // The first pass tries transitions from any state, which therefore win over the current
    // state's own even when listed later. It skips those leading to the current state, or a
    // lasting condition would re-enter it each frame; a transition that names its source may lead
    // back to itself.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const AnimatorTransition& t : controller_->transitions) {
            bool applies = pass == 0 ? t.from < 0 && t.to != current_ : t.from == current_;
            if (applies && Holds(t)) {
                chosen = &t;
                break;
            }
        }
    if (!chosen) return;
    // Done before the behaviours are told, so a trigger set again by OnStateExit is kept. Triggers
    // of transitions not taken stay set.
    for (const AnimatorCondition& c : chosen->conditions)
        if (c.kind == ConditionKind::Trigger) ResetTrigger(c.parameter);
    uint64_t epoch = epoch_;
    Tell(false);
    if (!Interrupted(epoch)) Enter(chosen->to);
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    epoch_++;
    // A state of length 0 is finished from the start, so its "end" condition can hold at the next
    // check.
    finished_ = controller_->states[static_cast<size_t>(state)].length <= 0;
    ApplyTracks(0);
    Tell(true);
}

void Animator::Tell(bool entering) {
    const AnimatorState& s = controller_->states[static_cast<size_t>(current_)];
    uint64_t epoch = epoch_;
    for (const TypeInfo* type : s.behaviours) {
        auto* b = dynamic_cast<StateBehaviour*>(gameObject->GetComponent(*type));
        if (!b || !b->isActiveAndEnabled()) continue;
        if (entering) b->OnStateEnter(*this, s.name);
        else b->OnStateExit(*this, s.name);
        if (Interrupted(epoch)) return;
    }
}

// Registered methods can be found by FindMethod, so an animation event may name one of these on
// the same object.
REGISTER_COMPONENT(Animator, Behaviour) {
    type.Field("stateMachine", &Animator::stateMachine)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Rebind", &Animator::Rebind);
}

}  // namespace engine
