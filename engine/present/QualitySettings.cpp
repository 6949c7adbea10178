#include "engine/present/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
[[maybe_unused]] const bool reset = Engine::AddStaticReset(&QualitySettings::Reset);
}

void QualitySettings::SetQualityLevel(int index, bool) {
    if (index < 0 || index >= static_cast<int>(names.size())) {
        Debug::LogWarning("no quality level " + std::to_string(index));
        return;
    }
    level_ = index;
}

void QualitySettings::Reset() {
    names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    level_ = 0;  // the game state's quality starts at 0, so the options list shows what is drawn
    vSyncCount = 1;
}

}  // namespace engine
