#include "game/interaction/Coconut.h"

#include "engine/physics/Collider.h"
#include "engine/present/Renderer.h"
#include "game/interaction/FadingMessage.h"

namespace game {

// The message line's animation is always the one on the line's own object, whatever the
// scene gave.
void Coconut::Update() {
    if (interactText) {
        GameObject* line = interactText->gameObject;
        interactText = line->GetComponent<Text>();
        m_Animator = line->GetComponent<Animator>();
    }
    if (cocoPick) cocoPick = cocoPick->gameObject->GetComponent<AudioSource>();
}

void Coconut::Interact() {
    if (cocoPick) cocoPick->Play();
    if (gm) gm->cocoNum += 1;
    FadingMessage::Show(*this, Guard::Exclusive, gm);
    if (!coconut) return;
    if (auto* shape = coconut->GetComponent<Renderer>()) shape->enabled = false;
    if (auto* collider = coconut->GetComponent<Collider>()) collider->enabled = false;
}

REGISTER_COMPONENT(Coconut, StateItem) {
    type.Field("coconut", &Coconut::coconut).Field("cocoPick", &Coconut::cocoPick);
}

}  // namespace game
