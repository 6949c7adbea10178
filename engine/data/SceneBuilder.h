#pragma once
// Turns a checked plan into objects, a range at a time so a load can spread over frames. Objects
// are made first with their plain values; parents and references follow once every object exists.
#include <vector>

#include "engine/data/ScenePlan.h"

namespace engine {

class GameObject;
class Component;

class SceneBuilder {
public:
    explicit SceneBuilder(const ScenePlan& plan) : plan_(plan) { built_.reserve(plan.objects.size()); }

    // Creates objects [from, to) in plan order, which is scene order.
    void Create(size_t from, size_t to);
    // Sets parents and the fields that hold references for objects [from, to).
    void Link(size_t from, size_t to);

private:
    void Write(const FieldPlan& field, Component& component) const;

    const ScenePlan& plan_;
    std::vector<GameObject*> built_;
};

}  // namespace engine
