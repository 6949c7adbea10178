/*
 * Tests the writer and the reader in memory, with HandWrittenSave as the independent measure. The
 * writer's bytes are compared with its Bytes, and the reader is given its bytes in altered layouts
 * and must return what its Data returns. A round trip covers float and int values at the edges,
 * and the table of edge files fixes which inputs are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "EdgeSaves.h"
#include "HandWrittenSave.h"
#include "game/state/SaveGameData.h"

using namespace game;

namespace {
// Copies the pattern, since converting the number would turn 1 into 1.0f instead of the smallest
// subnormal.
float FromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
}  // namespace

TEST(SaveFileFormat, WriterProducesTheHandWrittenBytes) {
    HandWrittenSave hand = HandWrittenSave::KnownState();
    size_t valueBytes = 0;
    for (const auto& m : hand.members) valueBytes += m.value.size();
    ASSERT_EQ(hand.members.size(), 48u);
    // Seven ints and two floats of four bytes make 36, and 39 bools of one byte bring it to 75.
    // This guards the fixture itself before it is used as a measure.
    ASSERT_EQ(valueBytes, 75u);

    std::vector<uint8_t> expected = hand.Bytes();
    std::vector<uint8_t> written = hand.Data().ToBytes();
    EXPECT_EQ(written, expected);
    // Giving both ends lets the search stop at the shorter vector. With equal bytes it ends at the
    // full size; otherwise the failure shows the offset to look at.
    auto mismatch = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_EQ(mismatch.first - written.begin(), static_cast<long>(expected.size())) << "first differing byte";
}

TEST(SaveFileFormat, RoundTripKeepsEveryFieldBitForBit) {
    struct Case {
        const char* what;
        uint32_t music, sfx;
        int address, fish;
        bool flags;
    } cases[] = {
        {"quiet NaN and negative zero", 0x7FC00000, 0x80000000, 23, 11, true},
        {"NaN payloads, both signs", 0x7FA00001, 0xFFC0BEEF, INT_MIN, INT_MAX, false},
        {"smallest and largest subnormal", 0x00000001, 0x807FFFFF, -1, 0, true},
        {"infinities", 0x7F800000, 0xFF800000, 0, 1, false},
        {"ordinary values", 0x3F400000, 0x3E800000, 4, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGameData data;
        data.ForEachField([&](const char*, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>) field = c.flags;
        });
        data.musicVol = FromBits(c.music);
        data.sfxVol = FromBits(c.sfx);
        data.lastSavedAddress = c.address;
        data.fishLevel = c.fish;
        // Adds a negative int to each row with a positive fish. INT_MAX can be negated, but
        // INT_MIN could not, so it must stay out of the fish column.
        data.frameRate = -c.fish;

        SaveGameData read;
        std::string error;
        ASSERT_TRUE(SaveGameData::FromBytes(data.ToBytes(), read, &error)) << error;
        EXPECT_TRUE(read.SameBits(data));
        uint32_t music;
        std::memcpy(&music, &read.musicVol, sizeof music);
        // Looks at one float's bits directly, so the test does not rest on SameBits alone.
        EXPECT_EQ(music, c.music);
    }
}

TEST(SaveFileFormat, MembersAreMatchedByNameWhateverTheOrderOrLibrary) {
    // The bends change order and naming but no member's value, so one expected state serves for
    // each case.
    struct Case {
        const char* what;
        void (*bend)(HandWrittenSave&);
    } cases[] = {
        {"members reversed", [](HandWrittenSave& f) { std::reverse(f.members.begin(), f.members.end()); }},
        {"floats first, bools interleaved",
         [](HandWrittenSave& f) {
             // The byte 11 marks the two floats, which move to the front while the other members
             // keep their order.
             std::stable_partition(f.members.begin(), f.members.end(), [](auto& m) { return m.primitive == 11; });
             // Moves the 18 members after the floats to the end, so the first six ints now come
             // behind a long run that is mostly bools. A reader that went by position would fill
             // the wrong fields.
             std::rotate(f.members.begin() + 2, f.members.begin() + 20, f.members.end());
         }},
        {"another library name", [](HandWrittenSave& f) { f.libraryName = "Island.Logic, Version=3.1.0.0"; }},
        {"a library name with a two-byte length", [](HandWrittenSave& f) { f.libraryName = std::string(300, 'L'); }},
        {"an empty library name and another library id",
         [](HandWrittenSave& f) {
             // The cleared name still has its one-byte length of 0. Both ids change together
             // because the class refers to its library by that number.
             f.libraryName.clear();
             f.libraryId = f.classLibraryId = 7;
         }},
    };
    const SaveGameData expected = HandWrittenSave::KnownState().Data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandWrittenSave file = HandWrittenSave::KnownState();
        c.bend(file);
        SaveGameData read;
        std::string error;
        ASSERT_TRUE(SaveGameData::FromBytes(file.Bytes(), read, &error)) << error;
        EXPECT_TRUE(read.SameBits(expected));
    }
}

// Where the reference reader takes an edge file, ours takes it too, with the same state; where
// it refuses one, so do we.
TEST(SaveFileFormat, EdgeFilesAreReadAsTheReferenceReadsThem) {
    const SaveGameData expected = HandWrittenSave::KnownState().Data();
    for (const EdgeSave& edge : EdgeSaves()) {
        SCOPED_TRACE(edge.what);
        SaveGameData read;
        std::string error;
        EXPECT_EQ(SaveGameData::FromBytes(edge.bytes, read, &error), edge.accepted) << error;
        // A refusal must also give a reason, so the error text is checked where there is no state
        // to compare.
        if (edge.accepted) EXPECT_TRUE(read.SameBits(expected));
        else EXPECT_FALSE(error.empty());
    }
}
