#pragma once
// Graphics quality: the level names in order, the current level and vertical sync (0 off,
// 1 every frame). Asking for a level that does not exist is reported and changes nothing.
#include <string>
#include <vector>

namespace engine {

struct QualitySettings {
    static inline std::vector<std::string> names;
    static inline int vSyncCount = 1;

    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static void Reset();

private:
    static inline int level_ = 0;
};

}  // namespace engine
