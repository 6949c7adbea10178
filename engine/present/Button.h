#pragma once
// A button: a click raises `onClick`, its bindings in order, each with its constant argument.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/present/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event onClick;

protected:
    void OnClick() override { onClick.Invoke(); }
};

using ButtonRef = Ref<Button>;

}  // namespace engine
