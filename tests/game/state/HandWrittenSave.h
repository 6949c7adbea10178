/*
 * Builds a save as raw bytes from plain public fields, so a test can alter one field and leave the
 * rest of the layout as it was. KnownState fills the members, Bytes lays the fields out in file
 * order, and Data decodes the same member bytes into a SaveGameData. Comparing Bytes with what
 * that record writes checks the writer; feeding Bytes to the reader and comparing with Data checks
 * the reader.
 */
#pragma once
// A save file put together byte by byte from the file format, independent of our writer, so the
// tests can compare our output with it and bend any part of it. KnownState lists a state's 48
// members with their names, type bytes and value bytes as the format lays them out.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/state/SaveGameData.h"

struct HandWrittenSave {
    struct Member {
        std::string name;
        uint8_t binaryType;
        uint8_t primitive;
        std::vector<uint8_t> value;
    };

    uint8_t headerRecord = 0;
    int32_t rootId = 1, headerId = -1, majorVersion = 1, minorVersion = 0;
    uint8_t libraryRecord = 12;
    // Nothing ties this to classLibraryId below, so a test that wants a consistent file must
    // change both together.
    int32_t libraryId = 2;
    std::string libraryName = "GameState";
    // When filled, these bytes replace the computed length, so the stated length can disagree with
    // libraryName, which still follows in full.
    std::vector<uint8_t> libraryNamePrefix;  // empty: the shortest length prefix
    uint8_t classRecord = 5;
    int32_t objectId = 1;
    std::string className = "SaveGameData";
    // The default follows members as tests add or erase them; another value is written as it
    // stands, even when it is wrong.
    int32_t memberCount = -2;  // -2: the number of members
    std::vector<Member> members;
    int32_t classLibraryId = 2;
    uint8_t endRecord = 11;
    std::vector<uint8_t> trailing;

    // Low byte first: 0x01020304 goes out as 04 03 02 01. The cast to unsigned keeps the shift
    // free of sign bits.
    static void Int32(std::vector<uint8_t>& out, int32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    // Seven bits to a byte, lowest group first, with the high bit set while more follow: 300
    // becomes AC 02. A length of 0 still writes one zero byte.
    static void Prefix(std::vector<uint8_t>& out, size_t n) {
        for (; n >= 0x80; n >>= 7) out.push_back(static_cast<uint8_t>(n | 0x80));
        out.push_back(static_cast<uint8_t>(n));
    }
    static void String(std::vector<uint8_t>& out, const std::string& s) {
        Prefix(out, s.size());
        out.insert(out.end(), s.begin(), s.end());
    }

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out{headerRecord};
        for (int32_t v : {rootId, headerId, majorVersion, minorVersion}) Int32(out, v);
        out.push_back(libraryRecord);
        Int32(out, libraryId);
        if (libraryNamePrefix.empty()) Prefix(out, libraryName.size());
        else out.insert(out.end(), libraryNamePrefix.begin(), libraryNamePrefix.end());
        out.insert(out.end(), libraryName.begin(), libraryName.end());
        out.push_back(classRecord);
        Int32(out, objectId);
        String(out, className);
        Int32(out, memberCount == -2 ? static_cast<int32_t>(members.size()) : memberCount);
        // Names, type bytes, primitive bytes and values are four separate runs, tied together only
        // by their order. Looping over the same vector each time keeps them aligned however a test
        // reorders the members.
        for (const Member& m : members) String(out, m.name);
        for (const Member& m : members) out.push_back(m.binaryType);
        for (const Member& m : members) out.push_back(m.primitive);
        Int32(out, classLibraryId);
        for (const Member& m : members) out.insert(out.end(), m.value.begin(), m.value.end());
        out.push_back(endRecord);
        out.insert(out.end(), trailing.begin(), trailing.end());
        return out;
    }

    // Gives the first match by reference into members, so the reference does not outlast a change
    // to the vector's size. An unknown name aborts, so that a misspelt one cannot turn a case into
    // an unaltered file.
    Member& Find(const std::string& name) {
        for (Member& m : members)
            if (m.name == name) return m;
        std::abort();
    }

    static Member I(const char* name, int32_t v) {
        Member m{name, 0, 8, {}};
        Int32(m.value, v);
        return m;
    }
    // Takes the bit pattern instead of a float, so that a NaN's payload and the sign of zero reach
    // the file unchanged.
    static Member F(const char* name, uint32_t bits) {
        Member m{name, 0, 11, {}};
        Int32(m.value, static_cast<int32_t>(bits));
        return m;
    }
    static Member B(const char* name, uint8_t v) { return {name, 0, 1, {v}}; }

    // Every value differs from the defaults; the floats are a NaN with a payload and -0.
    static HandWrittenSave KnownState() {
        HandWrittenSave f;
        f.members = {I("lastSavedAddress", 23), I("lastSavedFish", 7), I("quality", 2), I("frameRate", -1),
                     I("frameValue", 3), I("resValue", 0x01020304), F("musicVol", 0x7FC00123), F("sfxVol", 0x80000000),
                     B("isFullscreen", 1), B("isVSync", 0), B("isPhotoSensitive", 1), B("isSpaceSensitive", 1),
                     B("gotFreddi", 0), B("gotBoner", 1), B("gotBalls", 1), B("gotConvo", 0), B("gotFish", 1),
                     B("gotCommon", 0), B("gotRare", 1), B("gotAll", 1), B("firstFish", 0), B("madeItToMannys", 1),
                     B("hasLighter", 1), B("beatTheGame", 0), B("fishEnding", 1), I("fishLevel", 11),
                     B("stageOne", 1), B("stageTwo", 0), B("stageThree", 1), B("stageFour", 1), B("stageFive", 0),
                     B("stageSix", 1), B("stageSeven", 0), B("stageEight", 0), B("stageNine", 1), B("stageTen", 1),
                     B("stageEleven", 1), B("stageOneRare", 0), B("stageTwoRare", 1), B("stageThreeRare", 0),
                     B("stageFourRare", 1), B("stageFiveRare", 1), B("stageSixRare", 0), B("stageSevenRare", 1),
                     B("stageEightRare", 1), B("stageNineRare", 0), B("stageTenRare", 1), B("stageElevenRare", 1)};
        return f;
    }

    // The record these members describe, each field found by its name.
    game::SaveGameData Data() const {
        // Starts from the defaults, so a field without a member keeps its default. If two members
        // share a name, the later one wins.
        game::SaveGameData data;
        size_t matched = 0;
        data.ForEachField([&](const char* name, auto& field) {
            for (const Member& m : members) {
                if (m.name != name) continue;
                ++matched;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>) {
                    field = m.value[0] != 0;
                } else {
                    uint32_t u = 0;
                    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(m.value[i]) << (8 * i);
                    // Copies the four bytes as they are, for ints and floats alike; a numeric
                    // conversion would lose a NaN's bits.
                    std::memcpy(&field, &u, sizeof u);
                }
            }
        });
        // A member whose name fits no field leaves the count short, which would otherwise drop its
        // value unnoticed.
        if (matched != members.size()) std::abort();
        return data;
    }
};
