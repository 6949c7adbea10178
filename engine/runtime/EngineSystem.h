#pragma once
// A part of the engine that runs at fixed points of the frame (physics after FixedUpdate,
// animation after the sequences, audio at the frame's start). Created on first use.

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FrameBegin(float unscaledDelta) {}
    virtual void FixedStep(float step) {}
    virtual void AfterSequences(float delta) {}
    virtual void FrameEnd() {}
    // Called when a scene is about to replace the open one.
    virtual void SceneUnloading() {}
};

}  // namespace engine
