/*
 * Reads a state machine description, one statement a line, in two passes: the first collects the
 * states, the second adds transitions, events, behaviours and tracks. State, type and field names
 * are resolved while reading, so an unknown one is a parse error; an event's method name is not
 * checked until it fires. Each parser method returns false after storing its reason in error;
 * Parse stops at that line, adds its number and leaves the controller empty.
 */
#include "engine/present/AnimatorController.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/present/StateBehaviour.h"

namespace engine {

namespace {

using Words = std::vector<std::string>;

// An empty part in the middle is kept and ParseFloat later refuses it, while one after a last
// separator is dropped: "0.5=" gives one part, so Track rejects the key.
Words Split(const std::string& text, char separator) {
    Words parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

Words SplitWords(const std::string& line) {
    Words words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole text must be used, so "1.5s" fails, and the finite check refuses "inf" and "nan",
// which from_chars accepts. out may have been written even when this returns false.
bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "3.5" stops at the point and fails, as does a number too large for int; ParseArgument then tries
// it as a float.
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseOp(const std::string& s, CompareOp& op) {
    static const std::pair<const char*, CompareOp> ops[] = {
        {"==", CompareOp::Equal}, {"!=", CompareOp::NotEqual}, {">", CompareOp::Greater},
        {"<", CompareOp::Less},   {">=", CompareOp::GreaterEqual}, {"<=", CompareOp::LessEqual}};
    for (auto& [text, value] : ops)
        if (s == text) {
            op = value;
            return true;
        }
    return false;
}

// Numbers per key for each kind a track can drive.
int KeyWidth(FieldKind kind) {
    switch (kind) {
        case FieldKind::Float: return 1;
        case FieldKind::Vector2: return 2;
        case FieldKind::Vector3:
        case FieldKind::Quaternion: return 3;  // rotations are keyed as Euler angles
        case FieldKind::Color: return 4;
        // Zero marks a kind that cannot be driven; Member refuses it.
        default: return 0;
    }
}

// One word becomes an int, float or bool if it reads as one: "3" is an int, "3.0" a float. Several
// words are always text, joined by single spaces, so "1 2" stays text; no words give an empty
// Argument.
Argument ParseArgument(const Words& words, size_t from) {
    if (from >= words.size()) return {};
    std::string text = words[from];
    for (size_t i = from + 1; i < words.size(); ++i) text += " " + words[i];
    if (words.size() - from == 1) {
        int i;
        float f;
        if (ParseInt(text, i)) return i;
        if (ParseFloat(text, f)) return f;
        if (text == "true" || text == "false") return text == "true";
    }
    return text;
}

class Parser {
public:
    explicit Parser(AnimatorController& out) : out_(out) {}
    std::string error;

    bool DeclareState(const Words& w) {
        if (w.size() < 3 || w.size() > 4) return Fail("expected: state NAME LENGTH [loop]");
        AnimatorState s;
        s.name = w[1];
        if (out_.FindState(s.name) >= 0) return Fail("state '" + s.name + "' is declared twice");
        if (!ParseFloat(w[2], s.length) || s.length < 0) return Fail("state length '" + w[2] + "' is not a number of seconds");
        if (w.size() == 4) {
            if (w[3] != "loop") return Fail("expected 'loop' after the length, not '" + w[3] + "'");
            s.loop = true;
        }
        // The order matters: Animator enters state 0 first, so the first state declared is the
        // entry state.
        out_.states.push_back(std::move(s));
        return true;
    }

    bool Statement(const Words& w) {
        const std::string& what = w[0];
        if (what == "state") return true;  // read in the first pass
        if (what == "transition") return Transition(w);
        if (what == "event") return Event(w);
        if (what == "behaviour") return Behaviour(w);
        if (what == "track") return Track(w);
        return Fail("unknown statement '" + what + "' (state, transition, event, behaviour, track)");
    }

private:
    // Returns false so that a caller can store the reason and give up in one statement.
    bool Fail(const std::string& why) {
        error = why;
        return false;
    }

    AnimatorState* StateNamed(const std::string& name) {
        int i = out_.FindState(name);
        if (i < 0) {
            Fail("no state named '" + name + "'");
            return nullptr;
        }
        // The pointer stays valid through the second pass because states are added only in the
        // first; a later push_back could move them.
        return &out_.states[static_cast<size_t>(i)];
    }

    bool Transition(const Words& w) {
        if (w.size() < 4) return Fail("expected: transition FROM TO CONDITION [and CONDITION]...");
        AnimatorTransition t;
        // For "any", from keeps its default, and Animator::Transition takes a negative from as any
        // state.
        if (w[1] != "any") {
            if (!StateNamed(w[1])) return false;
            t.from = out_.FindState(w[1]);
        }
        if (!StateNamed(w[2])) return false;
        t.to = out_.FindState(w[2]);
        // Condition moves i past the words it used. In "transition idle run bool moving true and
        // trigger go", i goes from 3 to 6, steps over "and" to 7, then reaches 9, the word count,
        // and the loop ends.
        for (size_t i = 3;;) {
            AnimatorCondition c;
            if (!Condition(w, i, c)) return false;
            t.conditions.push_back(c);
            if (i == w.size()) break;
            if (w[i] != "and") return Fail("expected 'and' between conditions, not '" + w[i] + "'");
            // Condition reads w[i] unchecked, so i must be in range before the next round.
            if (++i == w.size()) return Fail("a condition must follow 'and'");
        }
        out_.transitions.push_back(std::move(t));
        return true;
    }

    // Needs i below the word count. On success i stands after the condition; on failure it has not
    // moved.
    bool Condition(const Words& w, size_t& i, AnimatorCondition& c) {
        const std::string& kind = w[i];
        auto need = [&](size_t n, const char* form) {
            if (i + n > w.size()) return Fail(std::string("expected: ") + form);
            return true;
        };
        if (kind == "end") {
            i += 1;
            return true;
        }
        if (kind == "trigger") {
            if (!need(2, "trigger NAME")) return false;
            c.kind = ConditionKind::Trigger;
            c.parameter = w[i + 1];
            i += 2;
            return true;
        }
        if (kind == "bool") {
            if (!need(3, "bool NAME true|false")) return false;
            if (w[i + 2] != "true" && w[i + 2] != "false") return Fail("bool condition wants true or false, not '" + w[i + 2] + "'");
            c.kind = ConditionKind::Bool;
            c.parameter = w[i + 1];
            c.value = w[i + 2] == "true" ? 1.0f : 0.0f;
            i += 3;
            return true;
        }
        if (kind == "int" || kind == "float") {
            if (!need(4, "int|float NAME OP VALUE")) return false;
            c.kind = kind == "int" ? ConditionKind::Int : ConditionKind::Float;
            c.parameter = w[i + 1];
            if (!ParseOp(w[i + 2], c.op)) return Fail("unknown comparison '" + w[i + 2] + "' (== != > < >= <=)");
            int whole;
            if (c.kind == ConditionKind::Int) {
                if (!ParseInt(w[i + 3], whole)) return Fail("int condition wants a whole number, not '" + w[i + 3] + "'");
                c.value = static_cast<float>(whole);
            } else if (!ParseFloat(w[i + 3], c.value)) {
                return Fail("float condition wants a number, not '" + w[i + 3] + "'");
            }
            i += 4;
            return true;
        }
        return Fail("unknown condition '" + kind + "' (end, trigger, bool, int, float)");
    }

    bool Event(const Words& w) {
        if (w.size() < 4) return Fail("expected: event STATE TIME METHOD [ARGUMENT]");
        AnimatorState* s = StateNamed(w[1]);
        if (!s) return false;
        AnimatorEvent e;
        if (!ParseFloat(w[2], e.time) || e.time < 0) return Fail("event time '" + w[2] + "' is not a number of seconds");
        // Looping time wraps at the length, so an event exactly there would never fire. Without a
        // loop time runs on past the end, so with length 1 an event at 1 is accepted and can fire
        // once time passes 1.
        bool past = s->loop ? e.time >= s->length : e.time > s->length;
        if (past) return Fail("event time " + w[2] + " is past the end of state '" + s->name + "'");
        e.method = w[3];
        e.argument = ParseArgument(w, 4);
        // Keeps events sorted by time, the order FireEvents calls them in; "<=" puts a new event
        // after those with the same time, so ties keep the order of the lines.
        auto at = s->events.begin();
        while (at != s->events.end() && at->time <= e.time) ++at;
        s->events.insert(at, std::move(e));
        return true;
    }

    bool Behaviour(const Words& w) {
        if (w.size() != 3) return Fail("expected: behaviour STATE TYPE");
        AnimatorState* s = StateNamed(w[1]);
        if (!s) return false;
        const TypeInfo* type = TypeRegistry::Find(w[2]);
        if (!type) return Fail("no component type '" + w[2] + "'");
        // Whether the object has the component is unknown here; Animator::Bind reports that.
        if (!type->IsA(TypeOf<StateBehaviour>())) return Fail(w[2] + " is not a StateBehaviour");
        s->behaviours.push_back(type);
        return true;
    }

    bool Track(const Words& w) {
        if (w.size() < 5) return Fail("expected: track STATE PATH TYPE.FIELD TIME=VALUE...");
        AnimatorState* s = StateNamed(w[1]);
        if (!s) return false;
        AnimatorTrack t;
        t.path = w[2];
        // Must come before the keys are read, since their width depends on the kind Member finds.
        if (!Member(w[3], t)) return false;
        const int width = KeyWidth(t.kind);
        for (size_t i = 4; i < w.size(); ++i) {
            Words key = Split(w[i], '=');
            float time;
            if (key.size() != 2 || !ParseFloat(key[0], time) || time < 0)
                return Fail("key '" + w[i] + "' is not TIME=VALUE");
            // Equal times are refused too, so times is strictly rising when SampleKeyframes gets
            // it.
            if (!t.times.empty() && time <= t.times.back()) return Fail("key times must rise: '" + w[i] + "'");
            if (time > s->length) return Fail("key '" + w[i] + "' is past the end of state '" + s->name + "'");
            Words numbers = Split(key[1], ',');
            if (static_cast<int>(numbers.size()) != width)
                return Fail("key '" + w[i] + "' needs " + std::to_string(width) + " number(s) for " + w[3]);
            // Unused numbers stay 0: "0.5=1,2,3" for a Vector3 is stored as time 0.5 and {1, 2, 3,
            // 0}.
            std::array<float, 4> value{};
            for (int n = 0; n < width; ++n)
                if (!ParseFloat(numbers[static_cast<size_t>(n)], value[static_cast<size_t>(n)]))
                    return Fail("key '" + w[i] + "' holds a value that is not a number");
            t.times.push_back(time);
            t.values.push_back(value);
        }
        s->tracks.push_back(std::move(t));
        return true;
    }

    bool Member(const std::string& property, AnimatorTrack& t) {
        size_t dot = property.find('.');
        if (dot == std::string::npos) return Fail("track property '" + property + "' is not TYPE.FIELD");
        std::string typeName = property.substr(0, dot), fieldName = property.substr(dot + 1);
        t.type = TypeRegistry::Find(typeName);
        if (!t.type) return Fail("no component type '" + typeName + "'");
        // Transform is driven through TrackMember, not a registered field, so t.field is left
        // unset and Address and Describe go by t.member.
        if (t.type == &TypeOf<Transform>()) {
            static const std::pair<const char*, TrackMember> members[] = {{"localPosition", TrackMember::LocalPosition},
                                                                           {"localRotation", TrackMember::LocalRotation},
                                                                           {"localScale", TrackMember::LocalScale}};
            for (auto& [name, member] : members)
                if (fieldName == name) {
                    t.member = member;
                    t.kind = member == TrackMember::LocalRotation ? FieldKind::Quaternion : FieldKind::Vector3;
                    return true;
                }
            return Fail("Transform tracks drive localPosition, localRotation or localScale, not '" + fieldName + "'");
        }
        t.field = t.type->FindField(fieldName);
        if (!t.field) return Fail(typeName + " has no field '" + fieldName + "'");
        t.kind = t.field->type->kind;
        if (KeyWidth(t.kind) == 0) return Fail(property + " is not a float, vector, colour or rotation field");
        return true;
    }

    AnimatorController& out_;
};

}  // namespace

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string AnimatorTrack::Describe() const {
    // Indexed by TrackMember's value, so the order must match the enum; the blank entry is for
    // Field.
    static const char* members[] = {"", "localPosition", "localRotation", "localScale"};
    return path + " " + type->name + "." + (field ? field->name : members[static_cast<int>(member)]);
}

// Text with only blank lines and comments succeeds and leaves no states, which Animator treats as
// having no state machine. Because states are read first, a bad state line is reported before a
// bad transition above it.
bool AnimatorController::Parse(const std::vector<std::string>& lines, AnimatorController& out, std::string& error) {
    out = AnimatorController{};
    Parser parser(out);
    bool statements = false;
    // States first, so transitions and events may name a state declared further down.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t n = 0; n < lines.size(); ++n) {
            Words words = SplitWords(lines[n]);
            // A word is never empty, so words[0][0] exists. "#" starts a comment only as a line's
            // first character after spaces.
            if (words.empty() || words[0][0] == '#') continue;
            statements = true;
            bool ok = pass == 0 ? (words[0] != "state" || parser.DeclareState(words)) : parser.Statement(words);
            if (!ok) {
                error = "line " + std::to_string(n + 1) + " '" + lines[n] + "': " + parser.error;
                out = AnimatorController{};
                return false;
            }
        }
    }
    if (statements && out.states.empty()) {
        error = "no state is declared";
        return false;
    }
    return true;
}

}  // namespace engine
