#pragma once
// An animation controller: named trigger, bool, int and float parameters, and an optional state
// machine read from `stateMachine` (format in AnimatorController.h). Without a state machine it
// still records every parameter, so game code and tests can read what was asked of it.
//
// Each frame, after the timed sequences, the current state's time advances by the scaled frame
// time; events whose time it passes are called, tracks are applied, then the first transition
// whose conditions hold is taken (one a frame). The description is read at the first frame and
// again at Rebind. State is kept while the animator is disabled or its object hidden.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/present/AnimatorController.h"

namespace engine {

enum class AnimatorParameterKind { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    bool boolValue = false;  // triggers too: set until consumed or reset
    int intValue = 0;
    float floatValue = 0;
};

class Animator : public Behaviour {
public:
    std::vector<std::string> stateMachine;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // A parameter never set, or set as another kind, reads as false or 0. GetBool reads triggers.
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    const std::map<std::string, AnimatorParameter>& parameters() const { return parameters_; }
    // Triggers set in frame `frame` or later, in the order set, even those a transition has
    // since consumed: what the game asked for, for tests and the runner.
    std::vector<std::string> TriggersSetSince(long frame) const;

    // Back to the initial state: parameters and triggers cleared, the entry state entered afresh
    // at the next frame, properties driven by tracks restored to their values before animation.
    // Leaving a state this way tells no behaviour.
    void Rebind();

    bool hasStateMachine() const { return controller_ != nullptr; }
    // The state playing ("" before the first frame or without a state machine) and its time.
    std::string currentState() const;
    float stateTime() const { return time_; }

    // Called by the AnimationSystem once a frame.
    void Advance(float delta);

protected:
    void Awake() override;

private:
    struct BoundTrack {
        const AnimatorTrack* track;
        Ref<Component> target;
    };
    struct Saved {
        Ref<Component> target;
        void* address;
        std::array<float, 4> value;
        size_t bytes;
    };

    void Bind();
    bool Play(float delta);
    bool FireEvents(const AnimatorState& state, float from, float to);
    void ApplyTracks(float time);
    void Transition();
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state);
    void Tell(bool entering);
    bool Interrupted(uint64_t epoch) const;
    AnimatorParameter& Set(const std::string& name, AnimatorParameterKind kind);
    const AnimatorParameter* Find(const std::string& name, AnimatorParameterKind kind) const;

    std::map<std::string, AnimatorParameter> parameters_;
    std::vector<std::pair<std::string, long>> setTriggers_;  // name, frame; the last two frames only
    std::unique_ptr<AnimatorController> controller_;
    std::vector<std::string> readLines_;
    bool read_ = false;
    bool bound_ = false;
    std::vector<std::vector<BoundTrack>> tracks_;  // per state
    std::vector<Saved> saved_;
    int current_ = -1;
    float time_ = 0;
    bool finished_ = false;
    uint64_t epoch_ = 0;  // changes whenever a state is entered or the animator is reset
};

using AnimatorRef = Ref<Animator>;

}  // namespace engine
