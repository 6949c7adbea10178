#pragma once
// Where a front-end starts the game (run and play share it).
//   name:X    the scene named X         index:N   the scene at build index N
//   a bare word is a name, a bare number an index, unless it could be both (a scene named "1"
//   beside index 1): that is refused, since either reading would surprise someone.
// A scene other than 0 starts behind scene 0: the start-up scene is loaded and woken first, so
// that what it keeps across loads (the game state) is there, then the chosen scene replaces it.
#include <string>

#include "engine/runtime/Engine.h"

namespace runner {

class StartScene {
public:
    // The build index `text` names, or -1 with `why` saying what is wrong.
    static int Resolve(const engine::BuildList& list, const std::string& text, std::string& why);
    // Opens scene `index` as the first scene, behind scene 0's persistent objects; false with
    // `why` when either cannot be loaded.
    static bool Open(engine::Engine& engine, int index, std::string& why);
};

}  // namespace runner
