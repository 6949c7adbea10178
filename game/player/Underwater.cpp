/*
 * Compares the object's height with the water level each frame and switches fog, blur, filter and
 * ambience only when the answer changes, with isUnderwater as the remembered side. FollowHeight
 * picks the crossing; GoUnder and ComeUp carry it out through the virtual SetUnderwater and
 * SetNormal, so a subclass can add its own effects.
 */
#include "game/player/Underwater.h"

#include "engine/present/RenderSettings.h"
#include "game/flow/Shown.h"

namespace game {

namespace {
constexpr float kUnderwaterFog = 0.1f;
constexpr float kNormalFog = 0.01f;
}  // namespace

// Only the filter is set here; fog and blur stay as they are until SetNormal or SetUnderwater
// runs.
void Underwater::Start() { SetCutoff(openCutoff); }

void Underwater::Update() { FollowHeight(); }

// A height of exactly waterHeight counts as above.
bool Underwater::Below() const { return transform->position().y < waterHeight; }

void Underwater::FollowHeight() {
    const bool below = Below();
    // Without this return the ambience would be played or paused again every frame.
    if (below == isUnderwater) return;
    if (below) GoUnder();
    else ComeUp();
}

void Underwater::GoUnder() {
    isUnderwater = true;
    SetUnderwater();
    SetCutoff(muffledCutoff);
    for (const AudioSourceRef& source : mannyDepths)
        if (source) source->Play();
}

void Underwater::ComeUp() {
    isUnderwater = false;
    SetNormal();
    SetCutoff(openCutoff);
    for (const AudioSourceRef& source : mannyDepths)
        if (source) source->Pause();
}

void Underwater::SetUnderwater() {
    Show(blur);
    RenderSettings::fogColor = underwaterColor;
    RenderSettings::fogDensity = kUnderwaterFog;
}

void Underwater::SetNormal() {
    Hide(blur);
    RenderSettings::fogColor = normalColor;
    RenderSettings::fogDensity = kNormalFog;
}

void Underwater::SetCutoff(float hertz) {
    if (m_Filter) m_Filter->cutoffFrequency = hertz;
}

REGISTER_COMPONENT(Underwater, Behaviour) {
    type.Field("waterHeight", &Underwater::waterHeight)
        .Field("isUnderwater", &Underwater::isUnderwater)
        .Field("normalColor", &Underwater::normalColor)
        .Field("underwaterColor", &Underwater::underwaterColor)
        .Field("blur", &Underwater::blur)
        .Field("mannyDepths", &Underwater::mannyDepths)
        .Field("m_Filter", &Underwater::m_Filter);
}

}  // namespace game
