#include "game/host/Splansh2024.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace game {

// Each run is a launch of its own.
[[maybe_unused]] static const bool reset = Engine::AddStaticReset([] { Splansh2024::isNoFirst = false; });

void Splansh2024::Start() {
    Debug::logEnabled = false;  // for the whole application, from here on
    if (isNoFirst) {
        gameObject->SetActive(false);
        return;
    }
    isNoFirst = true;
    Invoke("policyShow", 3);
}

void Splansh2024::policyShow() {
    if (Transform* policy = transform->Find("policy")) policy->gameObject->SetActive(true);
}

REGISTER_COMPONENT(Splansh2024, Behaviour) { type.Method("policyShow", &Splansh2024::policyShow); }

}  // namespace game
