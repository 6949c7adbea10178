/*
 * Holds plain values, math types, assets, references and lists of them side by side, so that
 * loading one component exercises each kind. Its two methods raise the same event, once without
 * and once with an argument, which lets a caller see how bindings receive both.
 */
#pragma once
// Test-only: a component with a field of every reflected kind, and a binding list it raises.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace probe {

class ProbeTarget;

class ValueProbe : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    float ratio = 0.0f;
    std::string label;
    engine::Vector2 offset{0};
    engine::Vector3 point{0};
    engine::Color tint;
    engine::Quaternion turn = engine::math::Identity();
    engine::AudioClip clip;
    // Three reference shapes: a whole object, one concrete component type, and the component base
    // type, which can name any component.
    engine::Ref<engine::GameObject> other;
    engine::Ref<ProbeTarget> target;
    engine::Ref<engine::Component> part;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<engine::Ref<engine::GameObject>> friends;
    std::vector<engine::Ref<ProbeTarget>> targets;
    std::vector<engine::AudioClip> clips;
    engine::Event onPoke;

    void Poke() { onPoke.Invoke(); }
    // Passes the value along to the event's bindings, where Poke passes none.
    void PokeWith(float value) { onPoke.Invoke(value); }
};

}  // namespace probe
