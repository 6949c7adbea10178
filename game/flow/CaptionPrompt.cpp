#include "game/flow/CaptionPrompt.h"

namespace game {

// After the frame's key handling, so the prompt follows the line that is showing now.
void CaptionPrompt::LateUpdate() {
    if (caption && prompt) prompt->enabled = !caption->text.empty();
}

REGISTER_COMPONENT(CaptionPrompt, Behaviour) {
    type.Field("caption", &CaptionPrompt::caption).Field("prompt", &CaptionPrompt::prompt);
}

}  // namespace game
