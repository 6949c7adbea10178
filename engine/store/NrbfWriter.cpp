/*
 * Lays a class record out as bytes in one forward pass: Write emits the records in stream order
 * through Out, which appends to the vector that Write returns. Nothing is patched afterwards, so
 * counts and lengths go out before what they count. The member list is walked four times, for
 * names, binary types, primitive types and values, so these stay in matching order.
 */
#include "engine/store/NrbfWriter.h"

#include <cstring>

#include "engine/store/NrbfFormat.h"

namespace engine {

namespace {

struct Out {
    std::vector<uint8_t>& bytes;

    void Byte(uint8_t b) { bytes.push_back(b); }
    void Int32(int32_t v) {
        // Unsigned, so the shifts bring down plain bits; low byte first, 300 goes out as 44, 1, 0,
        // 0.
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Single(float f) {
        int32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Int32(bits);
    }
    // Length in 7-bit groups, low group first, high bit set on every byte but the last.
    void String(const std::string& s) {
        auto n = static_cast<uint32_t>(s.size());
        // Runs at least once, so an empty string still gets its length byte of 0; 300 is written
        // as 172, 2.
        do {
            uint8_t group = n & 0x7F;
            n >>= 7;
            Byte(n ? group | 0x80 : group);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfClass& record) const {
    using namespace nrbf;
    std::vector<uint8_t> bytes;
    bytes.reserve(64 + libraryName.size() + record.name.size() + record.members.size() * 24);
    Out out{bytes};

    out.Byte(SerializedStreamHeader);
    out.Int32(rootId);
    out.Int32(headerId);
    out.Int32(majorVersion);
    out.Int32(minorVersion);

    out.Byte(BinaryLibrary);
    out.Int32(libraryId);
    out.String(libraryName);

    out.Byte(ClassWithMembersAndTypes);
    out.Int32(rootId);
    out.String(record.name);
    out.Int32(static_cast<int32_t>(record.members.size()));
    for (const NrbfMember& m : record.members) out.String(m.name);
    for (size_t i = 0; i < record.members.size(); ++i) out.Byte(binaryTypePrimitive);
    for (const NrbfMember& m : record.members) out.Byte(static_cast<uint8_t>(m.type()));
    out.Int32(libraryId);

    for (const NrbfMember& m : record.members) {
        if (auto* b = std::get_if<bool>(&m.value)) out.Byte(*b ? 1 : 0);
        else if (auto* i = std::get_if<int32_t>(&m.value)) out.Int32(*i);
        else out.Single(std::get<float>(m.value));
    }
    out.Byte(MessageEnd);
    return bytes;
}

}  // namespace engine
