/*
 * Checks the save format in both directions against a C# program run under mono. The fixture
 * compiles that program for each test and then exchanges files with it: Text turns a state into
 * lines, the program writes or reads a save, and the test compares bytes, bits or lines. States
 * supplies values for the two exchange tests, KnownState the base for the bent files, and
 * EdgeSaves the files with a stated verdict. An exit status of 0 counts as acceptance.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "EdgeSaves.h"
#include "HandWrittenSave.h"
#include "TempWorkingDirectory.h"
#include "engine/store/NrbfWriter.h"
#include "game/state/SaveGameData.h"
#include "support/Shell.h"

using namespace game;

namespace {

// The C# program beside this file, compiled with mcs into the test's working directory and run
// with mono there.
class ReferenceSerializer : public ::testing::Test {
protected:
    std::filesystem::path program;
    // Held by pointer so that the directory is made only after the tool check has passed. The
    // plain file names in the tests are relative to it.
    std::unique_ptr<TempWorkingDirectory> directory;

    void SetUp() override {
        // The skip returns from SetUp, and the test body then does not run.
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "mcs and mono are not installed (scripts/test installs mono-mcs)";
        directory = std::make_unique<TempWorkingDirectory>();
        const auto source = std::filesystem::path(TESTS_SOURCE_DIR) / "game/state/interop/SaveGameInterop.cs";
        program = directory->path() / "interop.exe";
        // Compiler messages go to stderr; joining them to stdout puts them into the failure text
        // below.
        auto [status, output] = Run("mcs -nologo -nowarn:649 -out:" + program.string() + " " + source.string() + " 2>&1");
        ASSERT_EQ(status, 0) << "the C# program did not compile: " << output;
    }

    static std::pair<int, std::string> Run(const std::string& command) {
        testing_support::Shelled ran = testing_support::Shell(command);
        return {ran.code, ran.output};
    }
    // Error output is joined to the result, so a failed run explains itself. It also means that a
    // warning printed by mono would show up as a difference from the expected text.
    std::pair<int, std::string> Mono(const std::string& arguments) const {
        return Run("mono " + program.string() + " " + arguments + " 2>&1");
    }

    // One name=value line per field, in ForEachField order. Floats are written as their bits, so
    // 0x7FC00123 stays distinct from other NaNs, and bools as 0 or 1. The C# program takes this
    // text as input for write and must print the same for read, so a change here needs one there.
    static std::string Text(const SaveGameData& data) {
        std::string text;
        data.ForEachField([&](const char* name, const auto& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            char value[16];
            if constexpr (std::is_same_v<T, float>) {
                uint32_t bits;
                std::memcpy(&bits, &field, sizeof bits);
                std::snprintf(value, sizeof value, "0x%08X", bits);
            } else {
                std::snprintf(value, sizeof value, "%d", static_cast<int>(field));
            }
            text += std::string(name) + "=" + value + "\n";
        });
        return text;
    }
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the program is started.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened gives an empty vector, which then fails in the comparison or
    // the reader.
    static std::vector<uint8_t> ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static std::vector<std::pair<const char*, SaveGameData>> States() {
        auto bits = [](uint32_t b) {
            float f;
            std::memcpy(&f, &b, sizeof f);
            return f;
        };
        SaveGameData extremes;
        // Sets every field to 1, or true, first; the four lines after it then replace single
        // fields with values at the edge of their range.
        extremes.ForEachField([](const char*, auto& field) { field = static_cast<std::remove_cvref_t<decltype(field)>>(1); });
        extremes.lastSavedAddress = INT32_MIN;
        extremes.fishLevel = INT32_MAX;
        extremes.musicVol = bits(0x00000001);  // smallest subnormal
        extremes.sfxVol = bits(0xFF800000);    // negative infinity
        SaveGameData nans = HandWrittenSave::KnownState().Data();
        nans.musicVol = bits(0x7FA00001);      // a signalling NaN keeps its payload too
        nans.sfxVol = bits(0xFFC00000);
        return {{"all defaults", SaveGameData{}}, {"known state", HandWrittenSave::KnownState().Data()},
                {"extremes", extremes}, {"NaNs", nans}};
    }
};

}  // namespace

TEST_F(ReferenceSerializer, ItsFilesLoadExactlyAndMatchOurBytes) {
    auto [status, library] = Mono("library");
    ASSERT_EQ(status, 0) << library;
    // The program's line end must go, because the name is written into the file with its length
    // and one extra character would change the bytes. If the output is nothing but line ends, npos
    // + 1 wraps to 0 and the whole string is erased.
    library.erase(library.find_last_not_of("\r\n") + 1);
    for (const auto& [what, state] : States()) {
        SCOPED_TRACE(what);
        std::ofstream("state.txt") << Text(state);
        auto [written, output] = Mono("write state.txt theirs.bin");
        ASSERT_EQ(written, 0) << output;
        const std::vector<uint8_t> theirs = ReadFile("theirs.bin");
        SaveGameData read;
        std::string error;
        ASSERT_TRUE(SaveGameData::FromBytes(theirs, read, &error)) << error;
        // Compares bits because a NaN is unequal even to itself, so an ordinary comparison would
        // fail on the known state and the NaNs.
        EXPECT_TRUE(read.SameBits(state));
        // Byte for byte what our writer makes, once it names the same library.
        EXPECT_EQ(engine::NrbfWriter(library).Write(state.ToRecord()), theirs);
    }
}

TEST_F(ReferenceSerializer, ItReadsOurFilesFieldForField) {
    for (const auto& [what, state] : States()) {
        SCOPED_TRACE(what);
        WriteFile("ours.bin", state.ToBytes());
        auto [status, printed] = Mono("read ours.bin");
        ASSERT_EQ(status, 0) << printed;
        // The whole text is compared, so a field missing, added or out of order fails as well as a
        // wrong value.
        EXPECT_EQ(printed, Text(state));
    }
}

// Where the reference reader lets a file through, ours refuses it (the rules are beside our
// reader): the file is not one a correct writer makes, so it is taken as damaged.
TEST_F(ReferenceSerializer, WhereItIsLenientWeRefuse) {
    using Bend = void (*)(HandWrittenSave&);
    // Each bend leaves the layout itself intact: memberCount follows the vector, so the file
    // states 47 members after the erase, which takes out frameRate, and 49 after a push_back. Only
    // the content is at odds with the record.
    struct Case {
        const char* what;
        Bend bend;
    } cases[] = {
        {"bool byte 2", [](HandWrittenSave& f) { f.Find("gotFish").value = {2}; }},
        {"bytes after the message end", [](HandWrittenSave& f) { f.trailing = {0, 1, 2}; }},
        {"missing member", [](HandWrittenSave& f) { f.members.erase(f.members.begin() + 3); }},
        {"unknown member", [](HandWrittenSave& f) { f.members.push_back(HandWrittenSave::I("extra", 1)); }},
        {"duplicated member", [](HandWrittenSave& f) { f.members.push_back(f.Find("quality")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandWrittenSave file = HandWrittenSave::KnownState();
        c.bend(file);
        WriteFile("bent.bin", file.Bytes());
        auto [status, printed] = Mono("read bent.bin");
        // Confirms that the case really is one of leniency; a file the reference also refused
        // would say nothing about the difference between the two readers.
        EXPECT_EQ(status, 0) << "the reference reader takes this file: " << printed;
        SaveGameData read;
        EXPECT_FALSE(SaveGameData::FromBytes(file.Bytes(), read));
    }
}

// The edge files of the format test, put to the reference: it must answer as the table says,
// which is how our reader answers.
TEST_F(ReferenceSerializer, OnTheEdgeFilesItAnswersAsOurReaderDoes) {
    // One expected text serves for every accepted edge file, so an accepted entry must describe
    // the known state.
    const std::string expected = Text(HandWrittenSave::KnownState().Data());
    for (const EdgeSave& edge : EdgeSaves()) {
        SCOPED_TRACE(edge.what);
        WriteFile("edge.bin", edge.bytes);
        auto [status, printed] = Mono("read edge.bin");
        EXPECT_EQ(status == 0, edge.accepted) << printed;
        // A refused file prints an error instead of the fields, so there is only its status to
        // check.
        if (edge.accepted) EXPECT_EQ(printed, expected);
    }
}
