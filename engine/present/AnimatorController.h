#pragma once
// The state machine of an Animator, as scene data gives it: the reflected field `stateMachine`
// is a list of text lines, one statement each, so it needs no nested structs and reads well in
// a scene file. Names are single words; blank lines and lines starting with '#' are skipped.
//
//   state NAME LENGTH [loop]            the first state is the entry state; LENGTH in seconds.
//                                       Without a transition at its end a state holds its last
//                                       frame; a loop state starts over (events fire again).
//   transition FROM TO COND [and COND]  checked in order after the state has played this frame;
//                                       FROM "any" is checked first and never goes to itself.
//       COND: end | trigger NAME | bool NAME true|false | int NAME OP N | float NAME OP X
//       OP:   == != > < >= <=           (a trigger is consumed by the transition it fires)
//   event STATE TIME METHOD [ARG]       calls METHOD on every component of the animator's object
//                                       that has it, when the state's time passes TIME;
//                                       ARG is a whole number, a number, true/false or a text
//   behaviour STATE TYPE                the StateBehaviour of TYPE on the animator's object is
//                                       told when STATE is entered and when it is left
//   track STATE PATH TYPE.FIELD T=V...  keyframes applied while STATE plays: PATH "." is the
//                                       animator's object, otherwise a child path "a/b"; FIELD is
//                                       a float, Vector2, Vector3, Color or rotation field
//                                       (rotations keyed as Euler angles x,y,z), and Transform
//                                       offers localPosition, localRotation, localScale.
//                                       V is comma separated: "0=0,0,0,1 1.5=0,0,0,0".
//
// Example (a fader): state Idle 0 / state FadeOut 1 / transition Idle FadeOut trigger toAnim /
//                    track FadeOut . Image.color 0=0,0,0,0 1=0,0,0,1
#include <array>
#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class ConditionKind { End, Trigger, Bool, Int, Float };
enum class CompareOp { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual };

struct AnimatorCondition {
    ConditionKind kind = ConditionKind::End;
    std::string parameter;
    CompareOp op = CompareOp::Equal;
    float value = 0;  // bool: 0 or 1; int: a whole number
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorEvent {
    float time = 0;
    std::string method;
    Argument argument;
};

// Which member a track writes: a reflected field, or one of the Transform's local values.
enum class TrackMember { Field, LocalPosition, LocalRotation, LocalScale };

struct AnimatorTrack {
    std::string path;
    const TypeInfo* type = nullptr;
    TrackMember member = TrackMember::Field;
    const FieldInfo* field = nullptr;  // when member is Field
    FieldKind kind = FieldKind::Float;
    std::vector<float> times;
    std::vector<std::array<float, 4>> values;
    std::string Describe() const;
};

struct AnimatorState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimatorEvent> events;  // by time
    std::vector<const TypeInfo*> behaviours;
    std::vector<AnimatorTrack> tracks;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int FindState(const std::string& name) const;
    // Reads the lines into `out`. On a fault returns false and `error` names the line and why,
    // so a scene loader can refuse the field at its boundary.
    static bool Parse(const std::vector<std::string>& lines, AnimatorController& out, std::string& error);
};

}  // namespace engine
