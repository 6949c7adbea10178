#pragma once
// A camera: its field of view in degrees (vertical). The main camera is the first active,
// enabled camera on an object tagged "MainCamera", in scene order.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView = 60;

    static Camera* main();
};

using CameraRef = Ref<Camera>;

}  // namespace engine
