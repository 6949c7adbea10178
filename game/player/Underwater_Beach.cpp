#include "game/player/Underwater_Beach.h"

namespace game {

// Standing below the surface ends every frame in the normal state. Going under and straight back
// up within the frame would restart and pause the ambience each frame, so a standing player is
// never taken under; the fog, blur, light and filter are still put in their normal state.
void Underwater_Beach::Update() {
    const bool crouching = cr && cr->isCrouching;
    if (Below() && !crouching) {
        if (isUnderwater) {
            ComeUp();
        } else {
            SetNormal();
            SetCutoff(openCutoff);
        }
        return;
    }
    FollowHeight();
}

REGISTER_COMPONENT(Underwater_Beach, Underwater) { type.Field("cr", &Underwater_Beach::cr); }

}  // namespace game
