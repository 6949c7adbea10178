/*
 * Produces a table of save files that each depart from a known good one in a single respect,
 * paired with whether they must be accepted. Each entry copies the known state, changes fields of
 * the copy and turns it into bytes, so entries cannot affect one another.
 */
#pragma once
// Save files at the edges of the format, with the answer of the format's reference reader: the
// interop test checks that answer against the reference itself, the format test checks ours.
#include <cstdint>
#include <string>
#include <vector>

#include "HandWrittenSave.h"

struct EdgeSave {
    const char* what;
    std::vector<uint8_t> bytes;
    bool accepted;
};

// Ids that must agree are changed together, so those entries test the value itself; the last two
// change just one of the pair to test the mismatch.
inline std::vector<EdgeSave> EdgeSaves() {
    using Bend = void (*)(HandWrittenSave&);
    // Takes a plain function pointer, so the changes must be lambdas without captures.
    auto bent = [](Bend bend) {
        HandWrittenSave f = HandWrittenSave::KnownState();
        bend(f);
        return f.Bytes();
    };
    // Length prefixes hold seven bits a byte, lowest first, with the top bit meaning that more
    // follows. So 0x89, 0x00 is 9 written too long. In a fifth byte, 0x08 lands on bit 31 and
    // makes the length negative, while 0x10 lands on bit 32, which is dropped, leaving 9.
    return {
        {"library id 0", bent([](HandWrittenSave& f) { f.libraryId = f.classLibraryId = 0; }), false},
        {"negative library id", bent([](HandWrittenSave& f) { f.libraryId = f.classLibraryId = -5; }), false},
        {"library id 1", bent([](HandWrittenSave& f) { f.libraryId = f.classLibraryId = 1; }), true},
        {"largest library id", bent([](HandWrittenSave& f) { f.libraryId = f.classLibraryId = INT32_MAX; }), false},
        {"library name not UTF-8", bent([](HandWrittenSave& f) { f.libraryName = "Game\xFF\xFEState"; }), false},
        {"library name with a surrogate", bent([](HandWrittenSave& f) { f.libraryName = "Game\xED\xA0\x80"; }), false},
        {"library name of 1,025 bytes", bent([](HandWrittenSave& f) { f.libraryName = std::string(1025, 'L'); }), true},
        {"library name of 20,000 bytes", bent([](HandWrittenSave& f) { f.libraryName = std::string(20000, 'L'); }), true},
        {"two-byte length prefix for 9 bytes", bent([](HandWrittenSave& f) { f.libraryNamePrefix = {0x89, 0x00}; }), true},
        {"five-byte length prefix for 9 bytes",
         bent([](HandWrittenSave& f) { f.libraryNamePrefix = {0x89, 0x80, 0x80, 0x80, 0x00}; }), true},
        {"five-byte length prefix with bits past the 32nd",
         bent([](HandWrittenSave& f) { f.libraryNamePrefix = {0x89, 0x80, 0x80, 0x80, 0x10}; }), true},
        {"six-byte length prefix",
         bent([](HandWrittenSave& f) { f.libraryNamePrefix = {0x89, 0x80, 0x80, 0x80, 0x80, 0x00}; }), false},
        {"negative length", bent([](HandWrittenSave& f) { f.libraryNamePrefix = {0x89, 0x80, 0x80, 0x80, 0x08}; }), false},
        {"root and object id 7", bent([](HandWrittenSave& f) { f.rootId = f.objectId = 7; }), true},
        {"root and object id 0", bent([](HandWrittenSave& f) { f.rootId = f.objectId = 0; }), true},
        {"root and object id the library's", bent([](HandWrittenSave& f) { f.rootId = f.objectId = 2; }), true},
        {"root and object id -1", bent([](HandWrittenSave& f) { f.rootId = f.objectId = -1; }), false},
        {"largest root and object id", bent([](HandWrittenSave& f) { f.rootId = f.objectId = INT32_MAX; }), false},
        {"root id 7, object id 1", bent([](HandWrittenSave& f) { f.rootId = 7; }), false},
        {"root id 1, object id 7", bent([](HandWrittenSave& f) { f.objectId = 7; }), false},
    };
}
