#pragma once
// The document type scene, prefab and build-list files parse into: JSON whose nodes come from the
// file's own arena (see JsonArena).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/JsonArena.h"

namespace engine {

using SceneJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                       ArenaAllocator>;

}  // namespace engine
