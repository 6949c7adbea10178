#pragma once
// Writes one class record with primitive members as a whole MS-NRBF stream: header, library,
// class with members and types, the values, message end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/NrbfRecord.h"

namespace engine {

class NrbfWriter {
public:
    // Names the code library that declares the class. Readers should not depend on it; ours ignores it.
    std::string libraryName;

    explicit NrbfWriter(std::string library) : libraryName(std::move(library)) {}
    std::vector<uint8_t> Write(const NrbfClass& record) const;
};

}  // namespace engine
