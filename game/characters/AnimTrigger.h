#pragma once
// The player walking in shows `m_AnimObject` and sets the trigger `animName` on `m_Animator`;
// the volume then hides its own object, so it fires once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/Animator.h"

namespace game {
using namespace engine;

class AnimTrigger : public Behaviour {
public:
    AnimatorRef m_Animator;
    GameObjectRef m_AnimObject;
    std::string animName;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
