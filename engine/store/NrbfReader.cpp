/*
 * Parses a stream holding one class record of primitive members, with the caller's NrbfClass as
 * both the expected shape and the place for the values. A Cursor walks the bytes once, and the
 * read functions are chained with && so that the first mismatch stops everything after it. Members
 * may come in another order than expected, so ReadMembers builds a slot map that Read then follows
 * for the values. The stream must end right after the message end record.
 */
#include "engine/store/NrbfReader.h"

#include <cstring>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/store/NrbfFormat.h"

namespace engine {

namespace {

// A bounds-checked read position over bytes it does not own, so the span must outlive it. Each
// read returns false on failure, and the caller must stop there: the position may then be in the
// middle of an item.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::string error;

    // Keeps only the first reason, and returns false so that a check can end with `return
    // Fail(...)`. The offset is where the current item began, not where reading stopped.
    bool Fail(const std::string& why) {
        if (error.empty()) error = why + " (at byte " + std::to_string(itemAt_) + ")";
        return false;
    }
    size_t Left() const { return bytes_.size() - at_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

    bool Byte(uint8_t& out, const char* what) {
        itemAt_ = at_;
        if (Left() < 1) return Fail(std::string("file ends before ") + what);
        out = bytes_[at_++];
        return true;
    }
    bool Int32(int32_t& out, const char* what) {
        itemAt_ = at_;
        if (Left() < 4) return Fail(std::string("file ends inside ") + what);
        uint32_t u = 0;
        // Lowest byte first, whatever the machine's own byte order: 01 02 00 00 gives 1 + 2 * 256
        // = 513.
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        out = static_cast<int32_t>(u);
        return true;
    }
    bool Single(float& out, const char* what) {
        int32_t bits = 0;
        if (!Int32(bits, what)) return false;
        // Copies the bit pattern unchanged, so NaN and infinity pass through as they are.
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }
    bool Expect(uint8_t wanted, const char* what) {
        uint8_t b = 0;
        if (!Byte(b, what)) return false;
        if (b != wanted) return Fail(std::string(what) + " is " + std::to_string(b) + ", expected " + std::to_string(wanted));
        return true;
    }
    bool ExpectInt32(int32_t wanted, const char* what) {
        int32_t v = 0;
        if (!Int32(v, what)) return false;
        if (v != wanted) return Fail(std::string(what) + " is " + std::to_string(v) + ", expected " + std::to_string(wanted));
        return true;
    }
    // A length-prefixed string, its length in 7-bit groups as the reference reads them: up to five
    // bytes, more than needed allowed, bits past the 32nd dropped; the text must be UTF-8.
    bool String(std::string& out, const char* what) {
        const size_t start = at_;
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            if (group == 5) {
                itemAt_ = start;
                return Fail(std::string("length prefix of ") + what + " is longer than five bytes");
            }
            uint8_t b = 0;
            if (!Byte(b, what)) return false;
            // The low seven bits carry the length, lowest group first, and the top bit says
            // another byte follows: AC 02 gives 44 + (2 << 7) = 300.
            length |= static_cast<uint32_t>(b & 0x7Fu) << (7 * group);
            if (!(b & 0x80u)) break;
        }
        // Byte() moved the mark to the last prefix byte; errors from here on should point at the
        // start of the string.
        itemAt_ = start;
        if (length > static_cast<uint32_t>(INT32_MAX)) return Fail(std::string("length of ") + what + " is negative");
        // Checked before the copy, so a huge length in a short file neither allocates memory nor
        // reads past the span.
        if (length > Left()) return Fail(std::string(what) + " runs past the end of the file");
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        if (!utf8::Valid(out)) return Fail(std::string(what) + " is not UTF-8");
        at_ += length;
        return true;
    }
    // An id the reference takes: from `least` to one below the largest int.
    bool Id(int32_t& out, int32_t least, const char* what) {
        if (!Int32(out, what)) return false;
        if (out < least || out == INT32_MAX) return Fail(std::string(what) + " " + std::to_string(out) + " is out of range");
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    size_t itemAt_ = 0;  // where the item being read began, for the error
};

// The root id is handed back because the class record must carry the same id later.
bool ReadHeader(Cursor& in, int32_t& rootId) {
    using namespace nrbf;
    return in.Expect(SerializedStreamHeader, "record type of the header") &&
           in.Id(rootId, 0, "root id") && in.ExpectInt32(headerId, "header id") &&
           in.ExpectInt32(majorVersion, "major version") && in.ExpectInt32(minorVersion, "minor version");
}

bool ReadLibrary(Cursor& in, int32_t& id) {
    std::string ignored;
    return in.Expect(nrbf::BinaryLibrary, "record type of the library") && in.Id(id, 1, "library id") &&
           in.String(ignored, "library name");
}

// Reads the member names and types and returns, for each member in stream order, the index of
// the expected member it fills.
bool ReadMembers(Cursor& in, const NrbfClass& expected, std::vector<size_t>& slots) {
    int32_t count = 0;
    if (!in.Int32(count, "member count")) return false;
    // The range is checked first, as a negative count would turn into a huge size_t in the next
    // comparison.
    if (count < 0 || count > NrbfReader::maxMembers) return in.Fail("member count " + std::to_string(count) + " is out of range");
    if (static_cast<size_t>(count) != expected.members.size())
        return in.Fail("class has " + std::to_string(count) + " members, expected " + std::to_string(expected.members.size()));

    // With the counts equal, refusing unknown and repeated names means each expected member is
    // filled exactly once. For expected members a, b and a stream holding b, a, the slots become
    // 1, 0.
    std::vector<bool> seen(expected.members.size(), false);
    slots.clear();
    for (int32_t i = 0; i < count; ++i) {
        std::string name;
        if (!in.String(name, "member name")) return false;
        size_t slot = 0;
        while (slot < expected.members.size() && expected.members[slot].name != name) ++slot;
        if (slot == expected.members.size()) return in.Fail("unknown member '" + name + "'");
        if (seen[slot]) return in.Fail("member '" + name + "' appears twice");
        seen[slot] = true;
        slots.push_back(slot);
    }
    // The stream stores all names first, then all binary types, then all primitive types, so each
    // group needs its own pass over the slots.
    for (size_t slot : slots) {
        uint8_t binaryType = 0;
        if (!in.Byte(binaryType, "binary type")) return false;
        if (binaryType != nrbf::binaryTypePrimitive)
            return in.Fail("member '" + expected.members[slot].name + "' is not of a primitive type");
    }
    for (size_t slot : slots) {
        uint8_t primitive = 0;
        const NrbfMember& m = expected.members[slot];
        if (!in.Byte(primitive, "primitive type")) return false;
        if (primitive != static_cast<uint8_t>(m.type()))
            return in.Fail("member '" + m.name + "' has primitive type " + std::to_string(primitive) + ", expected " +
                           NrbfPrimitiveName(m.type()));
    }
    return true;
}

// The type the variant already holds decides how many bytes are read: one for a bool, four for an
// int or float. ReadMembers has checked by then that the stream declares the same type.
bool ReadValue(Cursor& in, NrbfMember& m) {
    if (auto* b = std::get_if<bool>(&m.value)) {
        uint8_t byte = 0;
        if (!in.Byte(byte, "a bool value")) return false;
        if (byte > 1) return in.Fail("bool '" + m.name + "' holds " + std::to_string(byte) + ", not 0 or 1");
        *b = byte == 1;
        return true;
    }
    if (auto* i = std::get_if<int32_t>(&m.value)) return in.Int32(*i, "an int value");
    return in.Single(std::get<float>(m.value), "a float value");
}

}  // namespace

bool NrbfReader::Read(std::span<const uint8_t> bytes, NrbfClass& record, std::string* error) {
    if (bytes.size() > maxStreamBytes) {
        if (error) *error = "the stream is " + std::to_string(bytes.size()) + " bytes long, more than " + std::to_string(maxStreamBytes);
        return false;
    }
    Cursor in(bytes);
    // Copying the record also gives each value its expected type, which ReadValue relies on.
    NrbfClass filled = record;  // the caller's record changes only once the whole stream is read
    std::vector<size_t> slots;
    int32_t rootId = 0, libraryId = 0;
    std::string className;
    // The order of this chain is the order of the stream. It also ensures that rootId and
    // libraryId are read before the class record is compared with them.
    bool ok = ReadHeader(in, rootId) && ReadLibrary(in, libraryId) &&
              in.Expect(nrbf::ClassWithMembersAndTypes, "record type of the class") &&
              in.ExpectInt32(rootId, "object id (the header's root id)") && in.String(className, "class name") &&
              (className == record.name || in.Fail("class is '" + className + "', expected '" + record.name + "'")) &&
              ReadMembers(in, record, slots) && in.ExpectInt32(libraryId, "library id of the class");
    // Values come in the stream's member order, so the slot map leads each one to its place in the
    // record.
    for (size_t i = 0; ok && i < slots.size(); ++i) ok = ReadValue(in, filled.members[slots[i]]);
    ok = ok && in.Expect(nrbf::MessageEnd, "record type of the message end") &&
         (in.AtEnd() || in.Fail(std::to_string(in.Left()) + " bytes after the message end"));
    if (!ok) {
        if (error) *error = in.error;
        return false;
    }
    record = std::move(filled);
    return true;
}

}  // namespace engine
