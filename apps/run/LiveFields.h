#pragma once
// What an engine component is doing now, beside its registered fields, for dumps and expectations:
//   AudioSource     isPlaying, isAudible (not held by a pause), time (seconds into its clip)
//   Animator        parameters (name: value; a trigger reads true until consumed), state (the
//                   state playing, "" without a state machine), stateTime, triggers (the
//                   triggers set in the last frame or since, consumed ones included)
//   ParticleEffect  isPlaying
#include <nlohmann/json.hpp>

namespace engine {
class Component;
}

namespace runner {

class LiveFields {
public:
    static void Add(engine::Component& component, nlohmann::ordered_json& fields);
};

}  // namespace runner
