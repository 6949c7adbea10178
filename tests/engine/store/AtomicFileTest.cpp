/*
 * Checks that a file is replaced whole or not at all, and that reading refuses what is too large
 * or not a regular file. AtomicFile::Write puts the content in a temporary beside the target and
 * renames it over the target, so the tests look at both the content and the names left in the
 * folder. ReadFileBytes takes a size limit and fills its output only on success. Every test works
 * in a temporary folder of its own, which is removed at the end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/store/AtomicFile.h"
#include "engine/store/FileBytes.h"
#include "support/TwoWriters.h"

using namespace engine;

namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "atomic-file-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a string that can be
        // changed, and the path is taken from it afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const auto target = dir.path / "file.bin";
    // The first content is the longer one, so writing over it in place would leave its tail behind
    // "short".
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("a much longer first content")));
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("short")));
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadFileBytes(target, 100, read));
    EXPECT_EQ(read, Bytes("short"));
    EXPECT_EQ(Entries(dir.path), std::vector<std::string>{"file.bin"});
}

// A writer killed before its rename leaves its temporary; the next write clears it, but not the
// temporary of a writer that is still alive.
TEST(AtomicFile, AWriteClearsTemporariesOfWritersThatAreGone) {
    TempFolder dir;
    const auto target = dir.path / "file.bin";
    // The child exits at once, which yields the process id of a writer that is gone. It leaves
    // through _exit so that it runs none of the exit handlers copied from the test process.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // A temporary's name holds the target's name, the writer's process id and a number. The parent
    // process is still running, so its temporary must stay, and the one for other.bin must stay
    // because it belongs to a different target.
    const std::string leftover = "file.bin." + std::to_string(gone) + "-0.tmp";
    const std::string alive = "file.bin." + std::to_string(::getppid()) + "-3.tmp";
    for (const std::string& name : {leftover, alive, std::string("other.bin.1-0.tmp")}) std::ofstream(dir.path / name) << "part";
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("whole")));
    EXPECT_EQ(Entries(dir.path), (std::vector<std::string>{"file.bin", alive, "other.bin.1-0.tmp"}));
}

TEST(AtomicFile, FailureKeepsTheOldFileAndSaysWhy) {
    TempFolder dir;
    const auto target = dir.path / "file.bin";
    ASSERT_TRUE(AtomicFile::Write(target, Bytes("old")));
    std::filesystem::create_directories(dir.path / "folder" / "inside");
    struct Case {
        const char* what;
        std::filesystem::path target;
        const char* says;
    } cases[] = {{"missing folder", dir.path / "none" / "file.bin", "cannot create"},
                 {"target is a folder that is not empty", dir.path / "folder", "cannot replace"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(AtomicFile::Write(c.target, Bytes("new"), &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.target.string()), std::string::npos) << error;
        // Checked after each failure: the old content is still whole, and the failed attempt has
        // left no temporary behind.
        std::vector<uint8_t> read;
        ASSERT_TRUE(ReadFileBytes(target, 100, read));
        EXPECT_EQ(read, Bytes("old"));
        EXPECT_EQ(Entries(dir.path), (std::vector<std::string>{"file.bin", "folder"}));
    }
}

// Each writer replaces the file with its own content, of its own length; a reader must only
// ever find one of them whole, and no write may fail for the other writer's sake.
TEST(AtomicFile, TwoProcessesWritingOneFileNeverLeaveAPartOfOne) {
    TempFolder dir;
    const auto target = dir.path / "file.bin";
    // The two differ in both length and letter, so a cut-off or mixed file equals neither.
    const std::string contents[] = {std::string(3000, 'a'), std::string(100, 'b')};
    const TwoWritersResult result = WriteFromTwoProcesses(
        target, 300, [&](int writer, int) { return AtomicFile::Write(target, Bytes(contents[writer])); },
        [&](const std::vector<uint8_t>& bytes) { return bytes == Bytes(contents[0]) || bytes == Bytes(contents[1]); });
    EXPECT_EQ(result.failedWrites, 0);
    // Without at least one read, the check for partial reads would pass with nothing examined.
    EXPECT_GT(result.reads, 0);
    EXPECT_EQ(result.partialReads, 0) << "first: " << result.firstPartial;
    EXPECT_EQ(Entries(dir.path), std::vector<std::string>{"file.bin"});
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
        // Filled beforehand so that a refused read can be seen to leave the caller's bytes alone.
        std::vector<uint8_t> read = Bytes("kept");
        std::string error;
        EXPECT_EQ(ReadFileBytes(c.path, c.limit, read, &error), c.ok);
        EXPECT_EQ(read, c.ok ? Bytes("0123456789") : Bytes("kept"));
        EXPECT_EQ(error.empty(), c.ok);
    }
}

// Something at the path that is not a regular file is refused at once, saying what it is: a
// named pipe with no writer must not hold the reader, a device must not be read for ever.
TEST(FileBytes, RefusesAnythingButARegularFileWithoutWaiting) {
    TempFolder dir;
    // Opening a named pipe for reading normally blocks until a writer opens it, and this one has
    // none.
    ASSERT_EQ(::mkfifo((dir.path / "pipe").c_str(), 0644), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", (dir.path / "socket").c_str());
    // Binding is what creates the socket's entry in the folder; nothing needs to connect to it.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::filesystem::path path;
        const char* says;
    } cases[] = {{dir.path, "is a folder"},
                 {dir.path / "pipe", "is a named pipe"},
                 {"/dev/zero", "is a character device"},
                 {dir.path / "socket", "is a socket"}};

    // Should a reader wait on the pipe after all, a writer comes along to let the test finish.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread rescue([&] {
        std::unique_lock lock(mutex);
        // Returns early once the reads are over. The 3 s wait is longer than the 2 s allowed for a
        // read, so a reader that had to be rescued still fails the timing check.
        if (finished.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) return;
        // Opening for writing releases a blocked reader. With O_NONBLOCK it fails at once when
        // nobody is reading, so this thread cannot get stuck itself.
        const int fd = ::open((dir.path / "pipe").c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::vector<uint8_t> read = Bytes("kept");
        std::string error;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(ReadFileBytes(c.path, 1 << 20, read, &error));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
        EXPECT_EQ(read, Bytes("kept"));
        EXPECT_NE(error.find(c.path.string() + ": " + c.says), std::string::npos) << error;
    }
    {
        // The flag is set under the mutex so that the change cannot slip in between the other
        // thread's check of it and its going to sleep.
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    // The thread uses this function's locals by reference, and destroying a std::thread that was
    // not joined ends the program.
    rescue.join();
    ::close(listener);
}
