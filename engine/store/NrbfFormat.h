#pragma once
// The constants of the MS-NRBF records we read and write, shared by the writer and the reader.
#include <cstdint>

namespace engine::nrbf {

enum RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

inline constexpr uint8_t binaryTypePrimitive = 0;
inline constexpr int32_t rootId = 1;  // the class record is the root object
inline constexpr int32_t headerId = -1;
inline constexpr int32_t majorVersion = 1;
inline constexpr int32_t minorVersion = 0;
inline constexpr int32_t libraryId = 2;

}  // namespace engine::nrbf
