#pragma once
// References as a scene file writes them: `12` or `{"ref": 12}` names the object with id 12 in the
// file's own id space; "10/2" names object 2 inside prefab instance 10.
#include <vector>

#include "engine/data/ReferenceScope.h"
#include "engine/data/ScenePlan.h"

namespace engine {

class PlanReferences : public ReferenceScope {
public:
    // `built` holds the created objects by plan index; empty while the plan is only checked.
    PlanReferences(const ScenePlan& plan, const PlanScope& scope, const std::vector<GameObject*>& built)
        : plan_(plan), scope_(scope), built_(built) {}

    int Find(const JsonValue& id, std::string& why) const override;
    const TypeInfo* ComponentType(int object, size_t index) const override;
    GameObject* Live(int object) const override;

private:
    const ScenePlan& plan_;
    const PlanScope& scope_;
    const std::vector<GameObject*>& built_;
};

}  // namespace engine
