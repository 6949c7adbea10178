#pragma once
// References in a value the runner sets: {"ref": "Player/Camera"} names a live object by name or path.
#include <vector>

#include "engine/data/ReferenceScope.h"

namespace runner {

class LiveReferences : public engine::ReferenceScope {
public:
    int Find(const engine::JsonValue& id, std::string& why) const override;
    const engine::TypeInfo* ComponentType(int object, size_t index) const override;
    engine::GameObject* Live(int object) const override;

private:
    mutable std::vector<engine::GameObject*> found_;
};

}  // namespace runner
