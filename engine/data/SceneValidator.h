#pragma once
// Checks a read plan before anything is built: parents exist, form no loop and stack no deeper
// than maxDepth, and every field value fits its field, references included. The first fault
// throws a SceneError.
#include "engine/data/ScenePlan.h"

namespace engine {

class SceneValidator {
public:
    // The most parents an object of a scene file may have above it. Real scenes nest a dozen or
    // so; a chain far deeper is a broken or hostile file, and every walk up it costs time.
    static constexpr int maxDepth = 100;

    explicit SceneValidator(ScenePlan& plan) : plan_(plan) {}
    void Check();

private:
    void CheckParents();
    void CheckValues(ObjectPlan& object);

    ScenePlan& plan_;
};

}  // namespace engine
