#pragma once
// The runner's hand on the controls: walks the player somewhere and turns the view onto an object
// with nothing but input, as a player would: the movement axes and mouse motion (the pointer's,
// which drives the look of every input layer, as the window's mouse does). The route goes round the scene's
// solid colliders (see RouteGrid). Each command runs frames until it is done and gives back why
// it could not be, empty when it was.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/present/Camera.h"

namespace engine {
class Engine;
class GameObject;
class CharacterController;
}  // namespace engine

namespace runner {

class PlayerSteering {
public:
    // Runs one frame; false when the run is over.
    using Frame = std::function<bool()>;
    PlayerSteering(engine::Engine& engine, Frame frame) : engine_(engine), frame_(std::move(frame)) {}

    // To an object: into it when it is a trigger volume, else within `reach` metres of its bounds
    // (1.5 by default: inside the interaction ray's length once turned to it). A scene change on
    // the way ends the walk: the player went where it led.
    std::string WalkTo(engine::GameObject& target, std::optional<float> reach);
    // To a point on the ground.
    std::string WalkTo(const engine::Vector2& point);
    // Turns the view until the crosshair's ray meets the object (or one of its children).
    std::string LookAt(engine::GameObject& target);

private:
    struct Goal;
    std::string Walk(const Goal& goal);
    // Mouse motion for this frame that turns the main camera by `yaw` and `pitch` degrees, learning
    // how far a pixel turns from what the last motion did.
    void Turn(float yaw, float pitch);
    void LearnTurn();
    void ReleaseControls();
    // The main camera, looked up again only once the one found is gone or off.
    engine::Camera* MainCamera();

    engine::Engine& engine_;
    Frame frame_;
    float degreesPerPixel_ = 0.2f;  // the game's look at its usual sensitivity; learnt as it turns
    engine::Vector2 lastPixels_{0};
    engine::Vector2 lastAngles_{0};
    engine::Ref<engine::Camera> camera_;
};

}  // namespace runner
