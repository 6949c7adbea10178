#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/store/AtomicFile.h"
#include "engine/store/FileBytes.h"

using namespace engine;

namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "atomic-file-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const auto target = dir.path / "file.bin";
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("a much longer first content")));
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("short")));
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadFileBytes(target, 100, read));
    EXPECT_EQ(read, Bytes("short"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(target)));
}

TEST(AtomicFile, FailureKeepsTheOldFileAndSaysWhy) {
    TempFolder dir;
    const auto target = dir.path / "file.bin";
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("old")));
    struct Case {
        const char* what;
        std::filesystem::path target;
        bool blockTemporary;
    } cases[] = {{"missing folder", dir.path / "none" / "file.bin", false},
                 {"temporary name taken by a folder", target, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.blockTemporary) std::filesystem::create_directory(AtomicFile::TemporaryPath(c.target));
        std::string error;
        EXPECT_FALSE(AtomicFile::Write(c.target, Bytes("new"), &error));
        EXPECT_NE(error.find(AtomicFile::TemporaryPath(c.target).string()), std::string::npos) << error;
        std::vector<uint8_t> read;
        ASSERT_TRUE(ReadFileBytes(target, 100, read));
        EXPECT_EQ(read, Bytes("old"));
    }
}

TEST(FileBytes, RefusesWhatItCannotOrShouldNotRead) {
    TempFolder dir;
    std::ofstream(dir.path / "ten.bin") << "0123456789";
    struct Case {
        const char* what;
        std::filesystem::path path;
        size_t limit;
        bool ok;
    } cases[] = {{"exactly the limit", dir.path / "ten.bin", 10, true},
                 {"one byte over the limit", dir.path / "ten.bin", 9, false},
                 {"missing", dir.path / "none.bin", 10, false},
                 {"a folder", dir.path, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> read = Bytes("kept");
        std::string error;
        EXPECT_EQ(ReadFileBytes(c.path, c.limit, read, &error), c.ok);
        EXPECT_EQ(read, c.ok ? Bytes("0123456789") : Bytes("kept"));
        EXPECT_EQ(error.empty(), c.ok);
    }
}
