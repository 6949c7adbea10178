/*
 * Polls the key, touch and virtual input layers once per Update and turns what it reads into
 * registered fields and two log lines. Edge reads add one per press or release, held reads add one
 * per frame, so a Space press held for three frames gives one down, three held frames and one up.
 */
#include "ProbeInput.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace probe {
using namespace engine;

void ProbeInput::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) {
        spaceDowns++;
        Debug::Log("space down");
    }
    if (Input::GetKeyUp(KeyCode::Space)) spaceUps++;
    if (Input::GetKey(KeyCode::Space)) spaceHeldFrames++;
    if (Input::GetKeyDown(KeyCode::Escape)) escapeDowns++;
    if (Input::anyKeyDown()) anyKeyDowns++;
    if (Input::GetMouseButtonDown(0)) mouseDowns++;
    if (TouchInput::GetButtonDown("E")) {
        touchEDowns++;
        Debug::Log("touch E down");
    }
    if (TouchInput::GetButton("E")) touchEHeldFrames++;
    // These two are overwritten every frame and show the latest value, while pointerX accumulates:
    // a motion of 2 followed by a still frame leaves pointerX at 2 but its frame value at 0.
    horizontal = TouchInput::GetAxis("Horizontal");
    lookX = VirtualInput::GetAxis("Mouse X");
    pointerX += Input::GetAxis("Mouse X");
}

REGISTER_COMPONENT(ProbeInput, Behaviour) {
    type.Field("spaceDowns", &ProbeInput::spaceDowns)
        .Field("spaceUps", &ProbeInput::spaceUps)
        .Field("spaceHeldFrames", &ProbeInput::spaceHeldFrames)
        .Field("escapeDowns", &ProbeInput::escapeDowns)
        .Field("anyKeyDowns", &ProbeInput::anyKeyDowns)
        .Field("mouseDowns", &ProbeInput::mouseDowns)
        .Field("touchEDowns", &ProbeInput::touchEDowns)
        .Field("touchEHeldFrames", &ProbeInput::touchEHeldFrames)
        .Field("horizontal", &ProbeInput::horizontal)
        .Field("lookX", &ProbeInput::lookX)
        .Field("pointerX", &ProbeInput::pointerX);
}

}  // namespace probe
