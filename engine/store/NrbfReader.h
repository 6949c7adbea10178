#pragma once
// Reads one class record with primitive members from an MS-NRBF stream of untrusted bytes.
//
// The caller says what it expects: the class name and every member with its type. The stream
// must be exactly header, binary library, class with members and types, the values, message end.
// Members are matched by name, in any order; the library name is checked as UTF-8 and skipped.
//
// As the format's reference serializer does, this reader takes any root id from 0 that the class
// record repeats as its object id, any library id from 1 (both below the largest int), a length
// prefix written in more bytes than needed (up to five), and strings of any length; it refuses a
// string that is not UTF-8. Where the reference is lenient, it refuses:
//   - a bool byte other than 0 or 1;
//   - a missing, duplicated or unknown member, or a member of another type than expected;
//   - any byte after the message end record;
//   - a stream longer than maxStreamBytes: a real save is under 1 kB, so anything past 64 KiB is
//     not one of ours and is not read (the one size cap; every string is bounded by it).
// Every length is checked against the bytes left before anything is read, and no type named in
// the stream is ever looked up or created.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/store/NrbfRecord.h"

namespace engine {

class NrbfReader {
public:
    static constexpr size_t maxStreamBytes = 64 * 1024;
    static constexpr int32_t maxMembers = 1024;

    // On success fills the values of `record`'s members from the stream. On failure `record`
    // is left as it was and `error` (if given) says what was wrong and where.
    static bool Read(std::span<const uint8_t> bytes, NrbfClass& record, std::string* error = nullptr);
};

}  // namespace engine
