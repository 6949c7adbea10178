/*
 * Adds the current playback state of audio sources, animators and particle effects to a set of
 * fields that the caller has begun. Add tests the component's type by dynamic_cast and leaves the
 * fields alone for other types. An entry already present under the same name is replaced.
 */
#include "LiveFields.h"

#include "StateDumper.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/ParticleEffect.h"
#include "engine/runtime/Time.h"

namespace runner {

using namespace engine;
using nlohmann::ordered_json;

namespace {

// Triggers are stored in the same flag as bools, so both read true or false.
ordered_json ParameterValue(const AnimatorParameter& p) {
    switch (p.kind) {
        case AnimatorParameterKind::Trigger:
        case AnimatorParameterKind::Bool: return p.boolValue;
        case AnimatorParameterKind::Int: return p.intValue;
        case AnimatorParameterKind::Float: return StateDumper::Number(p.floatValue);
    }
    return nullptr;
}

}  // namespace

void LiveFields::Add(Component& component, ordered_json& fields) {
    if (auto* source = dynamic_cast<AudioSource*>(&component)) {
        fields["isPlaying"] = source->isPlaying();
        fields["isAudible"] = source->isAudible();
        fields["time"] = StateDumper::Number(source->time());
    } else if (auto* animator = dynamic_cast<Animator*>(&component)) {
        // Starting from an explicit object makes an animator without parameters print {} rather
        // than null.
        ordered_json parameters = ordered_json::object();
        for (const auto& [name, p] : animator->parameters()) parameters[name] = ParameterValue(p);
        fields["parameters"] = std::move(parameters);
        fields["state"] = animator->currentState();
        fields["stateTime"] = StateDumper::Number(animator->stateTime());
        // Counting from the previous frame keeps a trigger visible to a check made one frame
        // later: at frame 120 the request is for frame 119 onwards.
        fields["triggers"] = animator->TriggersSetSince(Time::frameCount - 1);
    } else if (auto* effect = dynamic_cast<ParticleEffect*>(&component)) {
        fields["isPlaying"] = effect->isPlaying();
    }
}

}  // namespace runner
