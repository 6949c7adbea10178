/*
 * Turns live engine objects into ordered JSON for dumps and expectations. Fields walks the
 * reflected fields of a component and Value converts each by its kind, calling itself for list
 * elements. Floats pass through Number and rotations through Euler, so the output shows the short
 * values a script would write. The JSON keeps the order in which keys are added.
 */
#include "StateDumper.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "LiveFields.h"
#include "ObjectFinder.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/present/RenderSettings.h"

namespace runner {

using namespace engine;
using nlohmann::ordered_json;

namespace {

// Reads n floats in a row from the first one's address, so callers rely on a vector's or colour's
// members lying next to each other.
ordered_json Numbers(const float* values, size_t n) {
    ordered_json list = ordered_json::array();
    for (size_t i = 0; i < n; ++i) list.push_back(StateDumper::Number(values[i]));
    return list;
}

ordered_json Euler(const Quaternion& q) {
    Vector3 e = math::EulerAngles(q);
    // Round away float noise so 90 reads as 90, not 89.99999.
    for (int i = 0; i < 3; ++i) {
        // Rounds to four decimals: 89.99999 becomes 900000 / 10000, which is 90.
        e[i] = std::round(e[i] * 1e4f) / 1e4f + 0.0f;  // + 0 turns -0 into 0
        // Comes after the rounding, which can lift 359.99999 to 360; that then reads as 0.
        if (e[i] >= 360.0f) e[i] -= 360.0f;
    }
    return Numbers(&e.x, 3);
}

ordered_json Argument(const engine::Argument& a) {
    switch (KindOf(a)) {
        case ArgumentKind::Int: return std::get<int>(a);
        case ArgumentKind::Float: return StateDumper::Number(std::get<float>(a));
        case ArgumentKind::Bool: return std::get<bool>(a);
        case ArgumentKind::String: return std::get<std::string>(a);
        case ArgumentKind::None: break;
    }
    return nullptr;
}

}  // namespace

// Widening 0.1f directly gives 0.10000000149011612. Writing the shortest text that identifies the
// float and reading it back as a double gives 0.1.
double StateDumper::Number(float value) {
    char text[32];
    // One byte is held back for the terminator that strtod needs, as to_chars writes none.
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

// The pointer must address a value of the kind type describes, because the casts are unchecked.
// Unset references and empty clips become null.
ordered_json StateDumper::Value(const FieldType& type, void* p) {
    switch (type.kind) {
        case FieldKind::Bool: return *static_cast<bool*>(p);
        case FieldKind::Int: return *static_cast<int*>(p);
        case FieldKind::Float: return Number(*static_cast<float*>(p));
        case FieldKind::String: return *static_cast<std::string*>(p);
        case FieldKind::Vector2: return Numbers(&static_cast<Vector2*>(p)->x, 2);
        case FieldKind::Vector3: return Numbers(&static_cast<Vector3*>(p)->x, 3);
        case FieldKind::Color: return Numbers(&static_cast<Color*>(p)->r, 4);
        case FieldKind::Quaternion: return Euler(*static_cast<Quaternion*>(p));
        case FieldKind::AudioClip: {
            const auto& clip = *static_cast<AudioClip*>(p);
            if (!clip) return nullptr;
            return ordered_json{{"name", clip.name}, {"length", Number(clip.length)}};
        }
        case FieldKind::ObjectRef: {
            auto* o = static_cast<GameObject*>(type.getRef(p));
            return o ? ordered_json(ObjectFinder::PathOf(*o)) : ordered_json(nullptr);
        }
        case FieldKind::ComponentRef: {
            auto* c = static_cast<Component*>(type.getRef(p));
            if (!c) return nullptr;
            return ordered_json{{"object", ObjectFinder::PathOf(*c->gameObject)}, {"component", c->Type().name}};
        }
        case FieldKind::List: {
            ordered_json list = ordered_json::array();
            for (size_t i = 0, n = type.listSize(p); i < n; ++i) list.push_back(Value(*type.element, type.listAt(p, i)));
            return list;
        }
        case FieldKind::Event: {
            ordered_json list = ordered_json::array();
            for (const Binding& b : static_cast<Event*>(p)->bindings) {
                ordered_json binding;
                binding["target"] = b.target ? ordered_json(ObjectFinder::PathOf(*b.target)) : ordered_json(nullptr);
                binding["component"] = b.component;
                binding["method"] = b.method;
                // With passValue set, the stored argument is left out; a binding with neither gets
                // no key for it.
                if (b.passValue) binding["passValue"] = true;
                else if (KindOf(b.argument) != ArgumentKind::None) binding["argument"] = Argument(b.argument);
                list.push_back(std::move(binding));
            }
            return list;
        }
    }
    // Reached just for a kind that has no case above.
    return nullptr;
}

ordered_json StateDumper::Fields(Component& component) {
    ordered_json fields = ordered_json::object();
    // Added by hand, and first, so it leads the output; components that are not behaviours get no
    // such key.
    if (auto* b = dynamic_cast<Behaviour*>(&component)) fields["enabled"] = static_cast<bool>(b->enabled);
    for (const FieldInfo* f : component.Type().AllFields()) fields[f->name] = Value(*f->type, f->Address(component));
    // Runs after the reflected fields, so it receives an object that already holds them.
    LiveFields::Add(component, fields);
    return fields;
}

ordered_json StateDumper::Fields(Component& component, const std::string& name) {
    // "enabled" is added by the full dump and not looked up as a registered field, so it takes the
    // slower path, as does any name FindField does not know, such as one supplied by LiveFields.
    const FieldInfo* f = name == "enabled" ? nullptr : component.Type().FindField(name);
    if (!f) return Fields(component);
    ordered_json fields = ordered_json::object();
    fields[f->name] = Value(*f->type, f->Address(component));
    return fields;
}

ordered_json StateDumper::ObjectFields(const GameObject& o) {
    // Kept in a local so that Numbers has an address to read the three floats from.
    Vector3 position = o.transform->position();
    return ordered_json{{"name", o.name},
                        {"tag", o.tag},
                        {"layer", o.layer},
                        {"activeSelf", o.activeSelf()},
                        {"activeInHierarchy", o.activeInHierarchy()},
                        {"position", Numbers(&position.x, 3)},
                        {"rotation", Euler(o.transform->rotation())}};
}

ordered_json StateDumper::RenderSettingsFields() {
    return ordered_json{{"fog", RenderSettings::fog},
                        {"fogColor", Numbers(&RenderSettings::fogColor.r, 4)},
                        {"fogDensity", Number(RenderSettings::fogDensity)}};
}

}  // namespace runner
