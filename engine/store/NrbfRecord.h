#pragma once
// A class record with primitive members, the one shape of MS-NRBF stream we read and write.
// A member's type follows from the value it holds.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The format's primitive type codes for the member types we support.
enum class NrbfPrimitive : uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

using NrbfValue = std::variant<bool, int32_t, float>;

struct NrbfMember {
    std::string name;
    NrbfValue value;

    NrbfPrimitive type() const;
};

struct NrbfClass {
    std::string name;
    std::vector<NrbfMember> members;
};

const char* NrbfPrimitiveName(NrbfPrimitive type);

}  // namespace engine
