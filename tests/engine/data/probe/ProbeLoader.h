#pragma once
// Test-only: starts an asynchronous load by name and logs its progress every frame until done.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Scene.h"

namespace probe {

class ProbeLoader : public engine::Behaviour {
public:
    void LoadAsync(const std::string& scene);

protected:
    void Update() override;

private:
    std::shared_ptr<engine::AsyncOperation> operation_;
};

}  // namespace probe
