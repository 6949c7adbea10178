/*
 * Tests what NrbfWriter produces and what NrbfReader accepts: the exact bytes of one small record,
 * then full round trips, then streams on either side of the reader's limits. A record's members
 * are found by position, so the layout handed to the reader must list the same names and types in
 * the same order as the record that was written.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"

using namespace engine;

namespace {

// Copies the bits rather than converting the number, so NaN payloads, negative zero and denormals
// can be made exactly.
float FromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The values here matter only for their types; a successful read overwrites them.
NrbfClass Layout() { return {"Probe", {{"on", false}, {"count", int32_t{0}}, {"ratio", 0.0f}}}; }

}  // namespace

// The smallest whole stream, byte by byte as the format lays it out.
TEST(Nrbf, WriterLaysOutTheStreamAsTheFormatSays) {
    NrbfClass record{"P", {{"a", true}, {"n", int32_t{-2}}, {"f", FromBits(0x80000001)}}};
    // 130 is written seven bits at a time, low part first: 2 with the continue bit set gives 0x82,
    // then 1 gives 0x01.
    const std::string library(130, 'L');  // long enough for a two-byte length prefix
    std::vector<uint8_t> expected = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                     0x0C, 2, 0, 0, 0, 0x82, 0x01};
    expected.insert(expected.end(), library.begin(), library.end());
    // Integers and floats are little-endian: -2 becomes FE FF FF FF, and the float bits 0x80000001
    // become 01 00 00 80.
    for (int b : std::initializer_list<int>{0x05, 1, 0, 0, 0, 1, 'P', 3, 0, 0, 0, 1, 'a', 1, 'n', 1, 'f', 0, 0, 0, 1, 8, 11, 2, 0, 0, 0,
                      1, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x80, 0x0B})
        expected.push_back(static_cast<uint8_t>(b));
    EXPECT_EQ(NrbfWriter(library).Write(record), expected);
}

TEST(Nrbf, ValuesSurviveBitForBit) {
    struct Case {
        bool on;
        int32_t count;
        uint32_t ratio;
    } cases[] = {{true, INT32_MIN, 0x7FC00000}, {false, INT32_MAX, 0xFFA00001}, {true, 0, 0x80000000},
                 {false, -1, 0x00000001},       {true, 7, 0x7F800000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        NrbfClass written{"Probe", {{"on", c.on}, {"count", c.count}, {"ratio", FromBits(c.ratio)}}};
        NrbfClass read = Layout();
        std::string error;
        ASSERT_TRUE(NrbfReader::Read(NrbfWriter("lib").Write(written), read, &error)) << error;
        EXPECT_EQ(std::get<bool>(read.members[0].value), c.on);
        EXPECT_EQ(std::get<int32_t>(read.members[1].value), c.count);
        float ratio = std::get<float>(read.members[2].value);
        uint32_t bits;
        std::memcpy(&bits, &ratio, sizeof bits);
        // Bits are compared because NaN never equals itself and -0.0 equals 0.0, so comparing
        // floats would fail on good NaNs and miss a lost sign.
        EXPECT_EQ(bits, c.ratio);
    }
}

TEST(Nrbf, ReaderHoldsToItsCaps) {
    auto stream = [](const std::string& className, size_t members) {
        NrbfClass r{className, {}};
        for (size_t i = 0; i < members; ++i) r.members.push_back({"m" + std::to_string(i), int32_t(i)});
        return std::make_pair(r, NrbfWriter("lib").Write(r));
    };
    // The class name that makes the whole stream exactly as long as the cap allows.
    const size_t overhead = stream(std::string(60000, 'c'), 2).second.size() - 60000;
    const std::string longest(NrbfReader::maxStreamBytes - overhead, 'c');
    struct Case {
        const char* what;
        std::string className;
        size_t members;
        bool accepted;
    } cases[] = {
        {"stream at the cap", longest, 2, true},
        {"stream one byte past the cap", longest + "c", 2, false},
        {"members at the cap", "Many", static_cast<size_t>(NrbfReader::maxMembers), true},
        {"members one past the cap", "Many", static_cast<size_t>(NrbfReader::maxMembers) + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [layout, bytes] = stream(c.className, c.members);
        NrbfClass read = layout;
        // Members are written as 0, 1, 2 and so on, so -5 can only be a value the reader did not
        // touch. With two members, an accepted stream ends in 1.
        for (auto& m : read.members) m.value = int32_t{-5};
        std::string error;
        EXPECT_EQ(NrbfReader::Read(bytes, read, &error), c.accepted) << error;
        EXPECT_EQ(std::get<int32_t>(read.members.back().value), c.accepted ? int32_t(c.members - 1) : -5)
            << "a refused stream leaves the record as it was";
        EXPECT_EQ(error.empty(), c.accepted);
    }
}
