#pragma once
// Checks a read plan before anything is built: parents exist and form no loop, and every field
// value fits its field, references included. The first fault throws a SceneError.
#include "engine/data/ScenePlan.h"

namespace engine {

class SceneValidator {
public:
    explicit SceneValidator(ScenePlan& plan) : plan_(plan) {}
    void Check();

private:
    void CheckParents();
    void CheckValues(ObjectPlan& object);

    ScenePlan& plan_;
};

}  // namespace engine
