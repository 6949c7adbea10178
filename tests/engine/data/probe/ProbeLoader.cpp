/*
 * Keeps the operation of the latest load and reports on it from Update.
 */
#include "ProbeLoader.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace probe {
using namespace engine;

void ProbeLoader::LoadAsync(const std::string& scene) { operation_ = SceneManager::LoadSceneAsync(scene); }

void ProbeLoader::Update() {
    // Null until LoadAsync is called. The frame that finds the load done logs nothing.
    if (!operation_ || operation_->isDone) return;
    char text[32];
    std::snprintf(text, sizeof text, "progress %.2f", operation_->progress);
    Debug::Log(text);
}

REGISTER_COMPONENT(ProbeLoader, Behaviour) { type.Method("LoadAsync", &ProbeLoader::LoadAsync); }

}  // namespace probe
