#pragma once
// Sits on the player's view: when it goes below the water's surface the fog thickens and takes
// the underwater colour, the blur overlay shows, the sound is muffled and the ambience plays;
// coming up undoes it all. The state follows the height every frame.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"
#include "engine/present/LowPassFilter.h"

namespace game {
using namespace engine;

class Underwater : public Behaviour {
public:
    static constexpr float openCutoff = 22000;     // hertz: nothing muffled
    static constexpr float muffledCutoff = 1000;  // hertz: heard through water

    float waterHeight = 0;
    bool isUnderwater = false;
    Color normalColor{0.5f, 0.5f, 0.5f, 1};
    Color underwaterColor{0.5f, 0.5f, 0.5f, 1};
    GameObjectRef blur;
    std::vector<AudioSourceRef> mannyDepths;
    LowPassFilterRef m_Filter;

protected:
    void Start() override;
    void Update() override;

    bool Below() const;
    // Enters or leaves by height alone.
    void FollowHeight();
    void GoUnder();
    void ComeUp();
    virtual void SetUnderwater();
    virtual void SetNormal();
    void SetCutoff(float hertz);
};

}  // namespace game
