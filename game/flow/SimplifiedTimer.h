#pragma once
// A title or credits card: after `delay`, or on Escape, the scene named `levelName`.
#include <string>

#include "game/flow/DelayedLoad.h"

namespace game {

class SimplifiedTimer : public DelayedLoad {
public:
    std::string levelName;

    void ChangeLevel() override;
};

}  // namespace game
